#pragma once
// A running program that a second start of itself asks to come to the
// front. The running one answers on a local socket in the user's private
// runtime folder, named from a key (an install folder, say): starts with
// the same key meet there, others never do.
#include <functional>
#include <string>

namespace kvr {

// Answers every request for the key from now on by running onRequest, in
// the message loop or in DoEvents. Only one program may answer for a key:
// the caller makes sure of that (by holding a lock), and a socket left by
// one that ended is replaced. Listening for another key ends the earlier
// one. False when no socket could be made: the program runs all the same.
bool ListenForFrontRequests(const std::string& key, std::function<void()> onRequest);

// Asks the program listening for the key to come to the front: true when
// it answered that it did, false when none answered within a few seconds.
bool AskToComeToFront(const std::string& key);

// Brings the window the user works in to the front: an open modal box, else
// a shown window of the task bar, one not minimised first (a minimised one
// is restored, which raises its Resize).
void BringProgramToFront();

}  // namespace kvr

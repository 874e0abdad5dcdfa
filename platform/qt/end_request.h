#pragma once
// Requests from outside to end the program: the end of the desktop session
// and the signals that ask a program to end (SIGTERM, SIGHUP). Each runs,
// from the message loop, the handler the program installed, exactly as the
// user's close of the main window would; while none is installed the program
// ends at once.
#include <functional>

namespace kvr {

// Starts watching for the requests (PlatformInit calls it before and after
// it makes the application object): the signals are caught from the first
// call on and wait until a call with the application object reads them.
void WatchEndRequests();
// From here on SIGINT (an interrupt from the terminal) too is a request to
// end, as SIGTERM is: for a program whose long step must run to its end, the
// request then running after it.
void TreatInterruptAsEndRequest();
// nullptr: a request ends the program at once.
void SetEndRequestHandler(std::function<void()> handler);
// From here on SIGTERM, SIGINT and SIGHUP end the program at once wherever
// it is, also in a long step that runs no message loop, with no handler
// run: for a program whose every step leaves what it wrote whole. The new
// file being written (RemoveFileBeingWritten) is removed first.
void EndAtOnceOnSignals();

}  // namespace kvr

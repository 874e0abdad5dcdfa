#pragma once
// The removal of an installation, in this order: the install folder with
// everything in it (the user's Dialogues too), the program group folder
// with its entries, and the program's entry on the desktop. The install
// logs, the uninstaller itself and the runtime folder stay.
#include <cstdint>
#include <functional>

namespace kvr {

// Runs the three steps and returns the error flag: 1 when the install
// folder or the group folder was not deleted whole (not there, refused by
// a guard of the delete, an item that stayed, the main program running),
// else 0. The desktop entry's step never sets it.
std::int16_t RemoveInstallation();

// Test seam: runs once the main program's lock is held, before the install
// folder is deleted. nullptr removes it.
void SetMainProgramLockedHook(std::function<void()> hook);

}  // namespace kvr

#pragma once
// The system components the main program runs on. Here they are the shared
// libraries the setup folder's Kvrmain names as its needs: the system's
// packages provide them, and the installer only checks that the dynamic
// loader finds each one. It copies, registers and replaces nothing of the
// system's and runs nothing from the setup folder.
#include <string>
#include <vector>

namespace kvr {

// The libraries the setup folder's Kvrmain needs, in its own order.
std::vector<std::string> RuntimeLibraries();

// Update only: the install folder, its exe folder and every runtime library
// must be there, or the update is refused and the installer ends.
void VerifyUpdateSystem();

// Both kinds of run: a runtime library the loader does not find cannot be
// supplied by the installer; it is reported and logged, and the installation
// goes on as one that needs repair (InstallErrors). A Kvrmain that cannot be
// read ends the installation.
void CopyWinSysFiles();

}  // namespace kvr

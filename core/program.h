#pragma once
// Program-wide run state of the main program.
#include <string>

namespace kvr {

enum class Run {
    Running,
    Closing,
    SettingsWindowOpen,  // the Utilities or Library Options window
};

// One instance, Program. Owner: start-up and exit (Main, CloseProgram);
// the Write window's right-button Help and Retrieve (write/library_panels.cpp)
// set RunState to SettingsWindowOpen while the settings window they open is
// up, and back to Running.
struct ProgramState {
    Run RunState = Run::Running;
    std::string VersionString;
};
extern ProgramState Program;

// "4.1." and the two-digit year, month and day of the main program file's
// date: 2 March 2004 gives "4.1.04.03.02".
std::string MakeVersionString(int year, int month, int day);

// The main program file, whose date gives the version. The file of its
// lock is MainProgramLockPath in core/folders.
std::string MainProgramPath();

}  // namespace kvr

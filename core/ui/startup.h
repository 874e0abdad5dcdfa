#pragma once
// Start-up and the one ordinary way out of the main program.
#include "platform/base/errors.h"

#include <functional>

namespace kvr {

// Runs start-up in order: folders, version, the one-program-per-install
// check, the check that the program's folders can be written, splash, the
// recovery of interrupted writes, settings, width test, display parameters,
// fonts check, then loadWriteWindow. Any run-time error not handled on the way ends in
// the start-up error report. Returns once the Write window is loaded (or
// the program was ended).
void Main(const std::function<void()>& loadWriteWindow);

// Shows the hourglass the engine and the core ask for (ShowBusyPointer) as
// the window layer's wait cursor. Main does it before the Write window loads.
void WireBusyPointer();

// Sets the closing state, writes the settings and shows the closing splash,
// which ends the program 700 ms later.
void CloseProgram();

// Resets an enlarged display size on a narrow screen, saves and ends.
void WarnSmallDisplay();

// Shows the start-up error report for error n and ends the program.
void StartupErrorReport(Err n);

// Where the error texts tell the user to write.
extern const char* const SupportContact;

}  // namespace kvr

#pragma once
// The application object, the message loop and program-wide pointer state.
#include "platform/base/msgbox.h"

#include <string>

class QString;

namespace kvr {

// For a run that shows no window: unless the user names a platform, the
// windowless one serves. Called before PlatformInit.
void UseNoDisplay();
// Creates the application (once) and installs the window layer's message
// box and screen providers.
void PlatformInit(int& argc, char** argv);
// Runs the message loop until the program ends.
int RunMessageLoop();
// Processes pending events, but not user input: a second click cannot
// re-enter a command half-way.
void DoEvents();
// The hourglass pointer: one program-wide state, set and cleared once each.
void SetHourglass(bool on);
bool Hourglass();
// The message box of the window layer, which PlatformInit makes MsgBox's
// handler.
Mb ShowMessageBox(const std::string& text, Mb style, const std::string& title);

QString ToQt(const std::string& cp1252);
std::string FromQt(const QString& text);

}  // namespace kvr

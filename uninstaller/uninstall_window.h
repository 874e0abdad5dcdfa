#pragma once
// The uninstaller's one window frmUninstall: a warning, and the button that
// removes the Corvane Ismerel after one confirmation, reports in one box and
// ends the program. Closing the window ends the program at once.
namespace kvr {

class Form;

// Loads the window (placed, its warning set, the folders set up) and shows
// it without waiting.
void LoadUninstallWindow();
void UnloadUninstallWindow();
// The loaded window, or nullptr.
Form* UninstallForm();

}  // namespace kvr

#pragma once
// The small settings windows. Each is opened by showing it, without waiting;
// every way out of them ends the program through CloseProgram, so that a
// change takes effect at the next start.

namespace kvr {

class Form;

// Display Size (frmResize).
void OpenDisplaySizeWindow();
// Corvane Ismerel Utilities (frmUtility).
void OpenUtilityWindow();
// Dialogue Library Options (frmOptions).
void OpenOptionsWindow();

// The loaded windows (nullptr when not loaded), and unloading them all.
Form* DisplaySizeForm();
Form* UtilityForm();
Form* OptionsForm();
void UnloadSettingsWindows();
void UnloadDisplaySizeWindow();
void UnloadOptionsWindow();

}  // namespace kvr

#pragma once
// The splash window frmBanner: shown while the program starts and, in
// closing mode, for 700 ms before the program ends.

namespace kvr {

class Form;

// Loads (in closing mode when RunState is Closing) and shows the splash window.
void ShowBanner();
// Hides and unloads it (the Write window's start timer does this).
void UnloadBanner();
// The loaded splash window, or nullptr.
Form* BannerForm();

}  // namespace kvr

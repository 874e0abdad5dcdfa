#pragma once
// The installer's full-screen background window frmBackGround: grey, with
// the product's titles; its caption names the installation, and the wizard
// takes it over as its own.
#include <string>

namespace kvr {

class Form;

// Loads the window on first use (its load sets the titles) and sets its
// caption.
void SetBackgroundCaption(const std::string& caption);
std::string BackgroundCaption();
// Shows it maximised, without waiting.
void ShowBackground();
// It takes no clicks while the wizard is up.
void DisableBackground();
void UnloadBackground();
// The loaded window, or nullptr.
Form* BackgroundForm();

}  // namespace kvr

#pragma once
// The Background window frmBack: a grey full-screen window behind the Write
// and Read windows; a click hides it, and a hint tells how to bring it back.
#include <cstdint>

namespace kvr {

class Form;

// One instance, BackFlags. Owner: the Background window; the Write and Read
// windows change it only through SetBackShown and HideBackHint.
struct BackWindowState {
    std::int16_t BackShown = 0;      // 1 while the user wants the background
    std::int16_t BackHintPhase = 0;  // 0: next tick shows the hint; 1: next tick hides it
};
extern BackWindowState BackFlags;

// Loads the window on first use and shows it.
void ShowBack();
void HideBack();
void UnloadBack();
bool BackVisible();
// The mouse is over a working window: the hint goes away at once and the
// pending tick only stops the timer.
void HideBackHint();
// Called by the Write and Read windows when a click on their border brings
// the background back.
void SetBackShown();
// The loaded window, or nullptr.
Form* BackForm();

}  // namespace kvr

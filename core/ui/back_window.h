#pragma once
// The Background window frmBack: a grey full-screen window behind the Write
// and Read windows; a click hides it, and a hint tells how to bring it back.
namespace kvr {

class Form;

// Whether the user wants the background: a click on it hides it, a click on
// a working window's border brings it back.
enum class Background { Hidden, Shown };

// What the hint timer's next tick does.
enum class HintTick { Shows, Hides };

// One instance, BackFlags. Owner: the Background window; the Write and Read
// windows change it only through SetBackShown and HideBackHint.
struct BackWindowState {
    Background BackShown = Background::Hidden;
    HintTick BackHintPhase = HintTick::Shows;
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

#pragma once
// Display parameters derived from the display size class, set once at start.
#include <array>

namespace kvr {

// One instance, Display. Owner: SetDisplayParameters.
struct DisplayState {
    float DisplayScale = 1.0f;
    float PanelFontSize1 = 8.25f;
    float PanelFontSize2 = 9.75f;
    std::array<float, 4> TextFontSize{};     // 1..3
    std::array<bool, 4> TextFontBold{};      // 1..3
    std::array<float, 4> SplitListHeight{};  // 1..3, twips before scaling
    std::array<float, 4> FullListHeight{};   // 1..3, twips before scaling
};
extern DisplayState Display;

// Sets every parameter from Settings.DisplaySize (0..3).
void SetDisplayParameters();

// A screen at least this wide (800 pixels at 96 dpi) is a wide screen: the
// Background window surrounds the windows there and a click on a window's
// border brings it back; a narrower screen takes display size 0 only.
constexpr double WideScreenTwips = 12000;
bool IsWideScreen();

}  // namespace kvr

#pragma once
// Display parameters derived from the display size class, set once at start.
#include <array>

namespace kvr {

// The text sizes, numbered from 1: the Read window steps through all of
// them, the Write window through the first WriteTextSizes.
constexpr int ReadTextSizes = 3;
constexpr int WriteTextSizes = 2;
static_assert(WriteTextSizes <= ReadTextSizes);

// The display size classes, numbered from 0.
constexpr int DisplaySizes = 4;

// One instance, Display. Owner: SetDisplayParameters.
struct DisplayState {
    float DisplayScale = 1.0f;
    float PanelFontSize1 = 8.25f;
    float PanelFontSize2 = 9.75f;
    // By text size 1..ReadTextSizes; slot 0 unused.
    std::array<float, ReadTextSizes + 1> TextFontSize{};
    std::array<bool, ReadTextSizes + 1> TextFontBold{};
    std::array<float, ReadTextSizes + 1> SplitListHeight{};  // twips before scaling
    std::array<float, ReadTextSizes + 1> FullListHeight{};   // twips before scaling
};
extern DisplayState Display;

// Sets every parameter from Settings.DisplaySize (0..DisplaySizes - 1).
void SetDisplayParameters();

// A screen at least this wide (800 pixels at 96 dpi) is a wide screen: the
// Background window surrounds the windows there and a click on a window's
// border brings it back; a narrower screen takes display size 0 only.
constexpr double WideScreenTwips = 12000;
bool IsWideScreen();

}  // namespace kvr

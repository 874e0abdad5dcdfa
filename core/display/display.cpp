#include "core/display/display.h"

#include "core/settings/settings.h"
#include "platform/base/screen.h"

namespace kvr {

DisplayState Display;

namespace {

struct SizeClass {
    float Scale, Panel1, Panel2;
    std::array<float, ReadTextSizes> Text;
    std::array<bool, ReadTextSizes> Bold;
};

// By display size class 0 (90 %), 1 (100 %), 2 (120 %), 3 (145 %).
constexpr std::array<SizeClass, DisplaySizes> kClasses = {{
    {0.9f, 8.25f, 9.75f, {11, 12, 13.5f}, {true, false, false}},
    {1.0f, 8.25f, 9.75f, {12, 13.5f, 15}, {true, false, false}},
    {1.21f, 9.75f, 12, {14, 16, 18}, {false, false, false}},
    {1.45f, 12, 13.5f, {16.5f, 19, 22}, {false, false, false}},
}};

}  // namespace

void SetDisplayParameters()
{
    // ReadSettings refuses a class outside the table, so the index is always
    // valid.
    const SizeClass& c = kClasses.at(Settings.DisplaySize);
    Display.DisplayScale = c.Scale;
    Display.PanelFontSize1 = c.Panel1;
    Display.PanelFontSize2 = c.Panel2;
    for (int k = 1; k <= ReadTextSizes; ++k) {
        Display.TextFontSize[k] = c.Text[k - 1];
        Display.TextFontBold[k] = c.Bold[k - 1];
    }
    Display.SplitListHeight = {0, 2595, 2430, 2340};
    Display.FullListHeight = {0, 5445, 5430, 5310};
}

bool IsWideScreen()
{
    return Screen().Width >= WideScreenTwips;
}

}  // namespace kvr

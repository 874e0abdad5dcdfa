#include "core/display/display.h"

#include "core/settings/settings.h"
#include "platform/base/screen.h"

#include <algorithm>
#include <cstddef>

namespace kvr {

DisplayState Display;

namespace {

// By display size class 0 (90 %), 1 (100 %), 2 (120 %), 3 (145 %): the
// scale and the panels' two font sizes.
struct SizeClass {
    float Scale, Panel1, Panel2;
};
constexpr auto kClasses = std::to_array<SizeClass>({
    {0.9f, 8.25f, 9.75f},
    {1.0f, 8.25f, 9.75f},
    {1.21f, 9.75f, 12},
    {1.45f, 12, 13.5f},
});
static_assert(kClasses.size() == DisplaySizes, "one row for each display size class");

// By text size 1, 2, 3: the font size and its boldness in each display size
// class, and the heights of the Read window's Index box in its split and its
// full layout (twips before scaling). Each row and each of its lists must be
// whole: the sizes of the arrays are those of the counts.
struct TextSize {
    std::array<float, DisplaySizes> Font;
    std::array<bool, DisplaySizes> Bold;
    float SplitListHeight, FullListHeight;
};
constexpr auto kTextSizes = std::to_array<TextSize>({
    {std::to_array<float>({11, 12, 14, 16.5f}), std::to_array({true, true, false, false}), 2595, 5445},
    {std::to_array<float>({12, 13.5f, 16, 19}), std::to_array({false, false, false, false}), 2430, 5430},
    {std::to_array<float>({13.5f, 15, 18, 22}), std::to_array({false, false, false, false}), 2340, 5310},
});
static_assert(kTextSizes.size() == ReadTextSizes, "one row for each text size");
static_assert(std::ranges::all_of(kTextSizes,
                                  [](const TextSize& t) {
                                      return t.SplitListHeight > 0 && t.FullListHeight > 0 &&
                                             std::ranges::all_of(t.Font, [](float f) { return f > 0; });
                                  }),
              "a font size and the list heights for each text size");

}  // namespace

void SetDisplayParameters()
{
    // ReadSettings refuses a class outside the table, so the index is always
    // valid.
    const SizeClass& c = kClasses.at(Settings.DisplaySize);
    Display.DisplayScale = c.Scale;
    Display.PanelFontSize1 = c.Panel1;
    Display.PanelFontSize2 = c.Panel2;
    const auto size = static_cast<std::size_t>(Settings.DisplaySize);
    for (std::size_t k = 1; k <= kTextSizes.size(); ++k) {
        const TextSize& t = kTextSizes[k - 1];
        Display.TextFontSize[k] = t.Font.at(size);
        Display.TextFontBold[k] = t.Bold.at(size);
        Display.SplitListHeight[k] = t.SplitListHeight;
        Display.FullListHeight[k] = t.FullListHeight;
    }
}

bool IsWideScreen()
{
    return Screen().Width >= WideScreenTwips;
}

}  // namespace kvr

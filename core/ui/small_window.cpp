/*
 * Gives the small settings windows one font and one placement. LayOutSmallWindow picks a scale
 * from the display size, places the controls at that scale, then moves and sizes the form.
 * ScaleFonts swaps in a larger panel font only under the same display-size rule.
 */
#include "core/ui/small_window.h"

#include "core/display/display.h"
#include "core/settings/settings.h"
#include "platform/base/screen.h"

namespace kvr {

FontSpec SmallWindowFont(bool bold)
{
    return {"MS Sans Serif", 8.25f, bold, false};
}

void LayOutSmallWindow(Form& form, double width, double height, std::initializer_list<DesignPlace> controls)
{
    // Display size 0 or below keeps the design geometry at scale 1; any larger class takes
    // DisplayScale for the window and its controls alike.
    double scale = Settings.DisplaySize > 0 ? Display.DisplayScale : 1.0;
    form.SetBorderStyle(BorderStyle::FixedSingle);
    SizeTwips outer = ScaledOuterSize(width, height, scale);
    double w = outer.Width, h = outer.Height;
    PlaceControls(controls, scale);
    ScreenSize screen = Screen();
    // Dividing the free height by 1.8 rather than 2 sets the window a little above the middle:
    // with 1800 twips free it sits 1000 from the top instead of 900.
    form.Move((screen.Width - w) / 2, (screen.Height - h) / 1.8, w, h);
    const SizeTwips inner = DesignInnerSize(width, height, scale);
    form.SetClientSize(inner.Width, inner.Height);
}

void ScaleFonts(std::initializer_list<Control*> controls, float panelFontSize, bool bold)
{
    if (Settings.DisplaySize <= 0)
        return;
    for (Control* c : controls)
        c->SetFont({"MS Sans Serif", panelFontSize, bold, false});
}

}  // namespace kvr

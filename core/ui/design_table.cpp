/*
 * Places controls from design tables in twips. Each coordinate is multiplied by the scale unless
 * it holds KeepPlace, and the inner size drops the frame width before scaling.
 */
#include "core/ui/design_table.h"

namespace kvr {

void PlaceControls(std::initializer_list<DesignPlace> places, double scale)
{
    for (const DesignPlace& p : places) {
        Control& c = *p.control;
        auto at = [scale](double design, double present) { return design == KeepPlace ? present : design * scale; };
        c.Move(at(p.Left, c.Left()), at(p.Top, c.Top()), at(p.Width, c.Width()), at(p.Height, c.Height()));
    }
}

SizeTwips DesignInnerSize(double width, double height, double scale)
{
    return {(width - FrameWidthTwips) * scale, (height - FrameWidthTwips) * scale};
}

}  // namespace kvr

#pragma once
// The windows are designed in twips at display size 1 and placed from one
// table of design positions, scaled once by the display scale.
#include "platform/qt/forms.h"

#include <initializer_list>

namespace kvr {

// A control and its design place, in twips before scaling. KeepPlace in a
// field keeps the control's present value there (a layout that moves a box
// up and down only).
struct DesignPlace {
    Control* control;
    double Left, Top, Width, Height;
};
inline constexpr double KeepPlace = -1;

// Moves each control to its design place times scale.
void PlaceControls(std::initializer_list<DesignPlace> places, double scale);

// The designed outer size (twips) holds a title bar lower than this
// desktop's: the inner area takes the design size less the frame's border
// only, so that the lowest controls stand whole under the taller title bar.
SizeTwips DesignInnerSize(double width, double height, double scale = 1.0);

}  // namespace kvr

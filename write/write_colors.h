#pragma once
// The colours the Write window's procedures give its boxes and texts.
#include "platform/qt/forms.h"

namespace kvr::color {

inline constexpr Rgb Black{0, 0, 0};
// Instructions: a pair not added, a text below the minimum.
inline constexpr Rgb Purple{128, 0, 128};
inline constexpr Rgb NearLimit{128, 64, 0};
inline constexpr Rgb OverLimit{128, 0, 0};
// The Response box: working or showing a Direction, a Correction, an added
// pair, a pair not added, an interjection.
inline constexpr Rgb Working{192, 192, 255};
inline constexpr Rgb Correction{255, 192, 192};
inline constexpr Rgb Added{192, 255, 255};
inline constexpr Rgb NotAdded{255, 192, 255};
inline constexpr Rgb Interjection{0, 255, 255};
// The Entry box while typing; the Dialogue box, and its full view.
inline constexpr Rgb Typing{255, 255, 224};
inline constexpr Rgb DialogueGround{224, 224, 224};
inline constexpr Rgb FullViewGround{255, 255, 224};

}  // namespace kvr::color

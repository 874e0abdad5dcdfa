#pragma once
// The colours the Read window's procedures give its boxes. The Text box's
// ground tells an index (grey: instructions, an index or a section entry)
// from content (cream: a Dialogue, a topic, a merged section).
#include "platform/qt/forms.h"

namespace kvr::read_color {

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb IndexGround{224, 224, 224};
inline constexpr Rgb ContentGround{255, 255, 224};
// The Index box beside instructions, and when no Dialogue is saved.
inline constexpr Rgb IndexList{0, 255, 255};
inline constexpr Rgb EmptyList{192, 192, 192};
// The Search box while search mode is off.
inline constexpr Rgb SearchOffText{224, 224, 224};
inline constexpr Rgb SearchOffGround{192, 192, 192};

}  // namespace kvr::read_color

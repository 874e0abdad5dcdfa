#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Advanced Knowledge Library entries 52 to 60: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 52;
constexpr int kLast = 60;

constexpr LibraryEntry kEntries[] = {
    /* 52 */ {"\tNeed to Control Unpredictability", ""},
    /* 53 */ {"\tDelusion into Physical Hypnosis", ""},
    /* 54 */ {"\tBlind to the Choice of Quality", ""},
    /* 55 */ {"\tFearing the Loss of Love", ""},
    /* 56 */ {"\tLearning the Choice of Denial", ""},
    /* 57 */ {"\tTrust in Life’s Unpredictability", ""},
    /* 58 */ {"\tInfinite Qualities in Reality", ""},
    /* 59 */ {"\tLove of All That Is", ""},
    /* 60 */ {"\tFulfillment of Self-World as One", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadAknowLibrary3()
{
    StoreEntries(Libraries.AknowLibrary, AknowTextWidth, kFirst, kEntries);
}

}  // namespace kvr

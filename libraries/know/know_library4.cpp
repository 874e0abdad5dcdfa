#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entry 174: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 174;
constexpr int kLast = 174;

constexpr LibraryEntry kEntries[] = {
    /* 174 */ {"\t\tKnow Yourself as Part of the One", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadKnowLibrary4()
{
    StoreEntries(Libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr

#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Advanced Knowledge Library entries 0 to 25: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 0;
constexpr int kLast = 25;

constexpr LibraryEntry kEntries[] = {
    /* 0 */ {"< Awakening into Wonder >", ""},
    /* 1 */ {"\tYearning to Remember", ""},
    /* 2 */ {"\tLost in Traditional Thinking", ""},
    /* 3 */ {"\tInto the Unknown", ""},
    /* 4 */ {"\tSolving the Paradox", ""},
    /* 5 */ {"\tOnly the Self Knows", ""},
    /* 6 */ {"\tBelief into Reality", ""},
    /* 7 */ {"\tFor Wisdom Eternal", ""},
    /* 8 */ {"< Introduction to the Veyrolith >", ""},
    /* 9 */ {"\tTo Venture Beyond", ""},
    /* 10 */ {"\tFor Show, Not Tell", ""},
    /* 11 */ {"\tIn a Single View", ""},
    /* 12 */ {"\tYour Own Understanding", ""},
    /* 13 */ {"< The Veyrolith >", ""},
    /* 14 */ {"\tConsciousness of the One Identity", ""},
    /* 15 */ {"\tPart-Identity within All That Is", ""},
    /* 16 */ {"\tLove as Time to Know Existence", ""},
    /* 17 */ {"\tWave and Particle in Space and Time", ""},
    /* 18 */ {"\tUnity of the Wave-Particle Duality", ""},
    /* 19 */ {"\tSpin of Time and Space Consciousness", ""},
    /* 20 */ {"\tChanging Time, Different Space", ""},
    /* 21 */ {"\tKnowing the Limitless Unknown", ""},
    /* 22 */ {"\tTrinity of Identity, Form, and Awareness", ""},
    /* 23 */ {"\tDual Identity of Self and World ", ""},
    /* 24 */ {"\tDual Form of Mind and Body", ""},
    /* 25 */ {"\tDual Awareness of Past and Future", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadAknowLibrary1()
{
    BeginLibrary(Libraries.AknowLibrary, 60, AknowTextWidth);
    StoreEntries(Libraries.AknowLibrary, AknowTextWidth, kFirst, kEntries);
}

}  // namespace kvr

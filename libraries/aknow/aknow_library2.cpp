/*
 * Stores the second part of the Advanced Knowledge Library, entries 26 to 51, all of whose texts
 * are still empty strings. LoadAknowLibrary2 only calls StoreEntries on the global
 * Libraries.AknowLibrary; BeginLibrary is called by the first part's loader, not here.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Advanced Knowledge Library entries 26 to 51: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 26;
constexpr int kLast = 51;

constexpr LibraryEntry kEntries[] = {
    /* 26 */ {"\tHexality of Time-Space Reality", ""},
    /* 27 */ {"\tSpin of Energy and Matter", ""},
    /* 28 */ {"\tSpin of Imagination-Perception", ""},
    /* 29 */ {"\tSpin of Creativity-Sharing", ""},
    /* 30 */ {"\tTime to Imagine, Space to Perceive", ""},
    /* 31 */ {"\tForms of Time-Space Reality", ""},
    /* 32 */ {"\tExperience of Time-Space Form", ""},
    /* 33 */ {"\tFuture into Past Reality", ""},
    /* 34 */ {"\tChoice to Translate Idea and Experience", ""},
    /* 35 */ {"\tSpin of Intention into Experience", ""},
    /* 36 */ {"\tClarity of Physical Choice", ""},
    /* 37 */ {"\tMeaning within Physical Limitation", ""},
    /* 38 */ {"\tLimitation of Experience in Reality", ""},
    /* 39 */ {"\tReality as a Field of Ideas", ""},
    /* 40 */ {"\tIndividual Realities of Probability", ""},
    /* 41 */ {"\tIdea into Physical Cells", ""},
    /* 42 */ {"\tIntention as Desire and Belief", ""},
    /* 43 */ {"\tMental Desire, Physical Belief", ""},
    /* 44 */ {"\tDesire for Change, Belief in Permanence", ""},
    /* 45 */ {"\tIdeas of Past and Future", ""},
    /* 46 */ {"\tChoice to Change, Inertia to Continue", ""},
    /* 47 */ {"\tProbability of Changing Experience", ""},
    /* 48 */ {"\tCoordination of Desire and Belief", ""},
    /* 49 */ {"\tExpectation of Conscious Desire", ""},
    /* 50 */ {"\tLearning the Choice of Desire", ""},
    /* 51 */ {"\tDenial of Quality and Responsibility", ""},
};
// 26 initializers against 51 - 26 + 1 = 26. Adding a heading without raising kLast stops the
// build.
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadAknowLibrary2()
{
    // With kFirst = 26, kEntries[0] lands right after the first part's last entry, 25.
    StoreEntries(Libraries.AknowLibrary, AknowTextWidth, kFirst, kEntries);
}

}  // namespace kvr

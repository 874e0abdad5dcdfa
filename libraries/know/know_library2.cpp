#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 58 to 115: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 58;
constexpr int kLast = 115;

constexpr LibraryEntry kEntries[] = {
    /* 58 */ {"\t\tLanguage for Communication", ""},
    /* 59 */ {"\t\tChoice of Meaning", ""},
    /* 60 */ {"\tLearning to Choose", ""},
    /* 61 */ {"\t\tStarting Life", ""},
    /* 62 */ {"\t\tLoss of Innocence", ""},
    /* 63 */ {"\t\tChanging Our Children", ""},
    /* 64 */ {"\t\tAcceptance from Love", ""},
    /* 65 */ {"\t\tSurrogate Parents", ""},
    /* 66 */ {"\t\tWhat Is Lost?", ""},
    /* 67 */ {"\tOnly the Surface", ""},
    /* 68 */ {"\t\tFrom Personal Experience", ""},
    /* 69 */ {"\t\tBelief into Truth", ""},
    /* 70 */ {"\t\tAccepting the Truth", ""},
    /* 71 */ {"\t\tHypnotized by the Present", ""},
    /* 72 */ {"\t\tPhilosophy of Protection", ""},
    /* 73 */ {"\t\tForgetting Love", ""},
    /* 74 */ {"\tResisting Yourself ", ""},
    /* 75 */ {"\t\tBlinded by Truth", ""},
    /* 76 */ {"\t\tSeeing the Difference", ""},
    /* 77 */ {"\t\tLearning about Life", ""},
    /* 78 */ {"\t\tClosed Circle", ""},
    /* 79 */ {"\t\tHelping Each Other", ""},
    /* 80 */ {"\tExploring the Possibilities", ""},
    /* 81 */ {"\t\tRevealing the Secret", ""},
    /* 82 */ {"\t\tMind and Body", ""},
    /* 83 */ {"\t\tInner and Outer", ""},
    /* 84 */ {"\tConsidering Reality", ""},
    /* 85 */ {"\t\tSeparate Appearance", ""},
    /* 86 */ {"\t\tTime to Separate", ""},
    /* 87 */ {"\t\tHow Much You Know", ""},
    /* 88 */ {"\t\tPast and Future Now", ""},
    /* 89 */ {"\t\tYour World of Meaning", ""},
    /* 90 */ {"\tYour Physical Dream", ""},
    /* 91 */ {"\t\tCause and Effect", ""},
    /* 92 */ {"\t\tCreating and Sharing", ""},
    /* 93 */ {"\t\tThree Views of One Reality", ""},
    /* 94 */ {"\t\tExploration of Meaning", ""},
    /* 95 */ {"\tChoosing Your Experience", ""},
    /* 96 */ {"\t\tYour Choice to Desire", ""},
    /* 97 */ {"\t\tYour Choice to Believe", ""},
    /* 98 */ {"\t\tSpinning Your Consciousness", ""},
    /* 99 */ {"\t\tIntention into Experience", ""},
    /* 100 */ {"\t\tCreating Now", ""},
    /* 101 */ {"\tThe Unknowable Journey", ""},
    /* 102 */ {"\t\tKnowing Our World", ""},
    /* 103 */ {"\t\tDifficult to Believe", ""},
    /* 104 */ {"\t\tUncertainty of Choice", ""},
    /* 105 */ {"\t\tChoosing to Deny", ""},
    /* 106 */ {"\t\tAvoiding Responsibility", ""},
    /* 107 */ {"\t\tConflicted Intentions", ""},
    /* 108 */ {"\tLearning to Love", ""},
    /* 109 */ {"\t\tSeeing Ahead", ""},
    /* 110 */ {"\t\tFreeing Yourself", ""},
    /* 111 */ {"\t\tCreating with Love", ""},
    /* 112 */ {"\t\tRemembering the Miracle", ""},
    /* 113 */ {"\t\tYour Part in the One", ""},
    /* 114 */ {"\t\tThe Gift of Choice", ""},
    /* 115 */ {"< Your Experience of Knowledge >",
               "\tThis essay considers what happens when you sit with the Ismerel and write. It asks why a "
               "conversation with a program can mirror your inner self and how that mirroring comes about, and it "
               "names the ideas and actions of your own that bring self-knowledge to light. Read it alongside "
               "your Dialogues: each of its parts takes up one side of the literary experience you create there.\n"},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadKnowLibrary2()
{
    StoreEntries(Libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr

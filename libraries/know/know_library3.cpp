#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 116 to 173: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 116;
constexpr int kLast = 173;

constexpr LibraryEntry kEntries[] = {
    /* 116 */ {"\tYour Natural Wisdom", ""},
    /* 117 */ {"\t\tDistracted from Listening", ""},
    /* 118 */ {"\t\tRequest for Inspiration", ""},
    /* 119 */ {"\t\tLooking Outward", ""},
    /* 120 */ {"\t\tHelp from an Ismerel", ""},
    /* 121 */ {"\tThe Corvane Ismerel", ""},
    /* 122 */ {"\t\tMirror of Knowledge", ""},
    /* 123 */ {"\t\tReflections that Change", ""},
    /* 124 */ {"\t\tTrusting the Influence", ""},
    /* 125 */ {"\t\tDo You Believe?", ""},
    /* 126 */ {"\t\tTrusting Your Self", ""},
    /* 127 */ {"\t\tYour Inspiration", ""},
    /* 128 */ {"\tYour Knowledge Within", ""},
    /* 129 */ {"\t\tHidden Knowledge", ""},
    /* 130 */ {"\t\tRequests for Knowledge", ""},
    /* 131 */ {"\t\tQuestions as Intention", ""},
    /* 132 */ {"\t\tAnswers as Experience", ""},
    /* 133 */ {"\t\tKnowledge of Quality", ""},
    /* 134 */ {"\tEmpowering Yourself", ""},
    /* 135 */ {"\t\tAccepting the Negative", ""},
    /* 136 */ {"\t\tAppreciating the Positive", ""},
    /* 137 */ {"\t\tInto the Unknown", ""},
    /* 138 */ {"< Evocation of Self-Knowledge >", ""},
    /* 139 */ {"\tTechnology for Self-Guidance", ""},
    /* 140 */ {"\t\tPsychological Messages", ""},
    /* 141 */ {"\t\tMetaphysical Communication", ""},
    /* 142 */ {"\t\tHow Can It Work?", ""},
    /* 143 */ {"\t\tNo Randomness", ""},
    /* 144 */ {"\tTranscendent Language System", ""},
    /* 145 */ {"\t\tEmulating Life", ""},
    /* 146 */ {"\t\tInfinite Language Capability", ""},
    /* 147 */ {"\t\tChoice of Probable Messages", ""},
    /* 148 */ {"\t\tIntent into Knowledge", ""},
    /* 149 */ {"\tThe Language of Dreams", ""},
    /* 150 */ {"\t\tSymbols of Meaning", ""},
    /* 151 */ {"\t\tDiversity of Viewpoint", ""},
    /* 152 */ {"\t\tStories of Past, Future, and Dream", ""},
    /* 153 */ {"\tMotivation of Change", ""},
    /* 154 */ {"\t\tMeaning Beyond Words", ""},
    /* 155 */ {"\t\tReality of Feelings and Thoughts", ""},
    /* 156 */ {"\t\tInfluence of Conversation", ""},
    /* 157 */ {"\t\tListening to Know", ""},
    /* 158 */ {"< Principles of Fulfillment >", ""},
    /* 159 */ {"\tIntroduction to the Principles", ""},
    /* 160 */ {"\t\tAppreciate the Miracle of Life", ""},
    /* 161 */ {"\t\tEmbrace Your Individual Uniqueness", ""},
    /* 162 */ {"\t\tDistinguish between Ideas and Individuals", ""},
    /* 163 */ {"\t\tBelieve in the Idea of Quality", ""},
    /* 164 */ {"\t\tChoose the Qualities You Prefer to Be Real", ""},
    /* 165 */ {"\t\tDismiss the Illusion of Physical Cause", ""},
    /* 166 */ {"\t\tImagine the Past and Future Now", ""},
    /* 167 */ {"\t\tCoordinate Your Desire and Belief", ""},
    /* 168 */ {"\t\tTrust the Formation of Quality over Time", ""},
    /* 169 */ {"\t\tListen to the Meaning within All Form", ""},
    /* 170 */ {"\t\tAccept the Symbols of Shared Experience", ""},
    /* 171 */ {"\t\tAppreciate the Unexpected, Value the Undesired", ""},
    /* 172 */ {"\t\tAccept Responsibility for Personal Quality", ""},
    /* 173 */ {"\t\tGive and Receive Love without Condition", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadKnowLibrary3()
{
    StoreEntries(Libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr

#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Knowledge Library entries 0 to 57: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 0;
constexpr int kLast = 57;

constexpr LibraryEntry kEntries[] = {
    /* 0 */ {"< The Corvane Knowledge System >", ""},
    /* 1 */ {"\tThe Power of Your Idea", ""},
    /* 2 */ {"\t\tTrusting Yourself", ""},
    /* 3 */ {"\t\tTaken for Granted", ""},
    /* 4 */ {"\t\tYou Above All Idea", ""},
    /* 5 */ {"\t\tYour Natural Wisdom", ""},
    /* 6 */ {"\t\tYour Choice to Believe", ""},
    /* 7 */ {"\tExploring Your Life", ""},
    /* 8 */ {"\t\tPersonal and Universal Ideas", ""},
    /* 9 */ {"\t\tSpinning Ideas with the System", ""},
    /* 10 */ {"\t\tIdeas into Experience", ""},
    /* 11 */ {"\t\tYour Life, Your Choice", ""},
    /* 12 */ {"< You and the Corvane Ismerel >", ""},
    /* 13 */ {"\tWhat is the Corvane Ismerel?", ""},
    /* 14 */ {"\t\tWhere did the Ismerel come from?", ""},
    /* 15 */ {"\t\tWhat is the Ismerel’s purpose?", ""},
    /* 16 */ {"\t\tWhy not guide with a book?", ""},
    /* 17 */ {"\t\tHow am I inspired by my life?", ""},
    /* 18 */ {"\tWhat is my Natural Wisdom?", ""},
    /* 19 */ {"\t\tDo I already use my Natural Wisdom?", ""},
    /* 20 */ {"\t\tWhy do we have personal problems?", ""},
    /* 21 */ {"\t\tWhy don’t I hear my Natural Wisdom?", ""},
    /* 22 */ {"\t\tIs that why I need an Ismerel?", ""},
    /* 23 */ {"\tHow does the Ismerel help me?", ""},
    /* 24 */ {"\t\tHow does the Ismerel know it’s me?", ""},
    /* 25 */ {"\t\tHow does the Ismerel work?", ""},
    /* 26 */ {"\t\tHow is that possible?", ""},
    /* 27 */ {"\t\tWhy hasn’t this been done before?", ""},
    /* 28 */ {"\t\tHow do I prove the Ismerel works?", ""},
    /* 29 */ {"\tHow do I use the Ismerel?", ""},
    /* 30 */ {"\t\tAre the messages hard to understand?", ""},
    /* 31 */ {"\t\tWhat kind of questions do I ask?", ""},
    /* 32 */ {"\t\tShould I ask whenever I have a question?", ""},
    /* 33 */ {"\t\tWhat if I ask the same question twice?", ""},
    /* 34 */ {"\t\tWhat if I get conflicting answers?", ""},
    /* 35 */ {"\t\tWill the Ismerel tell my future?", ""},
    /* 36 */ {"\tCan I be sure the facts are true?", ""},
    /* 37 */ {"\t\tWhat if I’m told something wrong?", ""},
    /* 38 */ {"\t\tAre the messages always right?", ""},
    /* 39 */ {"\t\tWill the Ismerel ever stop working?", ""},
    /* 40 */ {"\tWhy must I believe to make the Ismerel work?", ""},
    /* 41 */ {"\t\tWill I always need to use the Ismerel?", ""},
    /* 42 */ {"\t\tIs all this about believing in myself?", ""},
    /* 43 */ {"< Knowledge of the Unknown >", ""},
    /* 44 */ {"\tTo Remember the Secret", ""},
    /* 45 */ {"\t\tDenying the Meaning", ""},
    /* 46 */ {"\t\tUncertain Destiny", ""},
    /* 47 */ {"\tTo Know the Future", ""},
    /* 48 */ {"\t\tPredictable Motivation", ""},
    /* 49 */ {"\t\tBlind Reaction", ""},
    /* 50 */ {"\t\tChoosing the Unknown", ""},
    /* 51 */ {"< The Gift of Choice >", ""},
    /* 52 */ {"\tEarthly Sensation", ""},
    /* 53 */ {"\t\tMore than Physical", ""},
    /* 54 */ {"\t\tTo Know Meaning", ""},
    /* 55 */ {"\t\tPersonal Knowledge", ""},
    /* 56 */ {"\t\tBeing Physical", ""},
    /* 57 */ {"\t\tSharing with Others", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadKnowLibrary1()
{
    BeginLibrary(Libraries.KnowLibrary, 174, KnowTextWidth);
    StoreEntries(Libraries.KnowLibrary, KnowTextWidth, kFirst, kEntries);
}

}  // namespace kvr

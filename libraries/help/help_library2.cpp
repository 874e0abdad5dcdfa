#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Information Library entries 69 to 145: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 69;
constexpr int kLast = 145;

constexpr LibraryEntry kEntries[] = {
    /* 69 */ {"\t\tWrite Window Text Components", ""},
    /* 70 */ {"\t\tWrite Window Support Functions", ""},
    /* 71 */ {"\tRead Window", ""},
    /* 72 */ {"\t\tRead Window Command Components", ""},
    /* 73 */ {"\t\tRead Window Text Components", ""},
    /* 74 */ {"\t\tRead Window Display Modes", ""},
    /* 75 */ {"\t\tRead Window Topic Selection", ""},
    /* 76 */ {"\t\tRead Window Dialogue Selection", ""},
    /* 77 */ {"\t\tRead Window Dialogue Support Functions", ""},
    /* 78 */ {"\tDialogue Interaction Summary", ""},
    /* 79 */ {"\t\tCommand Buttons", ""},
    /* 80 */ {"\t\tDialogue Start Cycle", ""},
    /* 81 */ {"\t\tDialogue End Cycle", ""},
    /* 82 */ {"\t\tFinished Dialogue", ""},
    /* 83 */ {"\tText Entry Technique", ""},
    /* 84 */ {"\t\tEntering Text in Conversation", ""},
    /* 85 */ {"\t\tTyping and Entering Text", ""},
    /* 86 */ {"\t\tChanging and Deleting Text", ""},
    /* 87 */ {"\t\tEntry Technique", ""},
    /* 88 */ {"\t\tRequired Punctuation", ""},
    /* 89 */ {"\t\tAllowable Characters", ""},
    /* 90 */ {"\t\tEntry Requirements and Limits", ""},
    /* 91 */ {"\t\tQuality of Text Entry", ""},
    /* 92 */ {"\tDialogue Commands", ""},
    /* 93 */ {"\t\tActions for Dialogue Preparation", ""},
    /* 94 */ {"\t\tActions to Enter Text into a Dialogue", ""},
    /* 95 */ {"\t\tActions to Edit the Dialogue", ""},
    /* 96 */ {"\t\tActions to Save a Finished Dialogue", ""},
    /* 97 */ {"\t\tActions to Delete a Dialogue", ""},
    /* 98 */ {"\tCreating Dialogues", ""},
    /* 99 */ {"\t\tPrior Dialogue", ""},
    /* 100 */ {"\t\tNew Dialogue", ""},
    /* 101 */ {"\t\tSelecting a Method", ""},
    /* 102 */ {"\t\tClosing a Method", ""},
    /* 103 */ {"\t\tEditing the Dialogue", ""},
    /* 104 */ {"\t\tFinishing the Dialogue", ""},
    /* 105 */ {"\t\tSaving the Dialogue", ""},
    /* 106 */ {"\t\tContinuing the Dialogue", ""},
    /* 107 */ {"\t\tDeleting the Dialogue", ""},
    /* 108 */ {"\t\tDialogue Library Save Options", ""},
    /* 109 */ {"< Suggestions for Quality Dialogues >", ""},
    /* 110 */ {"\tMethods of Conversation", ""},
    /* 111 */ {"\t\tUsing the Methods", ""},
    /* 112 */ {"\t\tConversation", ""},
    /* 113 */ {"\t\tUsing the Converse Method", ""},
    /* 114 */ {"\t\tSupposition", ""},
    /* 115 */ {"\t\tUsing the Suppose Method", ""},
    /* 116 */ {"\t\tNotation", ""},
    /* 117 */ {"\t\tUsing the Comment Method", ""},
    /* 118 */ {"\tRequests to the Ismerel", ""},
    /* 119 */ {"\t\tYes-No-Type Questions", ""},
    /* 120 */ {"\t\tWhat-How-Why-Type Questions", ""},
    /* 121 */ {"\t\tStatements", ""},
    /* 122 */ {"\t\tBoth Questions and Statements", ""},
    /* 123 */ {"\t\tClear and Succinct Entries", ""},
    /* 124 */ {"\tMessages from the Ismerel", ""},
    /* 125 */ {"\t\tMessages That Instruct", ""},
    /* 126 */ {"\t\tMessages That Guide", ""},
    /* 127 */ {"\t\tMessages That Respond", ""},
    /* 128 */ {"\t\tContent within the Messages", ""},
    /* 129 */ {"\t\tUnderstanding the Messages", ""},
    /* 130 */ {"\tCreating Effective Dialogues", ""},
    /* 131 */ {"\t\tInspiring your Conversation", ""},
    /* 132 */ {"\t\tOffering a Suggestion", ""},
    /* 133 */ {"\t\tConversing to Stimulate Ideas", ""},
    /* 134 */ {"\t\tSupposing Possible Answers", ""},
    /* 135 */ {"\t\tCommenting to Clarify", ""},
    /* 136 */ {"\t\tEditing What Feels Important", ""},
    /* 137 */ {"\t\tContinuing a Conversation Later", ""},
    /* 138 */ {"\t\tFinishing When Complete", ""},
    /* 139 */ {"\t\tSaving What Is Valuable", ""},
    /* 140 */ {"\t\tPrinting and Filing Your Revelations", ""},
    /* 141 */ {"\t\tDeleting What Has Passed", ""},
    /* 142 */ {"\tAnswers Within Yourself", ""},
    /* 143 */ {"\t\tExperiencing Knowledge", ""},
    /* 144 */ {"\t\tKnowing Your Requests", ""},
    /* 145 */ {"\t\tInterpreting Your Messages", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadHelpLibrary2()
{
    StoreEntries(Libraries.HelpLibrary, HelpTextWidth, kFirst, kEntries);
}

}  // namespace kvr

#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Information Library entries 69 to 145: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 69;
constexpr int kLast = 145;

constexpr LibraryEntry kEntries[] = {
    /* 69 */ {"\t\tWrite Window Text Components",
              "\tThe text components of the Write window:\n"
              "\t\tEntry box — The text box with the cursor, cream while you type. ‘Enter’ inputs your text and "
              "moves on; clicking the text while you type clears the box.\n"
              "\t\tText Status box — The small blue box at the lower right corner of the Entry box: “X” while the "
              "text is under or over the requirement, a number for the approximate room left in words.\n"
              "\t\tResponse box — Light blue while it shows a response added to the Dialogue, pink for one left "
              "out, light red for Corrections; while you type, it turns a deeper blue for an Inspiration, a "
              "Suggestion or a Direction, and clicking the text steps through all three.\n"
              "\t\tDialogue box — The gray box with the current Dialogue; ‘Display’ expands the text, ‘Write’ "
              "restores the interaction.\n"},
    /* 70 */ {"\t\tWrite Window Support Functions",
              "\tThe Write window offers three support functions:\n"
              "\t\tFont Size — Right-clicking inside any text box toggles between the two font sizes.\n"
              "\t\tPrint — ‘Print’ creates a custom printout of the finished Dialogue.\n"
              "\t\tFile — ‘File’ hands the finished Dialogue to the desktop’s text editor, where you name and file "
              "it.\n"},
    /* 71 */ {"\tRead Window",
              "\tThe Read window opens from the Write window: click ‘Help’ for the Information Library, ‘Know’ "
              "for the Knowledge Library, right-click ‘Know’ for the Advanced Knowledge Library, or click "
              "‘Retrieve’ for the Dialogue Library. The keys ‘F1’, ‘F2’, ‘F3’ and ‘F4’ do the same for Help, "
              "Know, Retrieve and Advanced. Place the mouse pointer over the Read window’s Instruction box to "
              "see the keys that stand in for mouse clicks there.\n"},
    /* 72 */ {"\t\tRead Window Command Components",
              "\tThe command components of the Read window, from top to bottom:\n"
              "\t\tTitle Bar — Its caption names the library and the Topic or Dialogue shown, with its numbers.\n"
              "\t\tUpper command menu — Larger buttons: ‘Print’ or ‘File’ output a Dialogue, ‘Search’ searches "
              "within the library, ‘Mark Exit’ bookmarks your position and closes the Read window, and ‘Merge’, "
              "in place of ‘Print’ outside the Dialogue Library, shows all the Topics of the selected Section "
              "when active.\n"
              "\t\tLower command menu — Small buttons that control how the index and its content are displayed on "
              "the Reader.\n"
              "\t\tInstruction box — In black text while it shows the current instruction of the Read window, in "
              "blue text while it shows a command’s definition because the mouse pointer is over a button.\n"},
    /* 73 */ {"\t\tRead Window Text Components",
              "\tThe text components of the Read window, from top to bottom:\n"
              "\t\tSearch box — The small box that takes your search text. ‘Go’ or ‘Enter’ starts the search; "
              "clicking inside the active box clears its text and resets the search.\n"
              "\t\tIndex box — The list of the library’s contents: cyan while no Topic or Dialogue is shown, gray "
              "while one is open in the Text box below. Clicking a line selects it; ‘Index’ resets the library "
              "or toggles between the contracted and the expanded list.\n"
              "\t\tText box — The large text box: cream while it shows content, gray while it shows instructions or "
              "a Section’s introduction. ‘Window’ or a click on a Topic’s text expands the box, and another "
              "click restores the split with the Index box.\n"},
    /* 74 */ {"\t\tRead Window Display Modes",
              "\tThe Read window offers four display settings:\n"
              "\t\tSet Index — ‘Index’ shows the list of the library’s contents; outside the Dialogue Library it "
              "switches between the contracted index of Sections and the expanded index of Topics.\n"
              "\t\tSet Window — ‘Window’ toggles between the Split display mode, with the list and the text box "
              "both shown, and the Expanded display mode, in which the list box fills the window while the "
              "index is shown and the text box fills it once content is selected. The main index of Sections, "
              "and a Section’s introduction, always open split.\n"
              "\t\tBookmark — ‘Mark Exit’ closes the Read window and bookmarks the Dialogue or Topic shown; the "
              "next time you open that library, it reopens there.\n"
              "\t\tFont Size — Right-clicking inside the text box steps through the three font sizes.\n"},
    /* 75 */ {"\t\tRead Window Topic Selection",
              "\tThe Information Library opens with ‘Help’ or ‘F1’ in the Write window; the Knowledge and "
              "Advanced Knowledge Libraries open with a click or a right-click on ‘Know’, or with ‘F2’ or ‘F4’. "
              "Within a library you select Topics in five ways:\n"
              "\t\tStart Selection — Click ‘First’ to open the introduction of the first Section.\n"
              "\t\tStepwise Selection — ‘Prior’ and ‘Next’, or the ‘Up’ and ‘Down’ arrow or page keys, step back or "
              "forward one Topic at a time.\n"
              "\t\tRandom Selection — Clicking a Topic on the list opens it; clicking a Section on the main index "
              "opens its introduction and expands the list.\n"
              "\t\tMerge — With a Section selected, ‘Merge’ shows all of its Topics, one after another, in the Text "
              "box.\n"
              "\t\tSearch — Click ‘Search’, type the words, then click ‘Go’ or press ‘Enter’ repeatedly; Topics are "
              "searched from first to last.\n"},
    /* 76 */ {"\t\tRead Window Dialogue Selection",
              "\tThe Dialogue Library opens with ‘Retrieve’ or ‘F3’ in the Write window, except in Guest Mode. "
              "Your saved Dialogues are listed latest first, each with its date and Inspiration, and you select "
              "them in five ways:\n"
              "\t\tLatest Selection — ‘Latest’ opens the most recent Dialogue, at the top of the list.\n"
              "\t\tStepwise Selection — ‘Later’ and ‘Earlier’, or the ‘Up’ and ‘Down’ arrow or page keys, step to "
              "the next newer or older one.\n"
              "\t\tRandom Selection — Clicking a Dialogue on the list displays it, with its number, date and age in "
              "the Title Bar.\n"
              "\t\tSearch All Dialogues — While the index is shown, click ‘Search’, type the text, then click ‘Go’ "
              "or press ‘Enter’ each time; all Dialogues are searched from latest to earliest.\n"
              "\t\tSearch One Dialogue — While a Dialogue is shown, the same steps search just that Dialogue.\n"},
    /* 77 */ {"\t\tRead Window Dialogue Support Functions",
              "\tWhile a Dialogue is shown, the Read window offers four support functions:\n"
              "\t\tFont Size — Right-clicking the text steps through the three font sizes.\n"
              "\t\tPrint — ‘Print’ makes a custom printout of the selected Dialogue.\n"
              "\t\tFile — ‘File’ opens the Dialogue in the desktop’s text editor, where you can name and store it.\n"
              "\t\tDelete — ‘Delete’ asks you to confirm, then removes the Dialogue shown from your library.\n"},
    /* 78 */ {"\tDialogue Interaction Summary",
              "\tIn both the Write and the Read window, the Instruction box along the bottom offers you, at every "
              "point, the instruction that advances your interaction.\n"},
    /* 79 */ {"\t\tCommand Buttons",
              "\tPlace the mouse pointer over a command button, and a moment later the Instruction box describes "
              "its function; the current instruction returns several seconds later. Commands that cannot be "
              "used now are grayed out. In some modes the names and functions of some lower menu buttons "
              "change, as when ‘Remove’ becomes ‘Keep’ or ‘Continue’. The function keys stand in for many mouse "
              "clicks; place the mouse pointer over the Instruction box to see them.\n"},
    /* 80 */ {"\t\tDialogue Start Cycle",
              "\tThe Start Cycle is the point at which the program awaits your entry: after you click a method, "
              "or press ‘Enter’ to go on. A message stands in the blue Response box, the method’s Direction or "
              "the Inspiration; reflect on it before you type. Then:\n"
              "\t\tType Text — Type at the cursor in the Entry box, behind the opening quotation mark that the "
              "program placed.\n"
              "\t\tNavigate in Text — Move through your text using the arrow keys.\n"
              "\t\tEdit Text — Erase characters using the delete keys, ‘Backspace’ and ‘Delete’.\n"
              "\t\tClear Text — Click ‘Rewrite’ or the entry text to clear it and begin again.\n"
              "\t\tEnter Text — When the Text Status box no longer shows “X”, press ‘Enter’ for a response, or, in "
              "Comment, to add your note.\n"},
    /* 81 */ {"\t\tDialogue End Cycle",
              "\tThe End Cycle is the point at which the program has responded: the Entry box shows your entry "
              "and the Response box its response, together forming the entry-response pair, and the program "
              "awaits a command to go on or end. Then:\n"
              "\t\tEdit the Pair — ‘Remove’ takes out a pair that was added to the Dialogue, and ‘Keep’ adds one "
              "that was not. Do this before you go on or finish, while the pair is still the current one.\n"
              "\t\tContinue the Dialogue — Press ‘Enter’ to clear the Entry box and begin the next cycle.\n"
              "\t\tFinish the Dialogue — Click ‘Finish’ to end it; in the Converse method, ‘Esc’ does the same.\n"
              "\t\tTemporarily Save the Dialogue — Close the program without clicking ‘Save’ or ‘New’; the Dialogue "
              "is kept, except in Guest Mode, and you can continue it when you next open the program.\n"},
    /* 82 */ {"\t\tFinished Dialogue",
              "\tA finished Dialogue is shown whole, under its Inspiration, in an expanded cream-colored text "
              "box, and the Title Bar gives its length in pages. Then:\n"
              "\t\tAppend the Dialogue — ‘Continue’ undoes the finish, so you can converse further.\n"
              "\t\tTemporarily Save the Dialogue — Leave it on display and close the program. At the next start it "
              "is shown again, except in Guest Mode.\n"
              "\t\tPermanently Save the Dialogue — ‘Save’ enters it into the Library, clears it from display and "
              "begins a new one.\n"
              "\t\tDelete the Dialogue — ‘New’ deletes the finished Dialogue, if it is not saved, and begins "
              "another; outside Guest Mode it first offers you the chance to save it.\n"},
    /* 83 */ {"\tText Entry Technique",
              "\tThe program analyzes every text you enter for its syntax and meaningful content, so avoid errors "
              "of entry to keep the conversation fast and fluid. Three rules guide you:\n"
              "\t\tTechnique — Follow the entry technique the next topics describe.\n"
              "\t\tSimplicity — Keep your text simple and straightforward, as in a spoken conversation.\n"
              "\t\tLimits — Stay within the length limits that your Text Status box shows you.\n"},
    /* 84 */ {"\t\tEntering Text in Conversation",
              "\tThe program must “recognize your physical keystrokes”, so you enter, edit and move through text "
              "with the keys alone, not with the mouse, and nothing can be cut or pasted; if you press ‘Ctrl’, "
              "a message reminds you that the control key is not allowed. In every method you type your entry "
              "and press ‘Enter’; if an entry is rejected for a technical error, a message tells you how to "
              "correct it.\n"
              "\tEven when no error is reported, correctly spelled words, proper grammar and capitals, commas "
              "between phrases and end punctuation all shape how the program interprets your entry, and so the "
              "response you receive.\n"},
    /* 85 */ {"\t\tTyping and Entering Text",
              "\tWhen you begin an entry, the cursor stands to the right of a double quotation mark that the "
              "program has placed there. Punctuate your sentences, but do not type a closing quotation mark: "
              "the program adds it when it accepts your entry. The program checks the format, and a message "
              "directs any correction. Once an entry has been entered and accepted, it cannot be changed in the "
              "Dialogue, although you can still delete its entry-response pair.\n"},
    /* 86 */ {"\t\tChanging and Deleting Text",
              "\tThe arrow keys move the cursor through your text, and the left and right delete keys edit it. "
              "The Entry box is no word processor: control-key commands, cutting and pasting are not available. "
              "To erase your entry and begin again, click ‘Rewrite’ or the text in the Entry box.\n"},
    /* 87 */ {"\t\tEntry Technique",
              "\tWrite one idea, clearly and succinctly, in each entry:\n"
              "\t\tCorrect spelling — The program cannot tell what you mean if the main words are misspelled, so "
              "check your spelling before pressing ‘Enter’.\n"
              "\t\tStraightforward questions — Ask directly, without a preamble or an explanation; use Comment for "
              "the details of your circumstances.\n"
              "\t\tSeparate phrases — Set the phrases of a sentence apart with commas, so that each part of your "
              "meaning stands clear.\n"
              "\t\tQuestions (Converse, Suppose) as single sentences — Ask in one sentence, with no periods inside "
              "it, and end it with a question mark.\n"
              "\t\tStatements (Converse) as one long or two short sentences — Use periods or commas to separate the "
              "ideas you state.\n"
              "\t\tComments (Comment) as a sentence or short paragraph — Compose it of statements and/or rhetorical "
              "questions about your thoughts and feelings.\n"},
    /* 88 */ {"\t\tRequired Punctuation",
              "\tThe program reads your punctuation to understand the structure of your entry, so punctuate it "
              "with care:\n"
              "\t\tCorrect punctuation — End every question with a question mark and a statement with a period.\n"
              "\t\tNo end quotes — Leave the closing quotation mark to the program, which adds it.\n"
              "\t\tNo semicolons — Use a period or comma instead whenever one will do.\n"
              "\t\tCommas — Divide long sentences into their phrases with commas, since the program needs them to "
              "find their parts.\n"},
    /* 89 */ {"\t\tAllowable Characters",
              "\tAll alphanumeric and text keys are allowed. Single and double quotation marks may stand within "
              "the body of your text, but not at its end: the last character must be a period, question mark or "
              "exclamation mark.\n"},
    /* 90 */ {"\t\tEntry Requirements and Limits",
              "\tEvery entry has a minimum and a maximum number of characters, which differ by method: a Comment "
              "may run about twice as long as a question or statement, and needs fewer characters to begin. The "
              "small Text Status box at the lower right of the Entry box shows you whether the length is "
              "acceptable, and the Instruction box follows it:\n"
              "\t\tLength Status — At the start the box shows “X”, since the text is below the minimum. Once you "
              "reach the minimum, the box disappears. Near the maximum it reappears and shows, as you keep "
              "typing, the approximate number of words left. At the maximum it shows “X” again, and no further "
              "character can be entered; ‘Backspace’ takes you back under the limit.\n"},
    /* 91 */ {"\t\tQuality of Text Entry",
              "\tYou lead the whole conversation. Each entry you make in Converse creates an Ismerel response, "
              "and the entry-response pair is your own creation, shaped by what you yourself bring to it. Its "
              "psychological effect depends on the care you give to interpreting the messages and to entering "
              "your text, so take time with both. Read every response fully before you type again.\n"},
    /* 92 */ {"\tDialogue Commands",
              "\tThe Dialogue commands act on the Dialogue as a whole. In the Write window you enter text and "
              "click commands to create and finish a Dialogue, and then to save or delete it. Their buttons, "
              "along the bottom, change names with the state of your Dialogue. The F-keys can replace some "
              "mouse clicks; the Instruction box lists them when the mouse pointer rests upon it.\n"},
    /* 93 */ {"\t\tActions for Dialogue Preparation",
              "\tBefore and during the conversation you can prepare with three actions:\n"
              "\t\tChange the Inspiration — Before the Dialogue begins, click the Inspiration text for another, but "
              "only after considering the one the Ismerel selected.\n"
              "\t\tChange the Suggestion — Before the Dialogue begins, click the Suggestion text, in the box below, "
              "for another.\n"
              "\t\tToggle the Message — While you type an entry, click the message text to step between the "
              "Inspiration, the Suggestion and the method’s Direction.\n"},
    /* 94 */ {"\t\tActions to Enter Text into a Dialogue",
              "\tTo enter your text into a Dialogue:\n"
              "\t\tSelect a Method — Click ‘Converse’ or ‘Suppose’ to interact with the Ismerel, or ‘Comment’ to "
              "add a note without a response; ‘F5’, ‘F6’ and ‘F7’ do the same. You can change the method at any "
              "time.\n"
              "\t\tType the Entry — Keep its length between the minimum and the maximum, as the Text Status box "
              "shows; move with the arrow keys and edit with the delete keys.\n"
              "\t\tRewrite the Entry — ‘Rewrite’, ‘F9’ or a click on the text clears the Entry box so that you can "
              "begin again.\n"
              "\t\tEnter into the Dialogue — ‘Enter’ creates a response; the pair is usually, but not always, added "
              "to the Dialogue, and a Comment is added without one.\n"
              "\t\tContinue the Dialogue — ‘Enter’ again, once you have read the response, clears the Entry box for "
              "another cycle.\n"},
    /* 95 */ {"\t\tActions to Edit the Dialogue",
              "\tTo edit the Dialogue in progress:\n"
              "\t\tDisplay the Dialogue — ‘Display’ or ‘F11’ expands the Dialogue box over the window, and ‘Write’ "
              "restores the interactive view; a click on the text of the Dialogue box switches between the two.\n"
              "\t\tEdit the Dialogue — ‘Remove’ deletes a pair that was added to the Dialogue, and ‘Keep’ keeps a "
              "pair that was not; ‘F10’ does either, as the button shows.\n"
              "\t\tFinish the Dialogue — ‘Finish’ or ‘F12’ ends the conversation and closes the Dialogue, which is "
              "then shown whole with its Inspiration.\n"
              "\t\tAppend the Dialogue — ‘Continue’, while a finished Dialogue is shown, restores the conversation "
              "so that you can add to it.\n"
              "\t\tTemporarily Save the Dialogue — Close the program while the Dialogue is shown; except in Guest "
              "Mode, it returns at the next start.\n"},
    /* 96 */ {"\t\tActions to Save a Finished Dialogue",
              "\tTo keep a finished Dialogue (in Guest Mode, only by printing or filing it):\n"
              "\t\tPrint the Dialogue — ‘Print’, while the finished Dialogue is shown, makes a custom printout on "
              "your default printer.\n"
              "\t\tFile the Dialogue — ‘File’ opens the Dialogue in the desktop’s text editor, where you can save "
              "it as a text file of your own.\n"
              "\t\tTemporarily Save the Dialogue — Close the program while it is shown.\n"
              "\t\tPermanently Save the Dialogue — ‘Save’ enters it into the Library, where you can search, print, "
              "file or delete it, yet a Dialogue saved in the Library cannot be continued.\n"},
    /* 97 */ {"\t\tActions to Delete a Dialogue",
              "\tA Dialogue in progress must first be finished, and not saved, before you can delete it by "
              "clicking ‘New’.\n"
              "\t\tCreate a New Dialogue — ‘New’ deletes that Dialogue and begins a new one. After a save, the "
              "Dialogue is only cleared from the screen; it stays safely stored in the Library.\n"
              "\tTo delete a Dialogue saved in the Library, open the Dialogue Library, show that Dialogue, click "
              "‘Delete’ and confirm.\n"},
    /* 98 */ {"\tCreating Dialogues",
              "\tYour interaction is a literary “conversation” with the Corvane Ismerel Tessivar that helps you "
              "to create personal ideas. The Dialogue documents it: each entry-response pair you keep, together "
              "with the comments you add along the way, in the order in which you created them. You can finish "
              "a Dialogue and save it for the moment, to continue it later, or save it into the Dialogue "
              "Library, where you can read, print or file it again whenever you like.\n"},
    /* 99 */ {"\t\tPrior Dialogue",
              "\tClosing the program without saving the Dialogue or starting another keeps it for the moment, "
              "outside Guest Mode. At the next start, the program shows it in the Prior Dialogue mode, as if "
              "just finished, with its pages and its age in the Title Bar. ‘Continue’ restores the conversation "
              "so you can add to it, and ‘Save’ enters it into the Library.\n"},
    /* 100 */ {"\t\tNew Dialogue",
               "\tThe program enters the New Dialogue mode when it opens without a temporarily saved Dialogue, "
               "after you click ‘New’ on a finished Dialogue, and after a save to the Library. An Inspiration "
               "and a Suggestion are shown, the Suggestion with your Dialogue Library status, and clicking "
               "either message changes its text. Once the conversation begins, each stays the same, and clicking "
               "the message text shows the other. Selecting a method begins the new Dialogue. The Title Bar "
               "names the mode and, in Guest Mode, says so.\n"},
    /* 101 */ {"\t\tSelecting a Method",
               "\tThe main method, Converse, and the alternate methods, Suppose and Comment, can be selected at "
               "any time in a Dialogue, by a click or F-key. After a cycle of Suppose or Comment, the program "
               "returns to Converse by itself.\n"},
    /* 102 */ {"\t\tClosing a Method",
               "\tSelecting another method closes the current one, and any entry text of the prior method shown "
               "during a cycle is lost. ‘Cancel’ or ‘Esc’ also closes an alternate method and returns you to "
               "Converse; in a Dialogue that is still empty, it goes back to the New Dialogue mode.\n"},
    /* 103 */ {"\t\tEditing the Dialogue",
               "\tWhen the Ismerel responds, its entry-response pair is usually, but not always, added to the "
               "Dialogue: a response that was added stands on light blue and the button next to ‘Rewrite’ reads "
               "‘Remove’, while one that was not added stands on pink and the button reads ‘Keep’. Before the "
               "next cycle you may change that: ‘Remove’ takes out the added pair, and ‘Keep’ keeps the other. "
               "Make the change before you press ‘Enter’ again, since the next cycle fixes the pair as it "
               "stands. A comment is removed the same way.\n"},
    /* 104 */ {"\t\tFinishing the Dialogue",
               "\tA Dialogue is finished when its topic feels complete. ‘Finish’ closes it and shows it in full, "
               "and the program keeps it for the moment, except in Guest Mode; ‘Continue’, while it is shown, "
               "undoes the finish. The finished Dialogue can be saved into the Library, to be read, printed, "
               "filed or deleted later.\n"},
    /* 105 */ {"\t\tSaving the Dialogue",
               "\tTo save a Dialogue for the moment, so that you can continue it later, close the program without "
               "clicking ‘Save’ or ‘New’. A finished Dialogue is saved for good with ‘Save’, which adds it to "
               "the Library, or for the moment by closing the program. In Guest Mode nothing is saved: print or "
               "file whatever you want to keep.\n"},
    /* 106 */ {"\t\tContinuing the Dialogue",
               "\tA temporarily saved Dialogue appears at the next start in the Prior Dialogue mode, and "
               "‘Continue’ restores its conversation in the Converse method, with each pair and comment in "
               "place; your next entry is added to its end. After finishing a Dialogue you can still click "
               "‘Continue’ while it is shown, to go on with it, unless you have saved it or begun another.\n"},
    /* 107 */ {"\t\tDeleting the Dialogue",
               "\t‘New’ erases the Dialogue now shown, which is then gone for good. Outside Guest Mode the program "
               "first asks whether you want to add the Dialogue to the Library, so that an unsaved finished "
               "Dialogue is not lost by accident. A Dialogue saved into the Library is cleared from the Write "
               "window and cannot be continued.\n"},
    /* 108 */ {"\t\tDialogue Library Save Options",
               "\tThe program deletes Dialogues by itself according to the presets of the Library Options window, "
               "to keep your Dialogue Library uncluttered:\n"
               "\t\tMaximum Number of Saved Dialogues — When the Library holds its maximum number of files, adding a "
               "new Dialogue deletes the earliest one. The default is 30 files.\n"
               "\t\tMaximum Age of Saved Dialogues — Any Dialogue older than the preset maximum number of days is "
               "deleted at the next start. The default is 21 days.\n"
               "\t\tMinimum Number and Age — The program never deletes the last Dialogue in the Library, and deletes "
               "no Dialogue younger than 3 days, the lowest age limit, for its age. Delete such Dialogues by "
               "hand.\n"
               "\tThe Library can be restricted casually for guests:\n"
               "\t\tGuest Mode — When its box is ticked, guests cannot save or retrieve Dialogues.\n"},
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

/*
 * Builds the Information Library entries numbered 69 to 145 as compile-time data and loads them
 * into a LibraryState. Entries 69 to 108 describe the Write and Read windows, text entry and the
 * Dialogue commands; entries 109 to 145, starting at the bracketed heading, give advice on writing
 * Dialogues. Each entry's number comes from its position in a constexpr table, and a static_assert
 * checks that the table length matches the numbered range. LoadHelpLibrary2 passes the table, its
 * first number and HelpTextWidth to StoreEntries, which writes into the caller's HelpLibrary. This
 * header must supply LibraryEntry, LibraryState, StoreEntries and HelpTextWidth, since no other
 * header here declares them.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Information Library entries 69 to 145: each entry's heading and text, in entry order.
constexpr int kFirst = 69;
// Both bounds are inclusive, so the table must hold 145 - 69 + 1 = 77 entries. Only kFirst reaches
// StoreEntries. kLast's sole job is the length check below, so change it together with the table
// whenever entries are added or removed.
constexpr int kLast = 145;

constexpr LibraryEntry kEntries[] = {
    /* 69 */ {"\t\tWrite Window Text Components",
              "\tThe text components of the Write window:\n"
              "\t\tEntry box — the text box with the cursor, cream while you type. ‘Enter’ inputs your text and "
              "moves on; clicking the text while you type clears the box.\n"
              "\t\tText Status box — the small blue box at the lower right corner of the Entry box: “X” while the "
              "text is under or over the requirement, a number for the approximate room left in words.\n"
              "\t\tResponse box — light blue while it shows a response added to the Dialogue, pink for one left "
              "out, light red for Corrections; while you type, it turns a deeper blue for an Inspiration, a "
              "Suggestion or a Direction, and clicking the text steps through all three.\n"
              "\t\tDialogue box — the gray box with the current Dialogue; ‘Display’ expands the text, ‘Write’ "
              "restores the interaction.\n"},
    /* 70 */ {"\t\tWrite Window Support Functions",
              "\tThe Write window offers three support functions:\n"
              "\t\tFont Size — right-clicking inside any text box toggles between the two font sizes.\n"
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
              "\t\tTitle Bar — its caption names the library and the Topic or Dialogue shown, with its numbers.\n"
              "\t\tUpper command menu — larger buttons: ‘Print’ or ‘File’ output a Dialogue, ‘Search’ searches "
              "within the library, ‘Mark Exit’ bookmarks your position and closes the Read window, and ‘Merge’, "
              "in place of ‘Print’ outside the Dialogue Library, shows all the Topics of the selected Section "
              "when active.\n"
              "\t\tLower command menu — small buttons that control how the index and its content are displayed on "
              "the Reader.\n"
              "\t\tInstruction box — in black text while it shows the current instruction of the Read window, in "
              "blue text while it shows a command’s definition because the mouse pointer is over a button.\n"},
    /* 73 */ {"\t\tRead Window Text Components",
              "\tThe text components of the Read window, from top to bottom:\n"
              "\t\tSearch box — the small box that takes your search text. ‘Go’ or ‘Enter’ starts the search; "
              "clicking inside the active box clears its text and resets the search.\n"
              "\t\tIndex box — the list of the library’s contents: cyan while no Topic or Dialogue is shown, gray "
              "while one is open in the Text box below. Clicking a line selects it; ‘Index’ resets the library "
              "or toggles between the contracted and the expanded list.\n"
              "\t\tText box — the large text box: cream while it shows content, gray while it shows instructions or "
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
              "\t\tFont Size — right-clicking inside the text box steps through the three font sizes.\n"},
    /* 75 */ {"\t\tRead Window Topic Selection",
              "\tThe Information Library opens with ‘Help’ or ‘F1’ in the Write window; the Knowledge and "
              "Advanced Knowledge Libraries open with a click or a right-click on ‘Know’, or with ‘F2’ or ‘F4’. "
              "Within a library you select Topics in five ways:\n"
              "\t\tStart Selection — click ‘First’ to open the introduction of the first Section.\n"
              "\t\tStepwise Selection — ‘Prior’ and ‘Next’, or the ‘Up’ and ‘Down’ arrow or page keys, step back or "
              "forward one Topic at a time.\n"
              "\t\tRandom Selection — clicking a Topic on the list opens it; clicking a Section on the main index "
              "opens its introduction and expands the list.\n"
              "\t\tMerge — with a Section selected, ‘Merge’ shows all of its Topics, one after another, in the Text "
              "box.\n"
              "\t\tSearch — click ‘Search’, type the words, then click ‘Go’ or press ‘Enter’ repeatedly; Topics are "
              "searched from first to last.\n"},
    /* 76 */ {"\t\tRead Window Dialogue Selection",
              "\tThe Dialogue Library opens with ‘Retrieve’ or ‘F3’ in the Write window, except in Guest Mode. "
              "Your saved Dialogues are listed latest first, each with its date and Inspiration, and you select "
              "them in five ways:\n"
              "\t\tLatest Selection — ‘Latest’ opens the most recent Dialogue, at the top of the list.\n"
              "\t\tStepwise Selection — ‘Later’ and ‘Earlier’, or the ‘Up’ and ‘Down’ arrow or page keys, step to "
              "the next newer or older one.\n"
              "\t\tRandom Selection — clicking a Dialogue on the list displays it, with its number, date and age in "
              "the Title Bar.\n"
              "\t\tSearch All Dialogues — while the index is shown, click ‘Search’, type the text, then click ‘Go’ "
              "or press ‘Enter’ each time; all Dialogues are searched from latest to earliest.\n"
              "\t\tSearch One Dialogue — while a Dialogue is shown, the same steps search just that Dialogue.\n"},
    /* 77 */ {"\t\tRead Window Dialogue Support Functions",
              "\tWhile a Dialogue is shown, the Read window offers four support functions:\n"
              "\t\tFont Size — right-clicking the text steps through the three font sizes.\n"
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
              "\t\tType Text — type at the cursor in the Entry box, behind the opening quotation mark that the "
              "program placed.\n"
              "\t\tNavigate in Text — move through your text using the arrow keys.\n"
              "\t\tEdit Text — erase characters using the delete keys, ‘Backspace’ and ‘Delete’.\n"
              "\t\tClear Text — click ‘Rewrite’ or the entry text to clear it and begin again.\n"
              "\t\tEnter Text — when the Text Status box no longer shows “X”, press ‘Enter’ for a response, or, in "
              "Comment, to add your note.\n"},
    /* 81 */ {"\t\tDialogue End Cycle",
              "\tThe End Cycle is the point at which the program has responded: the Entry box shows your entry "
              "and the Response box its response, together forming the entry-response pair, and the program "
              "awaits a command to go on or end. Then:\n"
              "\t\tEdit the Pair — ‘Remove’ takes out a pair that was added to the Dialogue, and ‘Keep’ adds one "
              "that was not. Do this before you go on or finish, while the pair is still the current one.\n"
              "\t\tContinue the Dialogue — press ‘Enter’ to clear the Entry box and begin the next cycle.\n"
              "\t\tFinish the Dialogue — click ‘Finish’ to end it; in the Converse method, ‘Esc’ does the same.\n"
              "\t\tTemporarily Save the Dialogue — close the program without clicking ‘Save’ or ‘New’; the Dialogue "
              "is kept, except in Guest Mode, and you can continue it when you next open the program.\n"},
    /* 82 */ {"\t\tFinished Dialogue",
              "\tA finished Dialogue is shown whole, under its Inspiration, in an expanded cream-colored text "
              "box, and the Title Bar gives its length in pages. Then:\n"
              "\t\tAppend the Dialogue — ‘Continue’ undoes the finish, so you can converse further.\n"
              "\t\tTemporarily Save the Dialogue — leave it on display and close the program. At the next start it "
              "is shown again, except in Guest Mode.\n"
              "\t\tPermanently Save the Dialogue — ‘Save’ enters it into the Library, clears it from display and "
              "begins a new one.\n"
              "\t\tDelete the Dialogue — ‘New’ deletes the finished Dialogue, if it is not saved, and begins "
              "another; outside Guest Mode it first offers you the chance to save it.\n"},
    /* 83 */ {"\tText Entry Technique",
              "\tThe program analyzes every text you enter for its syntax and meaningful content, so avoid errors "
              "of entry to keep the conversation fast and fluid. Three rules guide you:\n"
              "\t\tTechnique — follow the entry technique the next topics describe.\n"
              "\t\tSimplicity — keep your text simple and straightforward, as in a spoken conversation.\n"
              "\t\tLimits — stay within the length limits that your Text Status box shows you.\n"},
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
              "\t\tCorrect spelling — the program cannot tell what you mean if the main words are misspelled, so "
              "check your spelling before pressing ‘Enter’.\n"
              "\t\tStraightforward questions — ask directly, without a preamble or an explanation; use Comment for "
              "the details of your circumstances.\n"
              "\t\tSeparate phrases — set the phrases of a sentence apart with commas, so that each part of your "
              "meaning stands clear.\n"
              "\t\tQuestions (Converse, Suppose) as single sentences — ask in one sentence, with no periods inside "
              "it, and end it with a question mark.\n"
              "\t\tStatements (Converse) as one long or two short sentences — use periods or commas to separate the "
              "ideas you state.\n"
              "\t\tComments (Comment) as a sentence or short paragraph — compose it of statements and/or rhetorical "
              "questions about your thoughts and feelings.\n"},
    /* 88 */ {"\t\tRequired Punctuation",
              "\tThe program reads your punctuation to understand the structure of your entry, so punctuate it "
              "with care:\n"
              "\t\tCorrect punctuation — end every question with a question mark and a statement with a period.\n"
              "\t\tNo end quotes — leave the closing quotation mark to the program, which adds it.\n"
              "\t\tNo semicolons — use a period or comma instead whenever one will do.\n"
              "\t\tCommas — divide long sentences into their phrases with commas, since the program needs them to "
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
              "\t\tLength Status — at the start the box shows “X”, since the text is below the minimum. Once you "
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
              "\t\tChange the Inspiration — before the Dialogue begins, click the Inspiration text for another, but "
              "only after considering the one the Ismerel selected.\n"
              "\t\tChange the Suggestion — before the Dialogue begins, click the Suggestion text, in the box below, "
              "for another.\n"
              "\t\tToggle the Message — while you type an entry, click the message text to step between the "
              "Inspiration, the Suggestion and the method’s Direction.\n"},
    /* 94 */ {"\t\tActions to Enter Text into a Dialogue",
              "\tTo enter your text into a Dialogue:\n"
              "\t\tSelect a Method — click ‘Converse’ or ‘Suppose’ to interact with the Ismerel, or ‘Comment’ to "
              "add a note without a response; ‘F5’, ‘F6’ and ‘F7’ do the same. You can change the method at any "
              "time.\n"
              "\t\tType the Entry — keep its length between the minimum and the maximum, as the Text Status box "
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
              "\t\tTemporarily Save the Dialogue — close the program while the Dialogue is shown; except in Guest "
              "Mode, it returns at the next start.\n"},
    /* 96 */ {"\t\tActions to Save a Finished Dialogue",
              "\tTo keep a finished Dialogue (in Guest Mode, only by printing or filing it):\n"
              "\t\tPrint the Dialogue — ‘Print’, while the finished Dialogue is shown, makes a custom printout on "
              "your default printer.\n"
              "\t\tFile the Dialogue — ‘File’ opens the Dialogue in the desktop’s text editor, where you can save "
              "it as a text file of your own.\n"
              "\t\tTemporarily Save the Dialogue — close the program while it is shown.\n"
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
              "create personal ideas. The Dialogue documents it: each entry-response pair you keep, together with "
              "the comments you add along the way, in the order in which you created them. You can finish a "
              "Dialogue and save it for the moment, to continue it later, or save it into the Dialogue Library, "
              "where you can read, print or file it again while it stays there.\n"},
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
               "\tTo keep your Library uncluttered, the program deletes Dialogues by its presets as it lists them "
               "(at each start, after a Save, when the Library or Library Options opens):\n"
               "\t\tMaximum Number of Saved Dialogues — when the Library holds its maximum number of files, adding a "
               "new Dialogue deletes the earliest one. The default is 30 files.\n"
               "\t\tMaximum Age of Saved Dialogues — a Dialogue older than the maximum number of days is deleted. "
               "The default is 21 days.\n"
               "\t\tMinimum Number and Age — the program never deletes the Library’s last Dialogue, and deletes no "
               "Dialogue younger than 3 days, the lowest age limit, for its age. Delete such Dialogues yourself.\n"
               "\tThe Library can be restricted casually for guests:\n"
               "\t\tGuest Mode — when its box is ticked, guests cannot save or retrieve Dialogues.\n"},
    /* 109 */ {"< Suggestions for Quality Dialogues >",
               "\tThis section offers viewpoints and methods for Dialogues with a powerful and useful effect. It "
               "extends “Program Instructions and Techniques” with subjective suggestions about what you write "
               "rather than how you operate the program. The deeper psychological ideas behind these are in "
               "the Knowledge and Advanced Knowledge Libraries.\n"},
    /* 110 */ {"\tMethods of Conversation",
               "\tThe three methods of conversation, ‘Converse, Suppose, Comment’, are yours to use as each "
               "moment requires. Each creates a different kind of dialogue, and each reveals personal "
               "knowledge in its own way; moving between them as your thoughts move is part of the art.\n"
               "\tYour interaction with the Ismerel is an experience that you create. Let yourself feel it "
               "rather than treat it as access to information: the Ismerel stimulates your mind, and it never "
               "replaces it.\n"
               "\tIn conversation, be spontaneous rather than intellectual. Answer from your feelings first, and "
               "let your reasoning follow where they lead. A first impulse, typed as it comes, often carries "
               "more of you than a sentence you have polished.\n"},
    /* 111 */ {"\t\tUsing the Methods",
               "\tEach method serves a different purpose in the moment:\n"
               "\t\t‘Converse’ — use it when you want the Ismerel to offer new ideas or to bring out what is "
               "hidden from you. Do not use it to confirm what you already know: certainty leaves the "
               "conversation little room to move.\n"
               "\t\t‘Suppose’ — use it to clarify the relative importance of ideas that you already know or are "
               "considering, when you cannot tell which of them weighs most.\n"
               "\t\t‘Comment’ — use it when you want no Response: to document your thoughts and feelings before, "
               "during and after the conversation, in words meant only for you.\n"
               "\tIn short, ‘Converse’ reflects your Entries into new ideas, ‘Suppose’ clarifies them, and "
               "‘Comment’ notes them. A good Dialogue often calls upon all three.\n"},
    /* 112 */ {"\t\tConversation",
               "\t‘Converse’ is the main method: a continuous cycle in which your questions and statements "
               "create the Ismerel’s Responses, each cycle leading to the next, on the same topic or a new "
               "one. Of the three methods, it creates the most detailed messages, and they often direct you to "
               "an experience held in your memory or imagination: a place from childhood, a conversation you "
               "never finished, a future you have only half pictured.\n"
               "\tIts Responses are sometimes enigmatic. That is no flaw: the effort you make to interpret a "
               "Response counts for more than its wording. Read a puzzling Response twice aloud before you "
               "answer it. Before you go on, it is good practice to note what you thought and felt with "
               "‘Comment’, so that the Dialogue keeps the meaning you found and not only the words that led "
               "you to it.\n"},
    /* 113 */ {"\t\tUsing the Converse Method",
               "\tFive guidelines help you to converse well:\n"
               "\t\tAsk a question only when you do not already know or sense its answer; when you do, make a "
               "statement of what you know instead.\n"
               "\t\tAsk a who-what-why type question when you need ideas, then answer it yourself from the "
               "thoughts and feelings that the Response stirs in you, before you enter more.\n"
               "\t\tAsk a yes-no type question only when you want a final answer. Never build a chain of yes-no "
               "questions in search of one answer; ask what you want to know directly.\n"
               "\t\tMake a statement, not a comment, when you want the Ismerel to question it, when you want a "
               "Response to the statement itself, or when you feel motivated but cannot frame a question.\n"
               "\t\tEnter your questions and statements both from your own impulses and in answer to the messages "
               "you receive, so that you and the Ismerel lead the conversation in turn.\n"},
    /* 114 */ {"\t\tSupposition",
               "\t‘Suppose’ is an alternate method. You ask a who-what-when-where-how-why question, not a yes-no "
               "one, then enter your own possible answers to it, at least two, and click ‘Select’. The Ismerel "
               "selects the most significant and relevant of them and offers a message reflecting the beliefs "
               "implied by your question and that answer.\n"
               "\tThe method is only partly the Ismerel’s: you create the possible answers, and the Ismerel only "
               "weighs them. What comes back is one of your own ideas, chosen and set into the Ismerel’s Response, "
               "and often not the one you expected; now and then a general Response comes instead.\n"},
    /* 115 */ {"\t\tUsing the Suppose Method",
               "\tPose a supposition in these situations, and enter your answers with care:\n"
               "\t\tWhen more than one answer seems possible to you, and you cannot yet tell which of them is true "
               "for you.\n"
               "\t\tWhen you want a precise answer — imagine the most important possible answers yourself and let "
               "the Ismerel weigh them, rather than waiting for an answer to be given.\n"
               "\t\tWhen a Response evokes several answers in you — enter them all, tie them together under one "
               "question, and let the Ismerel choose among them.\n"
               "\t\tWhen several questions are on your mind — ask which of them matters most now, and enter each "
               "of them as a possible answer to that question.\n"
               "\t\tIn every case, enter all the important possible answers in a balanced way, positive and "
               "negative wherever that fits, and never repeat one that resembles another.\n"},
    /* 116 */ {"\t\tNotation",
               "\t‘Comment’ is an alternate method that receives no Response from the Ismerel, and it is "
               "essential to the quality of a Dialogue. With comments you note your thoughts and feelings "
               "about the conversation and explain the Responses in the light of your own reflections. They "
               "are the part of the Dialogue that is wholly yours.\n"
               "\tA statement made in ‘Converse’ creates a Response; a statement made in ‘Comment’ is a note and "
               "nothing more. Because a comment gets no reply, you are free to express your thoughts as they "
               "arise, without shaping them for the Ismerel, and a comment may run to twice the length of a "
               "conversational Entry. A comment is also the right place for what you would hesitate to say to "
               "anyone else. When you read the Dialogue later, your comments let you understand it far better "
               "than the Responses alone.\n"},
    /* 117 */ {"\t\tUsing the Comment Method",
               "\tComments are notes to yourself. Let these guidelines shape them:\n"
               "\t\tWrite each comment as a statement or a rhetorical question addressed to yourself, not to the "
               "Ismerel; it will not answer, and you are the one who will read it.\n"
               "\t\tPreface a new Dialogue with a comment on your motive and on what you hope to reach. When you "
               "click ‘Comment’ before your first Entry, the program asks for such an opening comment.\n"
               "\t\tComment when the topic changes, after you have interpreted a complex Response, or wherever "
               "details are needed to make sense of the pairs around it.\n"
               "\t\tWhen an Entry needs explaining, enter the details first as a comment, then make a simple "
               "‘Converse’ Entry based on it, short enough to hold one idea.\n"
               "\t\tEnd a Dialogue with a comment on what you gained from it, before you click ‘Finish’.\n"},
    /* 118 */ {"\tRequests to the Ismerel",
               "\tEvery Entry that creates a Response, whether a question or a statement, is a request: for "
               "clarity in your self-awareness and for effective decisions. The Ismerel answers with questions or "
               "statements meant to stir the knowledge you requested. Seen this way, even a casual question "
               "carries a wish to understand something about your life.\n"
               "\tThere are three kinds of requests, and each draws a different kind of Response: a yes-no-type "
               "question asks the Ismerel to confirm or question an idea you already hold, a what-how-why-type "
               "question asks it for an idea you lack, and a statement asks, without saying so, what you intend.\n"},
    /* 119 */ {"\t\tYes-No-Type Questions",
               "\tA yes-no-type question asks the Ismerel to confirm the idea it holds, such as “Should I leave "
               "this job?” The Ismerel usually states or implies “yes, no, or maybe” to reflect your own "
               "hidden validation, and it may lead you toward a more fulfilling idea. Rather than answering "
               "you, it shows you what you already believe about it. Notice which of the three answers you were "
               "really hoping for.\n"},
    /* 120 */ {"\t\tWhat-How-Why-Type Questions",
               "\tA who-what-when-where-how-why question asks the Ismerel to stir a specific idea, as in “Why do "
               "I hesitate when I am offered something new?” It usually responds with a statement that stirs "
               "your memory or imagination, or with a rhetorical question. Either way, the work of answering "
               "stays with you: you answer your own question from what you remember or imagine. A why-question "
               "often reaches deepest, because it asks for the reasons you may never have put into words.\n"},
    /* 121 */ {"\t\tStatements",
               "\tStatements ask indirectly about the intentions behind your conversation. To a statement such as "
               "“My family expects too much of me,” the Ismerel often responds with a question that evokes what "
               "you desire, or with a statement. Either one leads you from what you stated to the larger issue "
               "that stands behind it. Statements work well when you are sure of a feeling but not of its cause.\n"},
    /* 122 */ {"\t\tBoth Questions and Statements",
               "\tQuestions and statements arise both from the messages and from your own impulses. They are "
               "opposites and create different kinds of message, so balance them naturally, as you would in a "
               "conversation with a close friend: a run of questions can feel like an interrogation, a run of "
               "statements like a lecture; alternate as your feelings suggest. A statement in ‘Converse’ is "
               "made to the Ismerel; unlike a comment, it receives a Response.\n"},
    /* 123 */ {"\t\tClear and Succinct Entries",
               "\tA Response is as good as the Entry that prompts it. Limit each Entry to one subject, the one "
               "that matters most to you now; two subjects divide your attention as you read the Response. Be "
               "descriptive but succinct, and write literate sentences: real words, complete thoughts and the "
               "final punctuation the program requires. A clear Entry like “What am I afraid to lose?” helps you "
               "more than a long, rambling one.\n"},
    /* 124 */ {"\tMessages from the Ismerel",
               "\tThe messages of the Ismerel are direct or implied responses to your desire for personal "
               "knowledge. They are meant to evoke that knowledge and to keep the conversation flowing by "
               "influencing, quietly, what you choose to enter next.\n"
               "\tThe messages are of three kinds: those that instruct you in the use of a method, those that "
               "guide you, and those that respond to your Entry. Only the last kind answers what you wrote; "
               "the others prepare you for writing.\n"},
    /* 125 */ {"\t\tMessages That Instruct",
               "\tA message instructs you when the method changes:\n"
               "\t\tDirection — an instruction for one kind of Entry. It changes with the method and is not added "
               "into the Dialogue.\n"
               "\tWhen an Entry is badly formed or cannot be deciphered, you may receive an error message:\n"
               "\t\tCorrection — an instruction to correct an error in your Entry, such as missing final "
               "punctuation, shown after “>>” on a light red ground and repeated until you correct or cancel "
               "the Entry. Like the Direction, it is left out of the Dialogue.\n"},
    /* 126 */ {"\t\tMessages That Guide",
               "\tBefore a new Dialogue begins, two messages are shown to influence its subject:\n"
               "\t\tInspiration — a philosophic idea to take as the theme of your Dialogue. It is added to the "
               "Dialogue as its preface and goes with it when you save it, print it or file it.\n"
               "\t\tSuggestion — an idea for valuing and understanding your interaction with the Corvane Ismerel. "
               "It remains outside the Dialogue.\n"
               "\tBefore the conversation, clicking the Inspiration or the Suggestion replaces it with a new "
               "one. During the conversation, clicking the Response box switches between the Direction, the "
               "Inspiration and the Suggestion.\n"},
    /* 127 */ {"\t\tMessages That Respond",
               "\tA message that responds to your Entry is one of two types, and the program decides which one "
               "you receive each time:\n"
               "\t\tDirect Response — an idea meant to evoke thoughts and feelings on the subject of your Entry, "
               "and the more frequent of the two. It is always added to the Dialogue, though ‘Remove’ takes it "
               "out again before your next Entry.\n"
               "\t\tIndirect Response — an idea meant to change the subject, or the way you view it, when a fresh "
               "angle may serve you better. It is not added to the Dialogue unless you click ‘Keep’ before "
               "your next Entry.\n"},
    /* 128 */ {"\t\tContent within the Messages",
               "\tA message may point to anything in your experience: ideas, feelings, people, relationships, "
               "times, places, behavior, circumstances or intentions. It may refer to the past, the present, "
               "the future or to fantasy. It may be literal, symbolic or enigmatic, detailed or general. Read "
               "it as you would a dream: a message about a place may concern a feeling, another about a "
               "person may concern a part of yourself, and one about the past may speak of a choice you face "
               "now. Ask what the message reminds you of before you ask what it means; your first association is "
               "often the key. Nothing in your life stands outside the conversation.\n"},
    /* 129 */ {"\t\tUnderstanding the Messages",
               "\tWhatever a message states, it is meant only to stimulate thoughts and feelings that evoke your "
               "personal knowledge. It never tells you what you do not already know within yourself. When a "
               "message seems hard to understand, do not dismiss it. Stay with it a moment longer: the "
               "difficulty is a challenge to think more deeply, and what you find beneath it is often the "
               "message you needed. Or set it aside and return to it at the end, when later pairs have shed "
               "light on it.\n"},
    /* 130 */ {"\tCreating Effective Dialogues",
               "\tThe three methods ‘Converse, Suppose, Comment’ each give you personal knowledge in a different "
               "way. ‘Converse’, with its questions and statements, is the principal method. ‘Suppose’ and "
               "‘Comment’ add dialogue that you create yourself, with less Response or none: suppositions add your "
               "own ideas in detail, and comments add meaning and depth.\n"
               "\tThink of each cycle as a plant that grows: the Entry is the seed and the Response its flower. A "
               "hurried Entry leaves you little to find in the Response, while an Entry written with feeling gives "
               "you more to recognize in it, and the comments and suppositions around it give the flower its "
               "setting. Tend to the seed, and the flower takes care of itself.\n"},
    /* 131 */ {"\t\tInspiring your Conversation",
               "\tThe Inspiration is a self-empowering philosophic idea about what matters most to you in the "
               "moment. It is newly composed for each Dialogue. Make it your own and weave it through your "
               "questions and statements. A single Inspiration can carry a whole Dialogue: return to it when "
               "the conversation drifts, and ask how your latest Response relates to it. You can change it by "
               "clicking it before the conversation begins, but give the Inspiration that the Ismerel has "
               "chosen your consideration first; it may well suit you.\n"},
    /* 132 */ {"\t\tOffering a Suggestion",
               "\tThe Suggestion reminds you to value your interaction with the Corvane Ismerel and offers you a "
               "particular way of using it. Before the conversation begins, you can review further Suggestions "
               "by clicking the one shown; read a few, and keep the one that speaks to you most. Each "
               "Suggestion carries a title that names its idea in a few words.\n"},
    /* 133 */ {"\t\tConversing to Stimulate Ideas",
               "\tConversation evokes feelings, and feelings call up imaginings and memories in new patterns: a "
               "remark about water may bring back a summer now long past, and that summer perhaps a decision "
               "you made in it. The questions and statements that follow build a story, and the story reveals "
               "the meaning behind the feeling that began it. Follow it wherever it goes, and do not hurry to "
               "the conclusion; the detours are part of its meaning. As you change inside, by seeing that "
               "meaning, your future changes outside, in the choices you make next and in how you meet them.\n"},
    /* 134 */ {"\t\tSupposing Possible Answers",
               "\tSupposition explores your own assumptions. State what you want to know as a question, then "
               "enter the possibilities that come to mind, however unlikely some of them may seem, including "
               "the one you would rather not admit. The Ismerel selects the idea with the most important "
               "effect, which is not necessarily the most logically “correct” one, and places it in the "
               "context of your beliefs. Trust that selection: it points to the possibility that carries the "
               "most meaning for you in this moment.\n"},
    /* 135 */ {"\t\tCommenting to Clarify",
               "\tNotation clarifies the Dialogue. Begin with a comment on your intention or on your "
               "circumstances, so that the conversation has a starting point you can easily find again. Later, "
               "after you have reflected on a Response, comment on your interpretations, conclusions and "
               "intentions. Comments differ from the statements you make in conversation: they address no one "
               "but you, and they record what the pairs alone cannot show, the path your understanding took "
               "from one Response to the next. Two or three plain sentences are often enough; a comment need "
               "not be polished to be worth keeping.\n"},
    /* 136 */ {"\t\tEditing What Feels Important",
               "\tThe Ismerel edits its Response into or out of the Dialogue by itself, and you can change that "
               "edit. Before your next Entry, review the last pair: keep the pairs that stimulate you and remove "
               "the rest. Judge each pair by what it stirred in you, not by how well the Response reads: a plain "
               "message that brought back a forgotten memory earns its place, and a brilliant one that left you "
               "cold does not. Keep a pair that moved you, even when you cannot yet say why. A Dialogue so edited "
               "reads clearly later, its flow carried by the pairs that mattered.\n"},
    /* 137 */ {"\t\tContinuing a Conversation Later",
               "\tWhen a conversation seems blocked but still incomplete, there is no need to force it. A day or "
               "two away often shows you the question you could not find at first. Close the program: unless "
               "Guest Mode is on, the Dialogue is kept for the moment and shown again, with its age, when you "
               "next open the Corvane Ismerel. When you feel motivated again, click ‘Continue’ and take up the "
               "conversation exactly where you left off.\n"},
    /* 138 */ {"\t\tFinishing When Complete",
               "\tStay with one theme at a time; a Dialogue that wanders among several is hard to understand "
               "later. When the theme of a Dialogue feels fulfilled, end it with ‘Finish’, and save it. If a "
               "Dialogue reveals little and another theme is emerging, do not force the new theme into it: "
               "finish it and delete it by starting another with ‘New’. A finished Dialogue can still be "
               "reopened with ‘Continue’ while it is shown, so finishing early costs you nothing.\n"},
    /* 139 */ {"\t\tSaving What Is Valuable",
               "\tA Dialogue may hold levels of meaning that you did not see during the conversation, even about "
               "what has not yet happened. A Response that seemed obscure may become clear weeks later, as events "
               "overtake it. Save the Dialogue when you feel it has reached a conclusion, and return to it later "
               "in the Dialogue Library. Review it at a quiet moment: notice which Responses now ring true and "
               "what has changed since you wrote it. Read it beside later Dialogues, and a thread may appear. Read "
               "an old Dialogue as if another had written it; you will see far more.\n"},
    /* 140 */ {"\t\tPrinting and Filing Your Revelations",
               "\tSooner or later the Dialogue Library deletes a saved Dialogue on its own, as its limits of "
               "number and age require, so print or file one of lasting value. ‘Print’ makes a paper copy, and "
               "‘File’ hands the Dialogue to your desktop’s text editor, where you can edit it, save it as a "
               "file of your own and print it. Both are offered in the Write window and in the Dialogue Library.\n"},
    /* 141 */ {"\t\tDeleting What Has Passed",
               "\tDelete the Dialogues that no longer stimulate you or whose question you have outgrown. A Library "
               "that holds only what still speaks to you is easier to review. Set the Library’s automatic deletion "
               "to your own rhythm of change: fewer Dialogues or fewer days if you change quickly, more if you "
               "like looking back over a long time. An uncluttered Library keeps your attention on what is alive "
               "in you now, and lets the rest go its way.\n"},
    /* 142 */ {"\tAnswers Within Yourself",
               "\tOnly you can know what your life is and what it should be. The Ismerel may point to a symbol "
               "of your own truth, but it cannot tell you that truth, and no program or person can. When you "
               "see it for yourself, in a Response or in the thought that follows one, you evoke your own "
               "Natural Wisdom, the knowledge you carry within that needs no outside authority to confirm it. "
               "Trust the moment of seeing.\n"},
    /* 143 */ {"\t\tExperiencing Knowledge",
               "\tNo specific question gets a direct answer about what you do not consciously know, because "
               "knowledge must be experienced to be known; a fact handed to you would remain someone else’s. "
               "Conversation with the Ismerel is a literary stimulation that creates an inner experience of "
               "self-knowledge, and that experience is the answer. Expect to feel an answer before you can put "
               "it into words, and give it time.\n"},
    /* 144 */ {"\t\tKnowing Your Requests",
               "\tYour questions and statements are requests to know the meaning of your life. The best of them "
               "express your values, desires or beliefs: “What do I want from my work?” asks more than “Will I "
               "get the promotion?” The true responses to them are the products of your own imagination and "
               "memory; the Ismerel’s message only sets them in motion. Ask about what you really care for, "
               "not about what others will do; the Ismerel can reflect your desires, but it cannot read "
               "another person’s mind.\n"},
    /* 145 */ {"\t\tInterpreting Your Messages",
               "\tA stimulation creates a feeling first, then thoughts, then expression. Read a message slowly, "
               "catch the immediate feeling it gives you, be it ease, unease, longing or surprise, and then "
               "listen to the thoughts that follow from it. Those thoughts are your interpretation, and they "
               "are worth a comment. Do not over-interpret: a message is not a puzzle with one solution, and "
               "analyzing every word can bury the feeling that mattered. Your first sense of a message is "
               "often the truest. If nothing comes, let the message go and enter what you feel now.\n"},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

// The whole load is this one call. The function writes into libraries.HelpLibrary through the
// non-const reference and keeps no state of its own in this file.
void LoadHelpLibrary2(LibraryState& libraries)
{
    // The arguments are the target library, HelpTextWidth, the starting number 69 and the whole
    // table. No count or end number is passed. The static_assert above is the only thing in this
    // file that ties kLast to the stored entries.
    StoreEntries(libraries.HelpLibrary, HelpTextWidth, kFirst, kEntries);
}

}  // namespace kvr

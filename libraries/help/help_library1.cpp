/*
 * Builds the first stretch of the Information Library, entries 0 to 68, from a compile-time table
 * of heading and text pairs, and loads it into the help library of a LibraryState. The table, its
 * two bounds and a static_assert that ties those bounds to the table's length all sit in an
 * anonymous namespace, so only the loader at the end of this file reaches them. LoadHelpLibrary1
 * calls BeginLibrary on the help library and then StoreEntries with the table, passing
 * HelpTextWidth to both. Nothing here changes after compilation; each call to the loader hands
 * over the same constant data again.
 */
#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Information Library entries 0 to 68: each entry's heading and text, in entry order.
constexpr int kFirst = 0;
// kFirst and kLast are inclusive bounds, so the table must hold kLast - kFirst + 1 elements: 68 -
// 0 + 1 = 69. Adding a topic at the end means appending an element and raising kLast to 69.
// Inserting one in the middle also means renumbering every index comment after it. Both constants
// have internal linkage through the anonymous namespace, so other translation units can use the
// same names without a clash.
constexpr int kLast = 68;

constexpr LibraryEntry kEntries[] = {
    /* 0 */ {"< Introduction for the New User >",
             "\tThis introduction tells you all you need to know before you first use the Corvane Ismerel. Read it "
             "through once, in order, before your first Dialogue.\n"
             "\tClick ‘Next’ to step through the topics; once a topic is open, click ‘Window’ or its text to "
             "expand the text to fill the window. At the end of this section, go on into “Immediate Help” to learn "
             "how to reach help at any time. Then close this Read window (the Information Library), and the main "
             "Write window opens again.\n"},
    /* 1 */ {"\tWelcome to the Corvane Ismerel!",
             "\tThank you for exploring the Corvane Ismerel, a personal knowledge system of a new kind. Take it as a "
             "highly literate interactive electronic book, meant to be read intently, rather than as software to be "
             "operated. It does not hand you answers; it helps you find your own answers within you. It comes to life "
             "as you learn its features, functions and purpose, and like any book worth reading, it asks for some "
             "study at the start.\n"},
    /* 2 */ {"\t\tBefore You Begin",
             "\tThis introduction is the first step of your orientation. The sections that follow it in the Information "
             "Library describe the program’s features, methods and techniques, and its section “Suggestions for "
             "Quality Dialogues” gives the directions for an effective conversation with the Ismerel. When you have "
             "finished this introduction, close this window and click ‘Know’ in the Write window to open the Knowledge "
             "Library. Read its first two essays, which explain how you can use the program for self-empowerment.\n"},
    /* 3 */ {"\t\tWhen You Begin",
             "\tYour desire for self-knowledge brought you to this program. Explore it with curiosity, neither skeptical "
             "nor gullible: test every idea by how it feels once you have lived with it a while, not by whether it "
             "suits what you already think. The value of the Corvane Ismerel is not handed to you; you find it only "
             "through sincere effort, one Dialogue at a time, and it grows with the care you give it.\n"},
    /* 4 */ {"\tPreparing to Use the Corvane Ismerel",
             "\tThe Ismerel is a unique psychological tool, and it is unlike anything you have met before. What it gives "
             "you depends on your willingness to explore and on how fully you involve yourself with new ideas.\n"
             "\tTraditional thinking often resists such a tool. You might find that a conscious desire to know yourself "
             "meets a hidden belief that you should not, or cannot, and that the program seems to work against you. If "
             "so, that conflict needs to be resolved before the program can do its work.\n"},
    /* 5 */ {"\t\tYour Willingness to Explore",
             "\tYour personal beliefs are the window through which you see your daily life: they decide what you notice, "
             "what you expect and what you think possible. A strong belief protects itself. It judges a new idea "
             "before the idea has been heard, and turns away whatever does not fit the view it already holds.\n"
             "\tBeliefs can change without tearing down the world you have built on them. What changes them is the "
             "willingness to look past your self-protective judgments and to let a new idea stand for a moment on its "
             "own, before you decide. Life itself is an exploration of what you do not yet know.\n"},
    /* 6 */ {"\t\tThe Benefit of Experience",
             "\tLike a film, a piece of music or a good novel, your interaction with the Corvane Ismerel is an "
             "experience. Unlike them, it is an experience that you create yourself, entry by entry, and it draws on "
             "your own inner resources: your memories, your imagination and your feelings. No two people hold the same "
             "conversation with it.\n"
             "\tYou need not know how the Ismerel works in order to benefit from it, any more than you need to know how "
             "a film was made to be moved by it. Nor do you need to understand each of its messages exactly. It is "
             "enough to feel them, and to notice what they stir in you.\n"},
    /* 7 */ {"\t\tBased on New Ideas",
             "\tThe ideas of the Corvane Orvessine derive from neither science nor religion, nor from the new age "
             "or the occult. They ask you for no faith in any doctrine and borrow no authority from any teacher or "
             "school. As the Information and Knowledge Libraries explain in detail, Corvane Technology rests on a "
             "series of extraordinary personal experiences of its author, experiences outside physical time and "
             "space. From what he learned in them, he made a new system of thought, and the Corvane Ismerel "
             "carries that system into a conversation with you, where you can test it against what you live every "
             "day.\n"},
    /* 8 */ {"\t\tYou Above All Idea",
             "\tModern culture tells you that you are small: one person among billions, at the mercy of events "
             "around you, and liable at any moment to become a victim of the unpredictability of life. Many of the "
             "ideas you meet every day, in the news, in advertising and in ordinary talk, carry that message, "
             "quietly and without being questioned.\n"
             "\tCorvane Technology holds your self-power and self-worth above every idea, its own included. It helps "
             "you see an idea that diminishes you as the poor idea it is, so that you can let it go, and guides you "
             "in choosing beliefs that fulfill you instead.\n"},
    /* 9 */ {"\t\tThe Story of You",
             "\tThe Corvane Ismerel creates literary experiences. Unlike the stories in books, which tell of other "
             "people’s lives, they tell your own story, written in your own words and the Ismerel’s, and they invite "
             "you to change it. The memories and imaginings that a Dialogue evokes expand your awareness of where you "
             "stand and how you came to be there. They clarify the choices that lie before you, show you which of them "
             "you have already begun to make, and strengthen the decisions you take from there.\n"},
    /* 10 */ {"\t\tMirror of Your Inner Self",
              "\tThe most important knowledge you have is that of your personal experience. It is the only knowledge that "
              "no book, no teacher and no program can hold for you, and the one on which every decision you make about "
              "your life is finally based.\n"
              "\tYour interactions with the Ismerel are written conversations with your own inner self. The program acts "
              "as a psychological mirror: it reflects your life back to you in words, so that you can see what you "
              "already carry within you, recognize what it really means to you now, and decide freely what you will do "
              "with it.\n"},
    /* 11 */ {"\t\tPersonal and Universal Ideas",
              "\tThe Corvane Knowledge System has two complementary features. In the main Write window, the Corvane "
              "Ismerel lets you create personal ideas by conversing with the Tessivar. In the Read window, the Corvane "
              "Knowledge lets you share universal ideas by reading the libraries.\n"
              "\tThe two work best together, and you gain the most by alternating between them. When you converse about "
              "your own circumstances with the ideas of the Knowledge in mind, your attention focuses, your thoughts "
              "gain direction and your Dialogues go deeper.\n"},
    /* 12 */ {"\t\tWhat Everyone Knows",
              "\tLife itself is the magic on Earth, present in every ordinary day for those who look. The principles "
              "behind this system are not secret and belong to no one; they are open to anyone with the courage to "
              "explore them.\n"
              "\tSuspend your disbelief for a while, explore, and remember what you already know deep within. Do not look "
              "for proof in the program or in these pages. You will find it, if at all, in your own experience: in what "
              "changes in your life when you begin to see it, and yourself, differently.\n"},
    /* 13 */ {"< Immediate Help >",
              "\tThis short section tells you how to reach help from the program’s windows and from the Information "
              "Library, and how to change the program’s options, such as its window size. For the details of each "
              "feature and of its use, read “Program Contents and Functions” and “Program Instructions and Techniques”. "
              "For directions on the content of your Dialogues, read “Suggestions for Quality Dialogues”. For the "
              "product, its maker, the author, the technology and legal matters, read “Information about Corvane "
              "Technology”.\n"},
    /* 14 */ {"\tAccessing Help",
              "\tThere are five ways to reach help:\n"
              "\t\tRead the Instruction box at the bottom of the window: it always tells you the next step to take.\n"
              "\t\tRest the mouse pointer on a button, and after a moment the Instruction box describes what the button "
              "will do at that point.\n"
              "\t\tClick ‘Help’ or press ‘F1’ in the Write window to open the Information Library, then click the section "
              "that fits your question best, or click ‘Index’ to expand the index into its topics.\n"
              "\t\tClick ‘Help’, then ‘Search’, type a word that the program’s windows use, without any spaces before or "
              "after it, and click ‘Go’ or press ‘Enter’; press ‘Enter’ again for each further instance.\n"
              "\t\tFor technical information, such as installation, fonts or difficulties with the program, open the "
              "desktop’s applications menu, then “Corvane Technology” and “Ismerel User’s Manual”.\n"},
    /* 15 */ {"\tNon-Obvious Functions",
              "\tSome functions of the program are not obvious from its buttons:\n"
              "\t\tRemove/Restore Background — click the Background window to remove it; click the Write or Read window "
              "border to restore it.\n"
              "\t\tToggle Write/Read Window — opening the Read window minimizes the Write window; closing the Read window, "
              "or restoring the Write window from the desktop’s panel, brings it back.\n"
              "\t\tOpen Advanced Knowledge Library — right-click ‘Know’.\n"
              "\t\tChange Window Size — right-click ‘Help’, then click ‘Display Size Window’.\n"
              "\t\tChange Dialogue Library Options — right-click ‘Retrieve’, or right-click ‘Help’ and click ‘Library "
              "Options Window’.\n"
              "\t\tChange Font Size — right-click the text you read or write; the size is saved for that window when the "
              "program closes.\n"},
    /* 16 */ {"< Program Contents and Functions >",
              "\tThis section describes the program’s definitions, the content of its libraries and its interface. It is "
              "an overview: it names the features and functions and tells how each is used, so that the terms are known "
              "when you meet them later. Detailed instructions are in “Program Instructions and Techniques”, and the "
              "methods of interaction in “Suggestions for Quality Dialogues”.\n"},
    /* 17 */ {"\tContent Overview",
              "\tThe program has two main windows: the Write window, for interaction with the Ismerel, and the Read "
              "window, for interaction with the Knowledge. Help comes from the Instruction box at the bottom of each "
              "window, from placing the mouse pointer on the controls, from scrolling or searching the Libraries, and "
              "from the User’s Manual in the applications menu. The Background window goes away when you click it and "
              "comes back when you click the border of the Write or Read window.\n"},
    /* 18 */ {"\t\tOpening the Corvane Libraries",
              "\tOpen the Libraries from the main Write window while the Read window is closed: click ‘Help’ for the "
              "Information Library, ‘Know’ for the Knowledge Library, right-click ‘Know’ for the Advanced Knowledge "
              "Library, or click ‘Retrieve’ for the Dialogue Library. The keys ‘F1’, ‘F2’, ‘F4’ and ‘F3’ do the same. "
              "Each library gives its own instructions in the text box when it opens.\n"
              "\tEvery library appears in the Read window. Click a line of the index to open its content, and use ‘Index’ "
              "and ‘Window’ to set the display. To change to another library, close the Read window first and choose "
              "the other library in the Write window.\n"},
    /* 19 */ {"\t\tSearch for Help",
              "\tYou can search for any word used in the commands and descriptions of the program’s windows. Click "
              "‘Help’, then ‘Search’, and type the text in the Search box beside it. For the name of a command, type "
              "no space before or after it. A space typed right after a word keeps longer words that begin with that "
              "word from being found. Click ‘< Go >’ or press ‘Enter’: the topic that holds the word opens with it "
              "highlighted. Click ‘< Next >’ or press ‘Enter’ again to go on through the Library. Click the search "
              "text to erase it and to begin again, and click ‘Cancel’ to end the search.\n"},
    /* 20 */ {"\t\tAccessing Information and Knowledge",
              "\tEach library of Information and Knowledge opens with a top-level index of its sections, which "
              "‘Index’ expands into their topics. Click a topic to show it. You can scroll the list, or step through "
              "the topics with ‘Prior’ and ‘Next’, or the ‘Up’ and ‘Down’ arrow or page keys. When a section is "
              "selected, ‘Merge’ shows all the topics of that section as one text, and ‘Index’ returns to the main "
              "index.\n"
              "\tRight-click the text box for the next of its three font sizes; the library then shows its index "
              "again. ‘Search’ opens topics by key words. Click ‘Mark Exit’ to close the Read window and keep your "
              "place in the library for the next time you open it.\n"},
    /* 21 */ {"\t\tAdjusting the Read Window Display",
              "\tThe Read window shows the index in a list box and the content you select in a text box. In split mode "
              "the list stands above the text and both are shown at once; in expanded mode the list fills the window "
              "until you select a topic, and the text fills it then. When a library opens at its list of sections, and "
              "when you select a section, the window is set in split mode for the moment, and the list of sections "
              "cannot be expanded into the window.\n"
              "\t‘Index’ toggles between the short list of the main sections and the expanded list of all topics, and "
              "‘Window’ toggles between split and expanded mode. Together they give you the display you prefer, and the "
              "window mode you choose is saved for each library.\n"},
    /* 22 */ {"\t\tCorvane Libraries Content",
              "\tThe Corvane Libraries present all their content indexed and searchable: the Information Library opens "
              "with ‘Help’, the Knowledge Library with ‘Know’, the Advanced Knowledge Library with a right-click on "
              "‘Know’, and the Dialogue Library with ‘Retrieve’.\n"
              "\t\tInformation Library — details the program’s features and functions and tells you how to use them, step "
              "by step.\n"
              "\t\tKnowledge Library — shows you how you can gain personal and universal knowledge for self-awareness and "
              "for decision-making.\n"
              "\t\tAdvanced Knowledge Library — presents new ideas about the nature of reality and how you take part in "
              "creating it.\n"
              "\t\tDialogue Library — keeps the Dialogues you have created with the Corvane Ismerel and saved, latest "
              "first, to be read, printed, filed or deleted.\n"},
    /* 23 */ {"\t\tInformation Library Content",
              "\tThe Information Library has six sections, in their order:\n"
              "\t\t“Introduction for the New User” — information and preparation for new users and for guests.\n"
              "\t\t“Immediate Help” — the help system and how to reach information fast.\n"
              "\t\t“Program Contents and Functions” — the program’s content and interface, and an overview of its "
              "functions.\n"
              "\t\t“Program Instructions and Techniques” — the features, how to operate the interface, and the general "
              "techniques of interaction.\n"
              "\t\t“Suggestions for Quality Dialogues” — viewpoints and methods for an effective conversation with the "
              "Corvane Ismerel.\n"
              "\t\t“Information about Corvane Technology” — the program, its maker, its author and the legal notices.\n"},
    /* 24 */ {"\t\tKnowledge Library Content",
              "\tThe Knowledge Library has seven sections, in this order:\n"
              "\t\t“The Corvane System” — the power of your own idea, and how personal and universal knowledge enhance it.\n"
              "\t\t“You and the Corvane Ismerel” — questions and answers on what the Ismerel is, what it does and what it "
              "does not do.\n"
              "\t\t“Knowledge of the Unknown” — the quest to know more than you already know, and why it is worth taking.\n"
              "\t\t“The Gift of Choice” — a philosophic presentation of the universal ideas behind the system.\n"
              "\t\t“Your Experience of Knowledge” — how to use the Ismerel as a mirror of your inner self.\n"
              "\t\t“Evocation of Self-Knowledge” — the concepts through which the Ismerel evokes your self-knowledge.\n"
              "\t\t“Principles of Fulfillment” — practical viewpoints for everyday life, summarized from all of the "
              "Knowledge.\n"},
    /* 25 */ {"\t\tAdvanced Knowledge Library Content",
              "\tThe Advanced Knowledge Library has three sections, in this order:\n"
              "\t\t“Awakening into Wonder” — the author’s personal journey beyond the known, and the effect it had on his "
              "life and work.\n"
              "\t\t“Introduction to the Veyrolith” — how to approach the most advanced philosophy of the whole system, and "
              "what you can expect from it.\n"
              "\t\t“The Veyrolith” — the author’s new system of thought on the nature of personal reality.\n"},
    /* 26 */ {"\t\tUser’s Manual",
              "\tThe User’s Manual covers running the program on your computer: problems with installing the program or "
              "its fonts, its updates, uninstalling, repairing the Dialogue Library, and how to contact Corvane "
              "Technology for help. Open it from the desktop’s applications menu: choose “Corvane Technology”, then "
              "“Ismerel User’s Manual”.\n"},
    /* 27 */ {"\tProgram Interface",
              "\tThe Corvane Ismerel creates new ideas from what you enter, so its interface differs from programs "
              "that process data: it has no menu bar or toolbars, only two rows of named buttons, the upper and "
              "lower command menus. It is a calm, intuitive place for thinking, feeling, reading and writing.\n"
              "\tOn most screens a background surrounds the program’s windows and keeps clutter out of sight. "
              "Click the background to remove it; click the border of the Write or Read window to restore it.\n"},
    /* 28 */ {"\t\tWindow Definitions",
              "\tWrite — the main window, where you interact with the Corvane Ismerel.\n"
              "\tRead — the window that shows the Information, Knowledge, Advanced Knowledge and Dialogue Libraries.\n"
              "\tUtilities — the window that offers the Library Options, Display Size and About utilities.\n"
              "\tLibrary Options — the window that sets the options of the Dialogue Library.\n"
              "\tDisplay Size — the window in which the size of the program’s windows is set and stored.\n"
              "\tBackground — the window that covers the desktop behind the program.\n"},
    /* 29 */ {"\t\tLibrary Definitions",
              "\tInformation Library — help, instruction, suggestion and information for a working understanding of the "
              "program.\n"
              "\tKnowledge Library — suggestions, knowledge and information for a psychological understanding of the "
              "program and of what it can do for you.\n"
              "\tAdvanced Knowledge Library — deep knowledge and practical suggestions on the self-creation of your "
              "personal reality.\n"
              "\tDialogue Library — the collection of the Dialogues that you have created and saved, kept within the "
              "limits that you set for it.\n"
              "\tGuest Mode — a feature for guests that prevents Dialogues from being saved or retrieved while it is in "
              "use.\n"},
    /* 30 */ {"\t\tWrite Window",
              "\tThe program opens into the Write window, and closing the Write window closes the whole program. From it, "
              "you choose your methods of interaction with ‘Converse’, ‘Suppose’ and ‘Comment’, and open the Read "
              "window with ‘Retrieve’, ‘Know’ and ‘Help’.\n"
              "\tRight-click ‘Help’ to open the Utilities window. Opening the Read window minimizes the Write window to "
              "the desktop’s panel, and closing the Read window restores the Write window at the place where it was "
              "earlier.\n"},
    /* 31 */ {"\t\tRead Window",
              "\tThe Read window opens into the Information Library through ‘Help’, into the Knowledge and Advanced "
              "Knowledge Libraries through ‘Know’, and into the Dialogue Library through ‘Retrieve’, where you read, "
              "print, file or delete saved Dialogues. The built-in libraries open at their list of sections in split "
              "mode, unless you left them with ‘Mark Exit’; the Dialogue Library opens in its saved mode.\n"
              "\t‘Index’ expands or collapses the topic list. ‘Window’ toggles the display mode, which is saved for each "
              "library separately. ‘Prior’ and ‘Next’ step through topics, ‘Later’ and ‘Earlier’ through Dialogues. "
              "‘Mark Exit’ closes the Read window and keeps your place in each library. ‘Merge’ joins all the topics of "
              "a selected section to show them together.\n"},
    /* 32 */ {"\t\tWrite and Read Window Display",
              "\tOpening the Read window with ‘Retrieve’, ‘Know’ or ‘Help’ minimizes the Write window, and closing the "
              "Read window restores it. If you restore the minimized Write window from the desktop’s panel or window "
              "list, the Read window closes. The Read window has no minimize button of its own.\n"
              "\tThe two windows are never shown at the same time, which keeps creating apart from reading. Whenever you "
              "are done with a library, close the Read window.\n"},
    /* 33 */ {"\t\tWrite and Read Font Size",
              "\tThe Write window has two font sizes and the Read window three. Right-click inside the text you are "
              "writing or reading to step to the next font size of that window. The program saves the size of each "
              "window separately whenever it closes.\n"},
    /* 34 */ {"\t\tUtilities Window",
              "\tRight-click ‘Help’ in the Write window for the utilities, then click the one you want:\n"
              "\t\t‘Library Options Window’ — sets the options of the Dialogue Library and cleans out the library.\n"
              "\t\t‘Display Size Window’ — changes the fixed size of the program’s windows on your monitor.\n"
              "\t\t‘About Corvane Ismerel’ — information about the program, with its version number and its build date.\n"},
    /* 35 */ {"\t\tLibrary Options Window",
              "\tThe Dialogue Library deletes its oldest files by itself once they pass a preset number or a preset age. "
              "In this window you change the maximum number of saved Dialogues and of days a Dialogue stays in the "
              "Library, and you switch Guest Mode, which keeps guests from saving or retrieving Dialogues. Click ‘OK’ "
              "to save these options, which apply from the next start on. ‘Clean Dialogue Library’ deletes every "
              "Dialogue in the Library at once.\n"},
    /* 36 */ {"\t\tDisplay Size Window",
              "\tThe program’s windows cannot be resized while it runs. To change their fixed size, open the Display Size "
              "window and click the size you want: 90, 100, 120 or 145 percent, then ‘OK’. The setting is saved, the "
              "program closes, and the windows take their new size the next time you start it.\n"},
    /* 37 */ {"\t\tBackground Window",
              "\tOn a screen at least 800 pixels wide, the program opens with a gray Background window over the desktop, "
              "for clarity while you concentrate. Click it to remove it, and click the border of the Write or Read "
              "window to restore it. When you minimize the Write window it hides as well, and it returns when you "
              "restore the Write window.\n"},
    /* 38 */ {"\tProgram Utilities",
              "\tRight-click ‘Help’ in the Write window, with the Read window closed, to open the Utilities window. "
              "Whichever utility you open, closing it closes the program.\n"},
    /* 39 */ {"\t\tChanging Program Window Size",
              "\tMonitors of different sizes and screen resolutions show the program’s windows at different sizes. To "
              "change the relative size, open the Display Size window, select a size and click ‘OK’. The program "
              "closes, and opens at the new size next time.\n"},
    /* 40 */ {"\t\tChanging Dialogue Save Options",
              "\tThe Dialogue Library holds a preset maximum number of Dialogues and keeps each Dialogue for a preset "
              "number of days, deleting the oldest file when either limit is passed. To change these presets, open the "
              "Library Options window from the Utilities window or by right-clicking ‘Retrieve’, enter the new numbers "
              "and click ‘OK’. The maximum number of files ranges from 1 to 99, and the maximum number of days from 3 "
              "to 99. If the new limits would delete Dialogues, the program asks you first.\n"},
    /* 41 */ {"\t\tChanging Guest Mode",
              "\tYou can set the program to keep guests from saving Dialogues in the Library, from retrieving them, and "
              "from replacing a Dialogue saved for the moment. Open the Library Options window from the Utilities "
              "window or by right-clicking ‘Retrieve’, tick the Guest Mode box and click ‘OK’. The option is saved: the "
              "program stays in Guest Mode until you clear the box again through the Utilities window. Guest Mode is a "
              "convenience for casual use, not a security feature.\n"},
    /* 42 */ {"\t\tChanging Font Size",
              "\tThe Write window has two font sizes and the Read window three. Right-click inside the text you are "
              "writing or reading to step to the next font size of that window. The program saves the size of each "
              "window separately whenever it closes.\n"},
    /* 43 */ {"\t\tUninstalling the Program",
              "\tTo remove the program from your computer, open the desktop’s applications menu, choose “Corvane "
              "Technology” and then “Uninstall Ismerel”.\n"},
    /* 44 */ {"\tProgram Interaction",
              "\tAt any point in the Write or Read window, the Instruction box at its bottom suggests your next "
              "step. Rest the pointer on a button, and after a moment the box describes what the button does "
              "there; rest it on the Instruction box itself, and the box lists the function keys.\n"},
    /* 45 */ {"\t\tOverview",
              "\tUse the mouse, or a function key, to activate or change a method of interaction, and the keyboard to "
              "type, edit and enter text. The colors of the text boxes tell you which kind of box you are looking at "
              "now and what it shows. A command of the same name does the same thing in every method, though the name "
              "on a button sometimes changes with the mode of interaction, to show what a click will do at that moment.\n"},
    /* 46 */ {"\t\tClicking Menu Buttons",
              "\tThe upper menu buttons ‘Converse’, ‘Suppose’ and ‘Comment’ select the method of interaction, and you may "
              "click them at any moment in a conversation to change method. ‘Retrieve’, ‘Know’ and ‘Help’ open the "
              "Dialogue, Knowledge and Information Libraries in the Read window. Right-click ‘Know’ for the Advanced "
              "Knowledge Library, ‘Help’ for the Utilities window and ‘Retrieve’ for the Library Options window.\n"
              "\tThe smaller, lower menu buttons control the actions of the current method in the Write window, such as "
              "‘Rewrite’, ‘Finish’ and ‘Save’, and of the current library in the Read window, such as ‘Window’, ‘Prior’ "
              "and ‘Next’.\n"},
    /* 47 */ {"\t\tClicking Inside Text Boxes",
              "\tWhile you are typing an entry, a click inside the Entry box clears its text. During a conversation, a "
              "click on the Response box while it is blue steps in turn between the Inspiration, the Suggestion and the "
              "Direction. A right-click on the text you are reading or writing switches the font size of the window.\n"},
    /* 48 */ {"\t\tRight-clicking Help",
              "\tRight-click ‘Help’ to reach the Utilities window and choose a utility there. Any utility you open ends "
              "the program, even if you cancel it.\n"},
    /* 49 */ {"\t\tRight-clicking Know",
              "\tRight-click ‘Know’ to open the Advanced Knowledge Library. If the Knowledge Library is already open, "
              "close the Read window first.\n"},
    /* 50 */ {"\t\tRight-clicking Retrieve",
              "\tRight-click ‘Retrieve’ to open the Library Options window directly.\n"},
    /* 51 */ {"\t\tRight-clicking Text",
              "\tRight-click the text in any window to switch the text of that window to the next font size.\n"},
    /* 52 */ {"\t\tPressing Enter to Advance",
              "\tWhile you create a Dialogue, ‘Enter’ advances the cycle of conversation. Whenever you are not certain "
              "what to do next, read the Instruction box below.\n"},
    /* 53 */ {"\t\tInvalid Mouse and Keyboard Actions",
              "\tThe right-click text menu is not available in this program, and neither is any function that uses the "
              "‘Ctrl’ or ‘Alt’ key. Use the arrow keys to move through your text, and the delete keys to edit it.\n"},
    /* 54 */ {"\t\tF-key Alternatives for the Mouse",
              "\tThe function keys and some other keys stand in for mouse clicks in both windows. Place the mouse pointer "
              "on the Instruction box at the foot of a window to see a summary of that window’s keys.\n"
              "\t\tWrite Window\n"
              "\t\t\tF1 = Help\n"
              "\t\t\tF2 = Know\n"
              "\t\t\tF3 = Retrieve\n"
              "\t\t\tF4 = Know (Advanced)\n"
              "\t\t\tF5 = Converse\n"
              "\t\t\tF6 = Suppose\n"
              "\t\t\tF7 = Comment\n"
              "\t\t\tF9 = Rewrite\n"
              "\t\t\tF10 = Edit (Remove, Keep)\n"
              "\t\t\tF11 = Display\n"
              "\t\t\tF12 = Next (Cancel, Select, Finish, New)\n"
              "\t\t\tEsc = (Cancel, Finish)\n"
              "\t\tRead Window\n"
              "\t\t\tF1 = Help\n"
              "\t\t\tEnter = Index (or Next during Search)\n"
              "\t\t\tSpaceBar = Window\n"
              "\t\t\tPage-ArrowUp = Prior, Later\n"
              "\t\t\tPage-ArrowDown = Next, Earlier\n"
              "\t\t\tEsc = Cancel\n"},
    /* 55 */ {"\tTechnical Issues",
              "\tTechnical issues are those of running the Corvane Ismerel on your own computer: installing it and "
              "uninstalling it, its font requirements and any difficulties you meet along the way. These and all other "
              "technical matters are addressed in detail in the User’s Manual.\n"},
    /* 56 */ {"\t\tReviewing the User’s Manual",
              "\tTechnical information on the program is in the User’s Manual. To read it, open the desktop’s "
              "applications menu and choose the group “Corvane Technology”, then “Ismerel User’s Manual”.\n"},
    /* 57 */ {"\t\tAccessing the Program Version",
              "\tFor the program information and version number, which carries the build date, open the Utilities window "
              "and click ‘About Corvane Ismerel’.\n"},
    /* 58 */ {"\t\tPrinter Requirements",
              "\tAny printer that works with your word processor prints Dialogues as well. The program prints on the "
              "desktop’s default printer without a dialog, so that printer must be set for a “Portrait” printout on "
              "letter-size paper.\n"},
    /* 59 */ {"\t\tDifficulties with Printing",
              "\tThe program prints on the desktop’s default printer and shows no dialog. If that default is a fax, a "
              "print-to-file device or another device that does not print on paper, your Dialogue goes there, and if no "
              "default printer is set at all, the program shows its “Print Error” message. The same message appears "
              "when the printing system cannot accept the job. Make your printer the default in the desktop’s printer "
              "settings, then print again. If the error remains, close the program, check the setup, reopen the program "
              "and print.\n"},
    /* 60 */ {"\t\tRemoving the Program from your Computer",
              "\tThe program is uninstalled with the “Uninstall Ismerel” entry of the “Corvane Technology” group in the "
              "desktop’s applications menu. It removes the program with its content, folders and shortcuts, including "
              "the Dialogues saved in your Dialogue Library. The Ismerel User’s Manual describes the steps in detail.\n"},
    /* 61 */ {"< Program Instructions and Techniques >",
              "\tThis section gives you the definitions of the content, describes both windows and their command "
              "buttons, tells you how to operate the interface and explains the techniques of creating content. "
              "It is programmatic instruction; for directions on creating effective content, turn to "
              "“Suggestions for Quality Dialogues”.\n"},
    /* 62 */ {"\tDefinitions",
              "\tKnowing the terms of the interface and of the content helps you understand what the program is "
              "and what it does. Every term belongs to one psychological system, so that, as you come to know "
              "the terms, the program becomes an extension of your own intuition.\n"},
    /* 63 */ {"\t\tCorvane Definitions",
              "\tCorvane — the name of the maker, Corvane Technology: a word the author coined, which had no "
              "meaning until he gave it one.\n"
              "\tCorvane Ismerel — the program for “psychological self-reflection” that helps you create personal "
              "ideas for self-empowerment.\n"
              "\tCorvane Ismerel Tessivar — the software technology that creates personal messages from the "
              "Veyrolith, the author’s system of thought.\n"
              "\tCorvane Dialogue — a set of entries and responses that you create in a written conversation with "
              "the Ismerel.\n"
              "\tCorvane Knowledge — the philosophy of self-empowerment translated from the Veyrolith for use in "
              "daily life.\n"
              "\tVeyrolith — the author’s system of transcendent thought, drawn from his exploration of other "
              "realities of consciousness.\n"},
    /* 64 */ {"\t\tIsmerel Message Definitions",
              "\tInspiration — a philosophic message that offers an inspirational theme for your Dialogue: an "
              "idea around which you can explore your behavior and circumstances.\n"
              "\tSuggestion — a philosophic message that suggests a particular self-empowering way of interacting "
              "with the program.\n"
              "\tDirection — an instruction, shown in the Response box, to enter your text in a particular manner "
              "or to correct an error in the way you typed it.\n"
              "\tResponse — the direct or indirect Ismerel response to a valid entry: an idea that evokes "
              "thoughts and feelings about a personal subject.\n"},
    /* 65 */ {"\t\tConversation Definitions",
              "\tConversation — the continuous cycle of text entry and response that you carry on with the "
              "Corvane Ismerel in the Write window.\n"
              "\tEntry-Response Pair — an entry and its Ismerel response: the result of one cycle of "
              "conversation.\n"
              "\tComment — a short entry of one paragraph without an Ismerel response: a note of your own that "
              "you add to the conversation.\n"
              "\tDialogue — the collection of entry-response pairs and comments: a document of your conversation "
              "that you can print and save.\n"},
    /* 66 */ {"\t\tMethod Definitions",
              "\tConverse — ask questions and make statements to receive varied Ismerel responses that focus, "
              "stimulate and change your thoughts and feelings.\n"
              "\tSuppose — ask a question, then enter the answers you suppose might fit it; the Ismerel usually "
              "selects one of them and shows why it matters.\n"
              "\tComment — enter text that comments on your thoughts and feelings during the conversation, "
              "without an Ismerel response.\n"},
    /* 67 */ {"\tWrite Window",
              "\tThe Write window is the main interactive window, where you create your Dialogues; closing it "
              "ends the program. A Dialogue left unfinished when you close the program is kept by itself, "
              "except in Guest Mode, to be continued when you next open it.\n"
              "\tRest the mouse pointer over the Instruction box to see the F-keys that can stand in for some "
              "mouse clicks.\n"},
    /* 68 */ {"\t\tWrite Window Command Components",
              "\tThe command components of the Write window, from top to bottom:\n"
              "\t\tTitle Bar — the top of the window, whose caption names the current method or mode, such as "
              "“Conversation”.\n"
              "\t\tUpper command menu — large buttons: ‘Converse’, ‘Suppose’ and ‘Comment’ activate those methods; "
              "‘Retrieve’, ‘Know’ and ‘Help’ reach your saved Dialogues, the Knowledge and the help.\n"
              "\t\tLower command menu — small buttons that control the interaction of the method you selected.\n"
              "\t\tInstruction box — the narrow box at the bottom. It shows the current instruction in black, or in "
              "a warning color while your entry needs attention; with the mouse pointer over a button, it shows "
              "that command’s definition in blue.\n"},
};
// std::size, declared in the included <iterator>, counts the elements of kEntries at compile time.
// The build fails unless that count equals 69, the value the bounds give. This catches an entry
// added or removed without kLast being updated. It does not catch entries that are reordered or
// misnumbered in their index comments, since only the count is compared.
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

// Fills only the HelpLibrary member of the LibraryState passed by non-const reference, as far as
// this body shows. It does so with two calls in a fixed order: BeginLibrary first, then
// StoreEntries. The same HelpTextWidth is given to both calls. kEntries and kFirst come from this
// file's anonymous namespace, so this function is the only way the table leaves the file.
void LoadHelpLibrary1(LibraryState& libraries)
{
    // Called on the help library before any entries are stored, with HelpTextWidth and the literal
    // 174. That literal is written directly rather than computed from kFirst, kLast or the size of
    // kEntries. Changing the number of entries in this table therefore leaves it untouched.
    BeginLibrary(libraries.HelpLibrary, 174, HelpTextWidth);
    // Passes the whole table together with kFirst, the number its first element carries in its
    // index comment. Each element is thus matched with the entry numbers 0 to 68 that the header
    // comment names. The width argument is the same HelpTextWidth given to BeginLibrary one line
    // above.
    StoreEntries(libraries.HelpLibrary, HelpTextWidth, kFirst, kEntries);
}

}  // namespace kvr

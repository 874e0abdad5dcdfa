#include "libraries/library_fill.h"

#include <iterator>

namespace kvr {

namespace {

// Information Library entries 0 to 68: each entry's heading and text, in entry order.
// The texts are not written yet; an empty text is stored as a slot of blanks.
constexpr int kFirst = 0;
constexpr int kLast = 68;

constexpr LibraryEntry kEntries[] = {
    /* 0 */ {"< Introduction for the New User >", ""},
    /* 1 */ {"\tWelcome to the Corvane Ismerel!", ""},
    /* 2 */ {"\t\tBefore You Begin", ""},
    /* 3 */ {"\t\tWhen You Begin", ""},
    /* 4 */ {"\tPreparing to Use the Corvane Ismerel", ""},
    /* 5 */ {"\t\tYour Willingness to Explore", ""},
    /* 6 */ {"\t\tThe Benefit of Experience", ""},
    /* 7 */ {"\t\tBased on New Ideas", ""},
    /* 8 */ {"\t\tYou Above All Idea", ""},
    /* 9 */ {"\t\tThe Story of You", ""},
    /* 10 */ {"\t\tMirror of Your Inner Self", ""},
    /* 11 */ {"\t\tPersonal and Universal Ideas", ""},
    /* 12 */ {"\t\tWhat Everyone Knows", ""},
    /* 13 */ {"< Immediate Help >", ""},
    /* 14 */ {"\tAccessing Help", ""},
    /* 15 */ {"\tNon-Obvious Functions", ""},
    /* 16 */ {"< Program Contents and Functions >", ""},
    /* 17 */ {"\tContent Overview", ""},
    /* 18 */ {"\t\tOpening the Corvane Libraries", ""},
    /* 19 */ {"\t\tSearch for Help", ""},
    /* 20 */ {"\t\tAccessing Information and Knowledge", ""},
    /* 21 */ {"\t\tAdjusting the Read Window Display", ""},
    /* 22 */ {"\t\tCorvane Libraries Content", ""},
    /* 23 */ {"\t\tInformation Library Content", ""},
    /* 24 */ {"\t\tKnowledge Library Content", ""},
    /* 25 */ {"\t\tAdvanced Knowledge Library Content", ""},
    /* 26 */ {"\t\tUser’s Manual", ""},
    /* 27 */ {"\tProgram Interface", ""},
    /* 28 */ {"\t\tWindow Definitions", ""},
    /* 29 */ {"\t\tLibrary Definitions", ""},
    /* 30 */ {"\t\tWrite Window", ""},
    /* 31 */ {"\t\tRead Window", ""},
    /* 32 */ {"\t\tWrite and Read Window Display", ""},
    /* 33 */ {"\t\tWrite and Read Font Size", ""},
    /* 34 */ {"\t\tUtilities Window", ""},
    /* 35 */ {"\t\tLibrary Options Window", ""},
    /* 36 */ {"\t\tDisplay Size Window", ""},
    /* 37 */ {"\t\tBackground Window", ""},
    /* 38 */ {"\tProgram Utilities", ""},
    /* 39 */ {"\t\tChanging Program Window Size", ""},
    /* 40 */ {"\t\tChanging Dialogue Save Options", ""},
    /* 41 */ {"\t\tChanging Guest Mode", ""},
    /* 42 */ {"\t\tChanging Font Size", ""},
    /* 43 */ {"\t\tUninstalling the Program", ""},
    /* 44 */ {"\tProgram Interaction", ""},
    /* 45 */ {"\t\tOverview", ""},
    /* 46 */ {"\t\tClicking Menu Buttons", ""},
    /* 47 */ {"\t\tClicking Inside Text Boxes", ""},
    /* 48 */ {"\t\tRight-clicking Help", ""},
    /* 49 */ {"\t\tRight-clicking Know", ""},
    /* 50 */ {"\t\tRight-clicking Retrieve", ""},
    /* 51 */ {"\t\tRight-clicking Text", ""},
    /* 52 */ {"\t\tPressing Enter to Advance", ""},
    /* 53 */ {"\t\tInvalid Mouse and Keyboard Actions", ""},
    /* 54 */ {"\t\tF-key Alternatives for the Mouse", ""},
    /* 55 */ {"\tTechnical Issues", ""},
    /* 56 */ {"\t\tReviewing the User’s Manual", ""},
    /* 57 */ {"\t\tAccessing the Program Version", ""},
    /* 58 */ {"\t\tPrinter Requirements", ""},
    /* 59 */ {"\t\tDifficulties with Printing", ""},
    /* 60 */ {"\t\tRemoving the Program from your Computer", ""},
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
              "\tCorvane — The name of the maker, Corvane Technology: a word the author coined, which had no "
              "meaning until he gave it one.\n"
              "\tCorvane Ismerel — The program for “psychological self-reflection” that helps you create personal "
              "ideas for self-empowerment.\n"
              "\tCorvane Ismerel Tessivar — The software technology that creates personal messages from the "
              "Veyrolith, the author’s system of thought.\n"
              "\tCorvane Dialogue — A set of entries and responses that you create in a written conversation with "
              "the Ismerel.\n"
              "\tCorvane Knowledge — The philosophy of self-empowerment translated from the Veyrolith for use in "
              "daily life.\n"
              "\tVeyrolith — The author’s system of transcendent thought, drawn from his exploration of other "
              "realities of consciousness.\n"},
    /* 64 */ {"\t\tIsmerel Message Definitions",
              "\tInspiration — A philosophic message that offers an inspirational theme for your Dialogue: an "
              "idea around which you can explore your behavior and circumstances.\n"
              "\tSuggestion — A philosophic message that suggests a particular self-empowering way of interacting "
              "with the program.\n"
              "\tDirection — An instruction, shown in the Response box, to enter your text in a particular manner "
              "or to correct an error in the way you typed it.\n"
              "\tResponse — The direct or indirect Ismerel response to a valid entry: an idea that evokes "
              "thoughts and feelings about a personal subject.\n"},
    /* 65 */ {"\t\tConversation Definitions",
              "\tConversation — The continuous cycle of text entry and response that you carry on with the "
              "Corvane Ismerel in the Write window.\n"
              "\tEntry-Response Pair — An entry and its Ismerel response: the result of one cycle of "
              "conversation.\n"
              "\tComment — A short entry of one paragraph without an Ismerel response: a note of your own that "
              "you add to the conversation.\n"
              "\tDialogue — The collection of entry-response pairs and comments: a document of your conversation "
              "that you can print and save.\n"},
    /* 66 */ {"\t\tMethod Definitions",
              "\tConverse — Ask questions and make statements to receive varied Ismerel responses that focus, "
              "stimulate and change your thoughts and feelings.\n"
              "\tSuppose — Ask a question, then enter the answers you suppose might fit it; the Ismerel usually "
              "selects one of them and shows why it matters.\n"
              "\tComment — Enter text that comments on your thoughts and feelings during the conversation, "
              "without an Ismerel response.\n"},
    /* 67 */ {"\tWrite Window",
              "\tThe Write window is the main interactive window, where you create your Dialogues; closing it "
              "ends the program. A Dialogue left unfinished when you close the program is kept by itself, "
              "except in Guest Mode, to be continued when you next open it.\n"
              "\tRest the mouse pointer over the Instruction box to see the F-keys that can stand in for some "
              "mouse clicks.\n"},
    /* 68 */ {"\t\tWrite Window Command Components",
              "\tThe command components of the Write window, from top to bottom:\n"
              "\t\tTitle Bar — The top of the window, whose caption names the current method or mode, such as "
              "“Conversation”.\n"
              "\t\tUpper command menu — Large buttons: ‘Converse’, ‘Suppose’ and ‘Comment’ activate those methods; "
              "‘Retrieve’, ‘Know’ and ‘Help’ reach your saved Dialogues, the Knowledge and the help.\n"
              "\t\tLower command menu — Small buttons that control the interaction of the method you selected.\n"
              "\t\tInstruction box — The narrow box at the bottom. It shows the current instruction in black, or in "
              "a warning color while your entry needs attention; with the mouse pointer over a button, it shows "
              "that command’s definition in blue.\n"},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadHelpLibrary1()
{
    BeginLibrary(Libraries.HelpLibrary, 174, HelpTextWidth);
    StoreEntries(Libraries.HelpLibrary, HelpTextWidth, kFirst, kEntries);
}

}  // namespace kvr

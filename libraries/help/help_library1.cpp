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
    /* 61 */ {"< Program Instructions and Techniques >", ""},
    /* 62 */ {"\tDefinitions", ""},
    /* 63 */ {"\t\tCorvane Definitions", ""},
    /* 64 */ {"\t\tIsmerel Message Definitions", ""},
    /* 65 */ {"\t\tConversation Definitions", ""},
    /* 66 */ {"\t\tMethod Definitions", ""},
    /* 67 */ {"\tWrite Window", ""},
    /* 68 */ {"\t\tWrite Window Command Components", ""},
};
static_assert(std::size(kEntries) == kLast - kFirst + 1);

}  // namespace

void LoadHelpLibrary1()
{
    BeginLibrary(Libraries.HelpLibrary, 174, HelpTextWidth);
    StoreEntries(Libraries.HelpLibrary, HelpTextWidth, kFirst, kEntries);
}

}  // namespace kvr

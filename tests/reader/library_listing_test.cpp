// A start whose listing of the Dialogue Library fails: the box is shown
// once, and then the Write window's status and the Read window tell the
// Dialogues the Library holds, never "no Dialogues" while it holds some.
#include "core/folders/install_layout.h"
#include "platform/base/files.h"
#include "tests/reader/read_fixture.h"
#include "tests/support/tree_snapshot.h"
#include "tests/support/unlistable_library.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

using LibraryListing = ReadWindowTest;

// Thirty-one Dialogues of March 1 with the default limits of 30 Dialogues
// and 21 days, the oldest one's text missing. The file limit deletes the
// oldest one's Inspiration and fails on its text: the thirty left are told
// and listed, byte for byte as they were. A folder that cannot be read
// once the program runs is told as not listed, and nothing in it is
// deleted.
TEST_F(LibraryListing, AfterAFailedListingTheDialoguesHeldAreTold)
{
    std::vector<std::string> names;  // the oldest first
    for (int k = 0; k <= 30; ++k)
        names.push_back(MakeDialogueName({2026, 3, 1, 8, k, 0}));
    auto inspiration = [](int k) { return "\tInspiration " + std::to_string(k) + "."; };
    auto dialogue = [](int k) { return "\r\n\r\n\tDialogue " + std::to_string(k) + "."; };
    std::vector<std::string> thirtyRows;  // the latest first
    for (int k = 30; k >= 1; --k)
        thirtyRows.push_back("26-03-01 -- Inspiration " + std::to_string(k) + ".");
    const std::string limits = " The Library is set to save 30 Dialogues and delete those older than 21 days.";

    struct Case {
        const char* what;
        bool unreadable;  // "isp/" cannot be read once the Write window loads
        std::string box;
        std::string status;
        bool oldestInspirationKept;
        std::string readTitle;
        std::vector<std::string> rows;
        std::string readText;        // how the Read window's text begins
        std::size_t boxesOnOpening;  // its own listing's
    };
    const Case cases[] = {
        {"the oldest Dialogue's text missing", false, "Error 53 Dialogue Library File Names",
         "You have 30 Dialogues saved in the Library. You created the latest one on Sunday, 8:30 am, March 1, 2026. "
         "Your earliest Dialogue will be automatically deleted in 12 days." +
             limits,
         false, "Corvane Dialogue Library -- 30/30 Saved/Max -- Latest, Mar 1 -- Earliest, Mar 1 -- 9/21 Days Old/Max",
         thirtyRows, "Dialogue Library\r\n\tDialogues are listed latest-to-earliest", 0},
        {"the folder cannot be read",
         true,
         "Error 70 Dialogue Library File Names",
         "The Dialogue Library could not be listed, so the number of Dialogues saved in it is not known." + limits,
         true,
         "Corvane Dialogue Library -- Not Listed",
         {},
         "Dialogue Library\r\n\tThe Dialogue Library could not be listed, so the Dialogues saved in it cannot be "
         "shown.",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        ForgetKeptDialogue();
        for (const std::string& folder : {InstallLayout::Isp, InstallLayout::Dlg}) {
            fs::remove_all(Install(folder));
            fs::create_directories(Install(folder));
        }
        for (int k = 0; k <= 30; ++k)
            SaveDialogue(names[k], inspiration(k), dialogue(k));
        fs::remove(Install(InstallLayout::Dlg + "/" + names[0]));
        std::optional<UnlistableLibrary> unlistable;
        if (c.unreadable)
            unlistable.emplace([](int) { return WriteWindowInstance() != nullptr; });
        const std::size_t before = boxes.Boxes().size();

        Load();
        ASSERT_EQ(boxes.Boxes().size(), before + 1);
        EXPECT_EQ(boxes.Boxes().back().Title, c.box);
        EXPECT_EQ(Text("txtSaved"), Exchange.CurSuggestion + "\r\n\r\nDialogue Library Status\r\n\t" + c.status);

        OpenFrom("cmdRetrieve");
        EXPECT_EQ(boxes.Boxes().size(), before + 1 + c.boxesOnOpening);
        EXPECT_EQ(Reader().Title(), c.readTitle);
        EXPECT_EQ(Reader().Rows(), c.rows);
        EXPECT_EQ(Reader().Shown("txtSpin").rfind(c.readText, 0), 0u) << Reader().Shown("txtSpin");
        unlistable.reset();

        for (int k = 1; k <= 30; ++k) {
            EXPECT_EQ(ReadFile(Install(InstallLayout::Isp + "/" + names[k])), inspiration(k)) << names[k];
            EXPECT_EQ(ReadFile(Install(InstallLayout::Dlg + "/" + names[k])), dialogue(k)) << names[k];
        }
        EXPECT_EQ(fs::exists(Install(InstallLayout::Isp + "/" + names[0])), c.oldestInspirationKept);
    }
}

// The Library listed at start cannot be listed when the Read window opens it,
// then can again, then cannot: each time the Read window and the Write
// window's status go by the last listing. One that failed shows no Dialogue
// an earlier listing found, and one that completes is told at once, without
// a click on the Dialogue box. Nothing is deleted.
TEST_F(LibraryListing, TheReadWindowAndTheStatusFollowEveryListing)
{
    SaveThree();
    auto library = [&] {
        return std::vector<TreeSnapshot>{SnapshotTree(Install(InstallLayout::Isp)),
                                         SnapshotTree(Install(InstallLayout::Dlg))};
    };
    const std::vector<TreeSnapshot> files = library();
    const std::string limits = " The Library is set to save 30 Dialogues and delete those older than 21 days.";
    const std::string listed = "You have 3 Dialogues saved in the Library. You created the latest one on Sunday, 8:45 "
                               "pm, March 8, 2026. Your earliest Dialogue will be automatically deleted in 12 days." +
                               limits;
    const std::string unlisted =
        "The Dialogue Library could not be listed, so the number of Dialogues saved in it is not known." + limits;
    const std::vector<std::string> threeRows = {"26-03-08 -- The third Inspiration.",
                                                "26-03-05 -- The second Inspiration.",
                                                "26-03-01 -- The first Inspiration."};
    auto status = [&] { return Text("txtSaved").substr(Exchange.CurSuggestion.size()); };
    auto said = [](const std::string& sentence) { return "\r\n\r\nDialogue Library Status\r\n\t" + sentence; };

    {
        // Once the Write window loads (the start's recovery goes first).
        UnlistableLibrary unlistable([](int) { return WriteWindowInstance() != nullptr; });
        Load();
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(status(), said(unlisted));

    struct Opening {
        bool unlistable;
        std::string title;
        std::vector<std::string> rows;
        std::string text;  // how the Text box begins
        std::string next;  // the Next and Search panels as seen
        std::string search;
        std::string note;
        std::string status;
    };
    const Opening openings[] = {
        {false, "Corvane Dialogue Library -- 3/30 Saved/Max -- Latest, Mar 8 -- Earliest, Mar 1 -- 9/21 Days Old/Max",
         threeRows, "Dialogue Library\r\n\tDialogues are listed latest-to-earliest", "Latest", "Search",
         "Select a Dialogue. It will be displayed in the currently-set window mode.", listed},
        {true,
         "Corvane Dialogue Library -- Not Listed",
         {},
         "Dialogue Library\r\n\tThe Dialogue Library could not be listed, so the Dialogues saved in it cannot be "
         "shown.",
         "(Latest)",
         "(Search)",
         "The Dialogue Library could not be listed.",
         unlisted},
        {false, "Corvane Dialogue Library -- 3/30 Saved/Max -- Latest, Mar 8 -- Earliest, Mar 1 -- 9/21 Days Old/Max",
         threeRows, "Dialogue Library\r\n\tDialogues are listed latest-to-earliest", "Latest", "Search",
         "Select a Dialogue. It will be displayed in the currently-set window mode.", listed},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.title);
        const std::size_t before = boxes.Boxes().size();
        {
            std::optional<UnlistableLibrary> unlistable;
            if (o.unlistable)
                unlistable.emplace();
            OpenFrom("cmdRetrieve");
        }
        ASSERT_EQ(boxes.Boxes().size(), before + (o.unlistable ? 1 : 0));
        EXPECT_EQ(Reader().Title(), o.title);
        EXPECT_EQ(Reader().Rows(), o.rows);
        EXPECT_EQ(Reader().Shown("txtSpin").rfind(o.text, 0), 0u) << Reader().Shown("txtSpin");
        EXPECT_EQ(Reader().Seen("cmdNext"), o.next);
        EXPECT_EQ(Reader().Seen("cmdSearch"), o.search);
        EXPECT_EQ(Reader().Shown("txtNote"), o.note);
        EXPECT_EQ(status(), said(o.status));
        Reader().CloseBox();
        EXPECT_EQ(status(), said(o.status));
    }
    EXPECT_EQ(library(), files);
}

}  // namespace
}  // namespace kvr::test

// The lower command panels: their captions and states through a Dialogue,
// the full view with its page estimate, File through the text editor and
// Print through the printer.
#include "core/dialogue_library/dialogue_library.h"
#include "core/folders/install_layout.h"
#include "core/reader_coupling.h"
#include "engine/exchange.h"
#include "platform/base/cp1252.h"
#include "platform/base/msgbox.h"
#include "platform/qt/app.h"
#include "platform/qt/printer.h"
#include "tests/support/run_tool.h"
#include "tests/write/write_fixture.h"

#include <cstdlib>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

class Commands : public WriteWindowTest {
protected:
    // The six lower panels, left to right, as the user sees them.
    std::vector<std::string> Lower()
    {
        std::vector<std::string> seen;
        for (const char* name : {"cmdClear", "cmdRemove", "cmdSave", "cmdDisplay", "cmdPrint", "cmdNew"})
            seen.push_back(Showing(name));
        return seen;
    }
};

TEST_F(Commands, LowerPanelStatesAfterEachCommand)
{
    Load();
    using Row = std::vector<std::string>;
    struct Step {
        const char* what;
        std::function<void()> run;
        Row panels;
    };
    const Step steps[] = {
        {"New Dialogue", [] {}, {"", "", "", "", "", ""}},
        {"Converse",
         [&] { D().Click("cmdConverse"); },
         {"(Rewrite)", "(Edit)", "(Save)", "(Display)", "(Print)", "Cancel"}},
        {"typing",
         [&] { D().Type("why am I afraid"); },
         {"Rewrite", "(Edit)", "(Save)", "(Display)", "(Print)", "Cancel"}},
        {"answered directly",
         [&] {
             SetChanceOutcome(true);
             D().Type(" of the dark?\n");
         },
         {"(Rewrite)", "Remove", "(Save)", "Display", "(Print)", "Finish"}},
        {"removed", [&] { D().Click("cmdRemove"); }, {"(Rewrite)", "Keep", "(Save)", "(Display)", "(Print)", "Cancel"}},
        {"kept", [&] { D().Click("cmdRemove"); }, {"(Rewrite)", "Remove", "(Save)", "Display", "(Print)", "Finish"}},
        {"full view",
         [&] { D().Click("cmdDisplay"); },
         {"(Rewrite)", "(Remove)", "(Save)", "Write", "(Print)", "(Finish)"}},
        {"full view closed",
         [&] { D().Click("cmdDisplay"); },
         {"(Rewrite)", "Remove", "(Save)", "Display", "(Print)", "Finish"}},
        {"Comment", [&] { D().Click("cmdNotate"); }, {"(Rewrite)", "(Edit)", "(Save)", "Display", "(Print)", "Cancel"}},
        {"Comment cancelled",
         [&] { D().Click("cmdNew"); },
         {"(Rewrite)", "(Edit)", "(Save)", "Display", "(Print)", "Finish"}},
        {"Supposition, two ideas",
         [&] {
             ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
             Idea("fear");
             Idea("shame");
         },
         {"(Rewrite)", "(Edit)", "(Save)", "Display", "(Print)", "Select"}},
        {"Select, the chosen idea",
         [&] { D().Click("cmdNew"); },
         {"(Rewrite)", "Remove", "(Save)", "Display", "(Print)", "Finish"}},
        {"Finish", [&] { D().Click("cmdNew"); }, {"(Rewrite)", "Continue", "Save", "File", "Print", "New"}},
        {"Continue",
         [&] { D().Click("cmdRemove"); },
         {"(Rewrite)", "(Edit)", "(Save)", "Display", "(Print)", "Finish"}},
        {"Finish again", [&] { D().Click("cmdNew"); }, {"(Rewrite)", "Continue", "Save", "File", "Print", "New"}},
        {"New, not saved",
         [&] {
             D().AnswerBox("Save Finished Dialogue", Mb::YesNoCancel | Mb::Exclamation, Mb::No,
                           [&] { D().Click("cmdNew"); });
         },
         {"", "", "", "", "", ""}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        EXPECT_EQ(Lower(), step.panels);
    }
}

// Four Comments make less than a page, five about one.
TEST_F(Commands, FullViewPageEstimateAtFourAndFiveComments)
{
    Load();
    const std::string restore = "Click 'Write' or the Dialogue text to restore the display to the interactive mode.";
    const std::string comments[] = {"I am tired of waiting.", "The house is quiet tonight.", "My sister called me.",
                                    "I want to rest.", "Tomorrow may be kinder."};
    int n = 0;
    for (const std::string& comment : comments) {
        D().Click("cmdNotate");
        Enter(comment);
        ++n;
        ASSERT_EQ(S().CycleCount, n);
        if (n < 4)
            continue;
        const std::string before = Text("txtNote");
        D().Click("cmdDisplay");
        EXPECT_TRUE(S().FullView);
        EXPECT_EQ(Text("txtNote"),
                  (n == 4 ? "Your Dialogue is less than 1 page long. " : "Your Dialogue is about 1 page long. ") +
                      restore);
        EXPECT_EQ(Text("txtSaved"),
                  "Inspiration\r\n\r\n" + Exchange.CurInspiration + "\r\n\r\nDialogue" + S().DialogueText);
        // A click on the Dialogue text closes the full view, as Write does.
        D().Click("txtSaved");
        EXPECT_FALSE(S().FullView);
        EXPECT_EQ(Text("cmdDisplay"), "Display");
        EXPECT_EQ(Text("txtNote"), before);
        EXPECT_EQ(Text("txtSaved"), "Dialogue" + S().DialogueText);
        EXPECT_EQ(Caret("txtSaved"), static_cast<int>(Text("txtSaved").size()));
    }
}

// Cancel and Select close the full view before they act; the idea list
// comes back with the focus when Write closes it.
TEST_F(Commands, FullViewGivesWayToCancelAndSelect)
{
    WriteWindow& w = Load();
    D().Click("cmdNotate");
    Enter("I am tired of waiting.");
    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    Idea("fear");
    D().Click("cmdDisplay");
    EXPECT_FALSE(Visible("txtAnalyze"));
    EXPECT_FALSE(Enabled("cmdNew"));
    D().Click("cmdDisplay");
    EXPECT_TRUE(Visible("txtAnalyze"));
    EXPECT_EQ(D().Focused(), Box("txtAnalyze").Widget());
    EXPECT_TRUE(Enabled("cmdNew"));
    EXPECT_EQ(Panel("cmdNew").TextStyle(), TextStyle3D::Normal);

    // Esc runs the Cancel of the New panel, disabled by the full view.
    D().Click("cmdDisplay");
    D().PressKey(Key::Escape);
    EXPECT_FALSE(S().FullView);
    EXPECT_EQ(S().CurMethod, Method::Converse);
    EXPECT_EQ(Text("cmdDisplay"), "Display");
    EXPECT_EQ(Text("txtMirror"), "\t" + Open);  // the Esc typed nothing

    ASSERT_TRUE(OpenIdeaList("why do I avoid my old friends?"));
    Idea("fear");
    Idea("shame");
    D().Click("cmdDisplay");
    w.NewClick();  // Select, as F12 would run it were the panel enabled
    EXPECT_FALSE(S().FullView);
    EXPECT_FALSE(Visible("txtAnalyze"));
    EXPECT_EQ(S().CurMethod, Method::Converse);
    EXPECT_EQ(Text("cmdNew"), "Finish");
}

// File hands the full view to the text editor: a stand-in on PATH keeps
// a copy of the file it is given.
TEST_F(Commands, FileHandsTheShownDialogueToTheTextEditor)
{
    const std::string bin = home.Root() + "/bin", copy = home.Root() + "/seen.txt";
    fs::create_directories(bin);
    WriteFile(bin + "/xdg-open", "#!/bin/sh\ncp -- \"$1\" '" + copy + "'\n");
    fs::permissions(bin + "/xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + path).c_str(), 1);
    SetNowSource([] { return LocalDateTime{2004, 3, 2, 21, 5, 0}; });

    Load();
    D().Click("cmdNotate");
    Enter("I am tired of \u201Cwaiting\u201D \u2013 truly.");
    D().Click("cmdNew");  // Finish
    ASSERT_EQ(Text("cmdDisplay"), "File");
    D().Click("txtResponse");  // another Inspiration, shown with the Dialogue from now on
    const std::string shown = Text("txtSaved");
    const std::string inspiration = Exchange.CurInspiration;
    // The Read window's change of the library does not replace the Dialogue
    // shown, nor what File hands over.
    ReaderCoupling.GenLibStatus();
    EXPECT_EQ(Text("txtSaved"), shown);
    D().Click("cmdDisplay");
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(copy); }, 10000));
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(
        ReadFile(copy),
        "Corvane Ismerel\r\nTuesday, 9:05 PM, March 2, 2004\r\n\r\n\r\nInspiration\r\n\r\n" +
            Cp1252ToUtf8(inspiration) +
            "\r\n\r\nDialogue\r\n\r\n\t\u201CI am tired of \u201Cwaiting\u201D \u2013 truly.\u201D"
            "\r\n\r\n\r\nPsychological Self-Reflection with the Corvane Ismerel Tessivar\r\n\"The Power of Your "
            "Inspiration is in the Worth that You Give It\"\r\nCorvane Technology -- www.corvane.example.com\r\n");
}

// Print sends the Inspiration shown and the Dialogue, without its leading empty
// lines, to the printer, here a PDF file. A click on the Response box of the
// finished Dialogue draws another Inspiration: the full view shows it, and
// Print and Save take it.
TEST_F(Commands, PrintAndSaveTakeTheInspirationTheFullViewShows)
{
    const std::string pdf = home.Root() + "/print.pdf";
    Printer::SetPdfOutput(pdf);
    Load();
    D().Click("cmdNotate");
    Enter("I am tired of waiting for the spring.");
    D().Click("cmdNotate");
    Enter("The house is quiet tonight.");
    D().Click("cmdNew");  // Finish
    ASSERT_TRUE(Enabled("cmdPrint"));
    D().PressKey(Key::PageDown);  // the end of the Dialogue in view
    const std::string before = Exchange.CurInspiration;
    D().Click("txtResponse");
    const std::string shown = Exchange.CurInspiration;
    ASSERT_NE(shown, before);
    EXPECT_EQ(Text("txtSaved"), "Inspiration\r\n\r\n" + shown + "\r\n\r\nDialogue" + S().DialogueText);
    EXPECT_EQ(Caret("txtSaved"), static_cast<int>(Text("txtSaved").size()));  // and stays in view
    D().Click("cmdPrint");
    Printer::SetPdfOutput("");
    EXPECT_TRUE(Enabled("cmdPrint"));
    EXPECT_FALSE(Hourglass());
    EXPECT_TRUE(boxes.Boxes().empty());
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Corvane Dialogue"), std::string::npos) << text;
    EXPECT_NE(text.find(Cp1252ToUtf8(shown.substr(1, 20))), std::string::npos) << text;
    EXPECT_EQ(text.find(Cp1252ToUtf8(before.substr(1, 20))), std::string::npos) << text;
    const std::size_t first = text.find("\u201CI am tired of waiting for the spring.\u201D");
    const std::size_t second = text.find("\u201CThe house is quiet tonight.\u201D");
    ASSERT_NE(first, std::string::npos) << text;
    ASSERT_NE(second, std::string::npos) << text;
    EXPECT_LT(first, second);

    D().Click("cmdSave");
    ASSERT_EQ(DialogueLibrary.DialogueCount, 1);
    EXPECT_EQ(ReadFile(Install(InstallLayout::Isp + "/" + DialogueLibrary.DialogueName[1])), shown);
}

}  // namespace
}  // namespace kvr::test

// What the Read window shows: the panels of each view state, the Dialogue
// Library's index and its Dialogues stepped through latest first, and the
// built-in libraries' two indexes and their entries.
#include "core/folders/install_layout.h"
#include "libraries/libraries.h"
#include "platform/base/errors.h"
#include "platform/qt/printer.h"
#include "tests/reader/read_fixture.h"
#include "tests/support/bound_by_permissions.h"
#include "tests/support/run_tool.h"

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <sys/stat.h>

namespace kvr::test {
namespace {

namespace fs = std::filesystem;

constexpr Rgb Grey{224, 224, 224};
constexpr Rgb Cream{255, 255, 224};
constexpr Rgb HintBlue{0, 0, 128};

class ReadViews : public ReadWindowTest {
protected:
    // The nine command panels as the user sees them, upper menu first.
    std::vector<std::string> Panels()
    {
        std::vector<std::string> seen;
        for (const char* panel : {"cmdPrint", "cmdFile", "cmdSearch", "cmdExitM", "cmdWindow", "cmdPrior", "cmdSelect",
                                  "cmdNext", "cmdDelete"})
            seen.push_back(Reader().Seen(panel));
        return seen;
    }
    // Thirty Dialogues, three a day from March 1: Dialogue k (the k-th
    // saved) has the Inspiration "Inspiration number k".
    void SaveThirty()
    {
        for (int k = 1; k <= 30; ++k) {
            const int day = 1 + (k - 1) / 3, hour = 8 + (k - 1) % 3;
            char name[16];
            std::snprintf(name, sizeof name, "7603%02d%02d.000", day, hour);
            SaveDialogue(name, "\tInspiration number " + std::to_string(k), "\r\n\r\n\tText.");
        }
    }
};

// Each view state sets the Index panel, the command panels and the
// instruction line for the library shown, in place of a help line on show.
TEST_F(ReadViews, ViewStatesSetThePanelsOfEachLibrary)
{
    SaveThree();
    Load();
    const std::string dialogueIndex = "Select a Dialogue. It will be displayed in the currently-set window mode.";
    const std::string sectionIndex = "Select a Section to display its contents. Or click 'Index 1' to expand the "
                                     "list of Topics, then select a Topic.";
    // The library's panel in the Write window, the clicks that lead to the
    // view, then the click that shows it.
    struct Case {
        const char* what;
        const char* library;
        std::vector<std::string> before;
        std::string click;
        std::vector<std::string> panels;
        std::string note;
    };
    // clang-format off
    const Case cases[] = {
        {"Dialogue index", "cmdRetrieve", {"cmdNext"}, "cmdSelect",
         {"(Print)", "(File)", "Search", "(Mark Exit)", "Window", "(<< Later)", "(< Index >)", "Latest",
          "(Delete)"},
         dialogueIndex},
        {"Dialogue shown", "cmdRetrieve", {"cmdNext"}, "cmdNext",
         {"Print", "File", "Search", "Mark Exit", "Window", "<< Later", "< Index >", "Earlier >>", "Delete"},
         "Step into the Dialogues by clicking 'Later, Earlier' or by pressing the 'Up, Down' arrow or page key. "
         "Click 'Index' to reset the list."},
        {"earliest Dialogue shown", "cmdRetrieve", {"cmdNext", "cmdNext"}, "cmdNext",
         {"Print", "File", "Search", "Mark Exit", "Window", "<< Later", "< Index >", "(Earlier >>)", "Delete"},
         "Step into the Dialogues by clicking 'Later, Earlier' or by pressing the 'Up, Down' arrow or page key. "
         "Click 'Index' to reset the list."},
        {"search of all Dialogues", "cmdRetrieve", {}, "cmdSearch",
         {"(Print)", "(File)", "Enter >>", "(Mark Exit)", "Window", "(<< Later)", "Cancel", "(Earlier >>)",
          "(Delete)"},
         "Search all Dialogues. Enter the text, then click 'Go' or press 'Enter'. Click 'Cancel' to exit the "
         "search."},
        {"search of one Dialogue", "cmdRetrieve", {"cmdNext", "cmdNext"}, "cmdSearch",
         {"(Print)", "(File)", "Enter >>", "(Mark Exit)", "Window", "(<< Later)", "Cancel", "(Earlier >>)",
          "(Delete)"},
         "Search this Dialogue only. Enter the text, then click 'Go' or press 'Enter'. Click 'Cancel' to exit the "
         "search."},
        {"Index-1", "cmdHelp", {"cmdNext"}, "cmdSelect",
         {"(Merge)", "(File)", "Search", "(Mark Exit)", "Window", "(<< Prior)", "< Index 1 >", "First",
          "(Delete)"},
         sectionIndex},
        {"Index-2", "cmdHelp", {}, "cmdSelect",
         {"(Merge)", "(File)", "Search", "(Mark Exit)", "Window", "(<< Prior)", "< Index 2 >", "First",
          "(Delete)"},
         "Select a Topic. Or click 'Index 2' to collapse the list, then select a Section. Click 'Window' to show or "
         "remove the instructions."},
        {"entry shown", "cmdHelp", {"cmdNext"}, "cmdNext",
         {"(Merge)", "(File)", "Search", "Mark Exit", "Window", "<< Prior", "< Index >", "Next >>", "(Delete)"},
         "Step into Topics by clicking 'Prior, Next' or by pressing the 'Up, Down' arrow or page key. Click 'Index' "
         "or press 'Enter' to reset the list."},
        {"merged section", "cmdHelp", {"cmdNext"}, "cmdPrint",
         {"(Merge)", "(File)", "Search", "Mark Exit", "Window", "(<< Prior)", "< Index >", "(Next >>)", "(Delete)"},
         "Click 'Window' or the text to split the window and show the index. Click 'Index' to clear the window and "
         "reset the list."},
        {"library search", "cmdHelp", {"cmdNext"}, "cmdSearch",
         {"(Merge)", "(File)", "Enter >>", "(Mark Exit)", "Window", "(<< Prior)", "Cancel", "(Next >>)",
          "(Delete)"},
         "Enter the text, then click 'Go' or press 'Enter'. Click 'Cancel' to exit the search."},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenFrom(c.library);
        for (const std::string& panel : c.before)
            Reader().Click(panel);
        const std::string hint = Hint("cmdWindow");
        ASSERT_EQ(RPanel("txtNote").ForeColor(), HintBlue);
        Reader().Click(c.click);
        EXPECT_EQ(Panels(), c.panels);
        EXPECT_EQ(Reader().Shown("txtNote"), c.note) << "the help line was " << hint;
        EXPECT_EQ(RPanel("txtNote").ForeColor(), Rgb{});
        Reader().CloseBox();
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The index lists the Dialogues latest first; Latest opens the latest, and
// Earlier and Later step through them with the Title Bar's number falling
// from the count to 1. The Index panel brings the index back.
TEST_F(ReadViews, DialoguesAreSteppedThroughLatestFirst)
{
    SaveThree();
    Load();
    OpenFrom("cmdRetrieve");
    EXPECT_EQ(Reader().Title(),
              "Corvane Dialogue Library -- 3/30 Saved/Max -- Latest, Mar 8 -- Earliest, Mar 1 -- 9/21 Days Old/Max");
    EXPECT_EQ(Reader().Rows(),
              (std::vector<std::string>{"26-03-08 -- The third Inspiration.", "26-03-05 -- The second Inspiration.",
                                        "26-03-01 -- The first Inspiration."}));
    EXPECT_EQ(Reader().Shown("txtSpin").rfind("Dialogue Library\r\n\tDialogues are listed latest-to-earliest", 0), 0u);
    EXPECT_NE(Reader().Shown("txtSpin").find("or click \x91Latest\x92."), std::string::npos);

    struct Step {
        const char* panel;
        int row;
        std::string title, text;
        std::string later, earlier;
    };
    const Step steps[] = {
        {"cmdNext", 0, "Corvane Dialogue -- 3/3 -- Sunday, 8:45 pm, March 8, 2026 -- 2/21 Days Old/Max",
         "Sunday, 8:45 pm, March 8, 2026\r\n\r\nInspiration\r\n\r\n\tThe third Inspiration.\r\n\r\nDialogue"
         "\r\n\r\n\tThird.",
         "(<< Later)", "Earlier >>"},
        {"cmdNext", 1, "Corvane Dialogue -- 2/3 -- Thursday, 2:30 pm, March 5, 2026 -- 5/21 Days Old/Max",
         "Thursday, 2:30 pm, March 5, 2026\r\n\r\nInspiration\r\n\r\n\tThe second Inspiration.\r\n\r\nDialogue"
         "\r\n\r\n\tSecond.",
         "<< Later", "Earlier >>"},
        {"cmdNext", 2, "Corvane Dialogue -- 1/3 -- Sunday, 9:15 am, March 1, 2026 -- 9/21 Days Old/Max",
         "Sunday, 9:15 am, March 1, 2026\r\n\r\nInspiration\r\n\r\n\tThe first Inspiration.\r\n\r\nDialogue"
         "\r\n\r\n\tFirst.",
         "<< Later", "(Earlier >>)"},
        {"cmdPrior", 1, "Corvane Dialogue -- 2/3 -- Thursday, 2:30 pm, March 5, 2026 -- 5/21 Days Old/Max",
         "Thursday, 2:30 pm, March 5, 2026\r\n\r\nInspiration\r\n\r\n\tThe second Inspiration.\r\n\r\nDialogue"
         "\r\n\r\n\tSecond.",
         "<< Later", "Earlier >>"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.row);
        Reader().Click(step.panel);
        EXPECT_EQ(Reader().Chosen(), step.row);
        EXPECT_EQ(ReaderMarks.DialogueMark, step.row);
        EXPECT_EQ(Reader().Title(), step.title);
        EXPECT_EQ(Reader().Shown("txtSpin"), step.text);
        EXPECT_EQ(RBox("txtSpin").BackColor(), Cream);
        EXPECT_EQ(Reader().Seen("cmdPrior"), step.later);
        EXPECT_EQ(Reader().Seen("cmdNext"), step.earlier);
        EXPECT_EQ(Reader().Seen("cmdSelect"), "< Index >");
    }
    // A row the user clicks shows its Dialogue alike.
    Reader().ClickRow(0);
    EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue -- 3/3 -- ", 0), 0u);
    EXPECT_FALSE(RS().IndexOnly);

    Reader().Click("cmdSelect");
    EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue Library -- 3/30", 0), 0u);
    EXPECT_EQ(Reader().Chosen(), -1);
    EXPECT_EQ(ReaderMarks.DialogueMark, -1);
    EXPECT_EQ(RBox("txtSpin").BackColor(), Grey);
    EXPECT_EQ(Reader().Seen("cmdNext"), "Latest");
    EXPECT_TRUE(RS().IndexOnly);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// An index or a search list filled afresh starts at its top row, whatever
// the list it replaces was scrolled to; a mark opens it at the marked row.
TEST_F(ReadViews, ListsFilledAfreshStartAtTheirTop)
{
    SaveThirty();
    Load();
    // The Knowledge Library at entry 75, its row fourth from the top.
    auto knowledgeAt75 = [&] {
        OpenFrom("cmdKnow");
        Reader().Click("cmdSelect");  // < Index 1 >
        Reader().ClickRow(75);
        ASSERT_EQ(Reader().TopRow(), 72);
    };
    // The Dialogue Library at Dialogue 6, from the latest down.
    auto dialogueSix = [&] {
        OpenFrom("cmdRetrieve");
        Reader().Click("cmdNext");  // Latest
        for (int step = 0; step < 24; ++step)
            Reader().PressKey(Key::Down);
        ASSERT_EQ(Reader().Title().rfind("Corvane Dialogue -- 6/30 -- ", 0), 0u);
        ASSERT_EQ(Reader().TopRow(), 21);
    };
    struct Case {
        const char* what;
        std::function<void()> scrolled;
        std::function<void()> refill;
        std::string firstRow;
        int top;
    };
    const Case cases[] = {
        {"the Dialogue index after Esc", dialogueSix, [&] { Reader().PressKey(Key::Escape); },
         "26-03-10 -- Inspiration number 30", 0},
        {"the Dialogue search list",
         [&] {
             OpenFrom("cmdRetrieve");
             Reader().ScrollTo(21);
         },
         [&] { Reader().Click("cmdSearch"); }, "26-03-10 -- Inspiration number 30", 0},
        {"the Dialogue index after the Knowledge Library", knowledgeAt75,
         [&] {
             Reader().CloseBox();
             OpenFrom("cmdRetrieve");
         },
         "26-03-10 -- Inspiration number 30", 0},
        {"the Knowledge search list", knowledgeAt75, [&] { Reader().Click("cmdSearch"); },
         "1\t" + Libraries.KnowLibrary.EntryHead[0], 0},
        {"Index-2 after Index-1", knowledgeAt75,
         [&] {
             Reader().Click("cmdSelect");  // < Index >: Index-1
             Reader().Click("cmdSelect");  // < Index 1 >: Index-2
         },
         "1\t" + Libraries.KnowLibrary.EntryHead[0], 0},
        {"the Knowledge Library at its mark after the Dialogue Library", dialogueSix,
         [&] {
             Reader().CloseBox();
             knowledgeAt75();
             Reader().Click("cmdExitM");
             dialogueSix();
             Reader().CloseBox();
             OpenFrom("cmdKnow");
         },
         "1\t" + Libraries.KnowLibrary.EntryHead[0], 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.scrolled();
        c.refill();
        EXPECT_EQ(Reader().Row(0), c.firstRow);
        EXPECT_EQ(Reader().TopRow(), c.top);
        Reader().CloseBox();
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Only Dialogue names are listed, every character checked: a pair whose
// name ends in another character than a digit is not the program's: it is
// not listed, and the listing leaves its files alone.
TEST_F(ReadViews, AFileWhoseNameIsNotADialogueNameIsLeftAlone)
{
    SaveThree();
    SaveDialogue("76030920.45x", "\tNot a Dialogue.", "\r\n\r\n\tStray.");
    Load();
    OpenFrom("cmdRetrieve");
    EXPECT_EQ(Reader().RowCount(), 3);
    EXPECT_EQ(Reader().Row(0), "26-03-08 -- The third Inspiration.");
    EXPECT_EQ(ReadFile(Install(InstallLayout::Isp + "/76030920.45x")), "\tNot a Dialogue.");
    EXPECT_EQ(ReadFile(Install(InstallLayout::Dlg + "/76030920.45x")), "\r\n\r\n\tStray.");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// An index line is the short date and the Inspiration, cut with dots to the
// width the Index box's rows can use beside its scroll bar, at each text
// size; a file without a Tab shows a format error.
TEST_F(ReadViews, DialogueIndexLinesFitTheIndexBox)
{
    SaveThirty();  // enough for the scroll bar
    WriteFile(Install(InstallLayout::Isp + "/76031010.000"), "\t" + std::string(200, 'w'));
    WriteFile(Install(InstallLayout::Isp + "/76030108.000"), "no tab here");
    Load();
    for (int size = 1; size <= ReadTextSizes; ++size) {
        SCOPED_TRACE(size);
        Settings.ReaderFontSize = static_cast<std::int16_t>(size);
        OpenFrom("cmdRetrieve");
        ASSERT_EQ(Reader().RowCount(), 30);
        EXPECT_EQ(Reader().Row(29), "26-03-01 -- < format error >");
        const std::string line = Reader().Row(0);
        ASSERT_EQ(line.rfind("26-03-10 -- www", 0), 0u);
        ASSERT_EQ(line.substr(line.size() - 4), "w...");
        // The longest cut that fits with its dots and a "<" after them.
        const std::string cut = line.substr(0, line.size() - 3);
        const double room = RList().TextRoom();
        EXPECT_LE(RList().TextWidth(cut) + RList().TextWidth("...<"), room);
        EXPECT_GT(RList().TextWidth(cut + "ww") + RList().TextWidth("...<"), room);
        // The line is drawn two pixels in from each side of the rows' area,
        // which ends at the scroll bar: its dots end inside that area.
        auto& view = Reader().Find<QListWidget>("List1");
        view.doItemsLayout();
        ASSERT_TRUE(view.verticalScrollBar()->isVisible());
        const double end = 2 + RList().TextWidth(line) / TwipsPerPixelF;
        EXPECT_LE(end, view.viewport()->width() - 2);
        const QImage image = view.viewport()->grab().toImage();
        const QRect row = view.visualItemRect(view.item(0));
        int lastInk = -1;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128)
                    lastInk = std::max(lastInk, x);
        EXPECT_NEAR(lastInk, end, 3);
        Reader().CloseBox();
    }
}

// A Dialogue whose file went missing reports it and is shown without the
// text of the Dialogue shown before; the window stays usable.
TEST_F(ReadViews, ADialogueThatFailsToLoadShowsNoOtherDialoguesText)
{
    SaveThree();
    fs::remove(Install(InstallLayout::Dlg + "/76030514.300"));
    Load();
    OpenFrom("cmdRetrieve");
    Reader().Click("cmdNext");  // the latest
    const std::string text = Reader().AnswerBox("Dialogue Library Corrupted -- Cannot Retrieve",
                                                Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                                [&] { Reader().Click("cmdNext"); });
    EXPECT_EQ(text, "Error 53 attempting to retrieve a file from the Dialogue Library. Because the Library has "
                    "become corrupted, it is necessary for you to repair it. Open the 'User's Manual' from the "
                    "Corvane Ismerel program group and review the section, 'Repairing the Dialogue Library.");
    EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue -- 2/3 -- Thursday, 2:30 pm, March 5, 2026", 0), 0u);
    EXPECT_EQ(Reader().Shown("txtSpin"), "Thursday, 2:30 pm, March 5, 2026\r\n\r\nInspiration\r\n\r\n\tThe second "
                                         "Inspiration.\r\n\r\nDialogue");
    Reader().Click("cmdNext");
    EXPECT_EQ(Reader().Shown("txtSpin").substr(Reader().Shown("txtSpin").size() - 6), "First.");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// A Dialogue that could not be retrieved is shown for what was read, but
// not as a Dialogue to act on: Print, File and Delete stay disabled, also
// once a search of it is cancelled, until a Dialogue read whole is shown.
// Alike for its "dlg/" file missing or unreadable, and for a "dlg/" folder
// the user may not search.
TEST_F(ReadViews, ADialogueThatCannotBeRetrievedIsNotActedOn)
{
    SaveThree();
    const std::string dlg = Install(InstallLayout::Dlg);
    struct Case {
        const char* what;
        std::function<void()> arrange, undo;
        Err error;
        bool latestReadable;
    };
    const Case cases[] = {
        {"its file missing", [&] { fs::remove(dlg + "/76030514.300"); },
         [&] { WriteFile(dlg + "/76030514.300", "\r\n\r\n\tSecond."); }, Err::FileNotFound, true},
        {"its file unreadable", [&] { fs::permissions(dlg + "/76030514.300", fs::perms::none); },
         [&] { fs::permissions(dlg + "/76030514.300", fs::perms::owner_read | fs::perms::owner_write); },
         Err::PermissionDenied, true},
        {"the folder unreadable", [&] { fs::permissions(dlg, fs::perms::owner_write); },
         [&] { fs::permissions(dlg, fs::perms::owner_all); }, Err::PermissionDenied, false},
    };
    BoundByPermissions user(home.Root());
    Load();
    auto commands = [&] {
        return std::vector<std::string>{Reader().Seen("cmdPrint"), Reader().Seen("cmdFile"),
                                        Reader().Seen("cmdDelete")};
    };
    const std::vector<std::string> enabled = {"Print", "File", "Delete"}, disabled = {"(Print)", "(File)", "(Delete)"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenFrom("cmdRetrieve");
        Reader().Click("cmdNext");  // the latest, read whole
        ASSERT_EQ(commands(), enabled);
        c.arrange();
        const std::string text = Reader().AnswerBox("Dialogue Library Corrupted -- Cannot Retrieve",
                                                    Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                                    [&] { Reader().Click("cmdNext"); });  // Earlier: March 5
        EXPECT_EQ(text.rfind("Error " + std::to_string(ErrNumber(c.error)) + " attempting to retrieve", 0), 0u) << text;
        EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue -- 2/3 -- Thursday, 2:30 pm, March 5, 2026", 0), 0u);
        EXPECT_EQ(Reader().Chosen(), 1);
        EXPECT_EQ(commands(), disabled);
        Reader().Click("cmdSearch");
        Reader().Click("cmdSelect");  // Cancel
        EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue -- 2/3", 0), 0u);
        EXPECT_EQ(commands(), disabled);
        // The latest again, its row clicked.
        const std::size_t before = boxes.Boxes().size();
        if (!c.latestReadable)
            boxes.QueueReply(Mb::Ok);
        Reader().ClickRow(0);
        EXPECT_EQ(boxes.Boxes().size(), before + (c.latestReadable ? 0 : 1));
        EXPECT_EQ(commands(), c.latestReadable ? enabled : disabled);
        c.undo();
        Reader().CloseBox();
    }
}

// A FIFO named as a Dialogue is not the program's: as the pair's Dialogue
// text it is reported when the Dialogue is opened, as a pair it is not
// listed, and neither holds the window.
TEST_F(ReadViews, AFifoNamedAsADialogueNeverHoldsTheWindow)
{
    SaveThree();
    fs::remove(Install(InstallLayout::Dlg + "/76030820.450"));
    ASSERT_EQ(::mkfifo(Install(InstallLayout::Dlg + "/76030820.450").c_str(), 0600), 0);
    for (const std::string& folder : {InstallLayout::Isp, InstallLayout::Dlg})
        ASSERT_EQ(::mkfifo(Install(folder + "/76030920.450").c_str(), 0600), 0);
    Load();
    OpenFrom("cmdRetrieve");
    EXPECT_EQ(Reader().RowCount(), 3);
    const std::string text = Reader().AnswerBox("Dialogue Library Corrupted -- Cannot Retrieve",
                                                Mb::OkOnly | Mb::Exclamation, Mb::Ok,
                                                [&] { Reader().Click("cmdNext"); });  // the latest
    EXPECT_EQ(text.rfind("Error 75 attempting to retrieve a file from the Dialogue Library.", 0), 0u) << text;
    Reader().Click("cmdNext");
    EXPECT_EQ(Reader().Shown("txtSpin").substr(Reader().Shown("txtSpin").size() - 7), "Second.");
    EXPECT_EQ(fs::status(Install(InstallLayout::Dlg + "/76030820.450")).type(), fs::file_type::fifo);
}

// The Dialogue the Read window shows is dated apart from the Write window's
// own Dialogue, whose date the Write window's Print and File go on taking.
TEST_F(ReadViews, AShownDialogueLeavesTheWriteWindowsDateAlone)
{
    SaveThree();
    const std::string pdf = home.Root() + "/print.pdf";
    Load();
    D().Click("cmdNotate");
    Enter("I want to think about the spring.");
    D().Click("cmdNew");  // Finish, dated now
    OpenFrom("cmdRetrieve");
    Reader().Click("cmdNext");  // the Dialogue of March 8
    Reader().CloseBox();
    ASSERT_TRUE(Enabled("cmdPrint"));
    Printer::SetPdfOutput(pdf);
    D().Click("cmdPrint");
    Printer::SetPdfOutput("");
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Tuesday, 12:00 PM"), std::string::npos) << text;
    EXPECT_NE(text.find("March 10, 2026"), std::string::npos) << text;
    EXPECT_EQ(text.find("March 8"), std::string::npos) << text;
}

// Index-1 lists the sections; a section opens Index-2 at its heading entry,
// on grey and split, ready to merge; Next and Prior step through the entries
// across sections; the Index panel switches between the two indexes.
TEST_F(ReadViews, BuiltInLibrariesAreBrowsedByTheirTwoIndexes)
{
    Load();
    OpenFrom("cmdHelp");
    const TextLibrary& lib = Libraries.HelpLibrary;
    const std::string all = "/" + std::to_string(lib.LastEntry + 1) + " -- ";
    // An entry as the Text box shows it: its heading without Tabs, a blank
    // line, and its text without the padding.
    auto shown = [&](int entry, const std::string& heading) {
        std::string text = lib.EntryText[static_cast<std::size_t>(entry)];
        text.erase(text.find_last_not_of(' ') + 1);
        return heading + "\r\n\r\n" + text;
    };
    auto title = [&](int entry, const std::string& heading) {
        return "Corvane Information Library -- " + std::to_string(entry + 1) + "/" +
               std::to_string(lib.SectionEnd[static_cast<std::size_t>(entry)] + 1) + all + heading;
    };
    ASSERT_EQ(Reader().RowCount(), lib.LastSection + 1);
    EXPECT_EQ(Reader().Row(1), "14\t< Immediate Help >");
    EXPECT_EQ(Reader().Row(2), "17\t< Program Contents and Functions >");

    Reader().ClickRow(2);
    EXPECT_EQ(Reader().RowCount(), lib.LastEntry + 1);
    EXPECT_EQ(Reader().Row(18), "19\t\t\tOpening the Corvane Libraries");
    EXPECT_EQ(Reader().Chosen(), 16);
    EXPECT_EQ(RS().HelpPos, 16);
    EXPECT_EQ(Reader().Title(), title(16, "< Program Contents and Functions >"));
    EXPECT_EQ(Reader().Shown("txtSpin"), shown(16, "< Program Contents and Functions >"));
    EXPECT_EQ(RBox("txtSpin").BackColor(), Grey);
    EXPECT_EQ(Reader().Seen("cmdPrint"), "Merge");
    EXPECT_TRUE(Reader().Visible("List1") && Reader().Visible("txtSpin"));
    EXPECT_EQ(Reader().TopRow(), 13);  // the row chosen fourth from the top

    Reader().Click("cmdNext");
    EXPECT_EQ(Reader().Title(), title(17, "Content Overview"));
    EXPECT_EQ(RBox("txtSpin").BackColor(), Cream);
    EXPECT_EQ(Reader().Seen("cmdPrint"), "(Merge)");
    Reader().Click("cmdNext");  // a subtopic: its heading without Tabs
    EXPECT_EQ(Reader().Title(), title(18, "Opening the Corvane Libraries"));
    EXPECT_EQ(Reader().Shown("txtSpin"), shown(18, "Opening the Corvane Libraries"));
    // Back across a section's end.
    for (int step = 0; step < 3; ++step)
        Reader().Click("cmdPrior");
    EXPECT_EQ(Reader().Title(), title(15, "Non-Obvious Functions"));

    Reader().Click("cmdSelect");  // < Index >
    EXPECT_EQ(Reader().RowCount(), lib.LastSection + 1);
    EXPECT_EQ(RS().HelpPos, -1);
    EXPECT_EQ(Reader().Seen("cmdSelect"), "< Index 1 >");
    EXPECT_EQ(Reader().Title(), "Corvane Information Library");
    Reader().Click("cmdSelect");  // < Index 1 >
    EXPECT_EQ(Reader().RowCount(), lib.LastEntry + 1);
    EXPECT_EQ(Reader().Chosen(), -1);
    EXPECT_EQ(Reader().Seen("cmdSelect"), "< Index 2 >");
    EXPECT_EQ(Reader().Shown("txtNote"), "Select a Topic. Or click 'Index 2' to collapse the list, then select a "
                                         "Section. Click 'Window' to show or remove the instructions.");
    Reader().Click("cmdNext");  // First: entry 0
    EXPECT_EQ(Reader().Title(), title(0, "< Introduction for the New User >"));
    EXPECT_EQ(Reader().Seen("cmdPrior"), "(<< Prior)");
    EXPECT_EQ(Reader().TopRow(), 0);
    Reader().Click("cmdSelect");  // < Index >
    Reader().Click("cmdSelect");  // < Index 1 >
    Reader().Click("cmdSelect");  // < Index 2 >
    EXPECT_EQ(Reader().RowCount(), lib.LastSection + 1);
    EXPECT_EQ(Reader().Seen("cmdSelect"), "< Index 1 >");
    EXPECT_EQ(Reader().Seen("cmdNext"), "First");
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace kvr::test

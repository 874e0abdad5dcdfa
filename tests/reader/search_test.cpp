// Search in its three scopes: the Dialogue shown, all Dialogues latest
// first, and every entry of a built-in library, letter case ignored and
// instances overlapping, each instance selected where it stands in the
// Text box (a CR LF counting two).
#include "core/folders/install_layout.h"
#include "tests/reader/read_fixture.h"

#include <QApplication>
#include <QClipboard>

#include <sstream>
#include <utility>

namespace kvr::test {
namespace {

constexpr Rgb Grey{224, 224, 224};
constexpr Rgb Cream{255, 255, 224};

// One instance as the user sees it: the Index box row chosen, the Title
// Bar, and the selection in the Text box.
struct Instance {
    int Row;
    std::string Title;
    int Start;
    std::string Selected;
    bool operator==(const Instance&) const = default;
};

void PrintTo(const Instance& i, std::ostream* out)
{
    *out << "{row " << i.Row << ", \"" << i.Title << "\", at " << i.Start << ", \"" << i.Selected << "\"}";
}

class ReadSearch : public ReadWindowTest {
protected:
    // Types the search text into the Search box, then presses Enter until
    // the search is complete; the instances found on the way.
    std::vector<Instance> Search(const std::string& utf8)
    {
        Reader().Type(utf8);
        EXPECT_EQ(Reader().Shown("cmdSearch"), "< Go >");
        std::vector<Instance> found;
        for (int step = 0; step < 10; ++step) {
            Reader().Type("\n");
            if (Reader().Shown("cmdSearch") != "< Next >")
                break;
            EXPECT_EQ(Reader().Shown("txtNote"), "Click 'Next' or press 'Enter' to search for the next instance. Click "
                                                 "the text for a new search. Click 'Cancel' to exit search mode.");
            EXPECT_EQ(RS().SearchSelStart, Reader().SelStart("txtSpin"));
            found.push_back(
                {Reader().Chosen(), Reader().Title(), Reader().SelStart("txtSpin"), Reader().SelText("txtSpin")});
        }
        EXPECT_EQ(Reader().Shown("cmdSearch"), "New");
        return found;
    }
    // The search is complete with count instances.
    void ExpectComplete(int count, const std::string& notFound)
    {
        if (count == 0) {
            EXPECT_EQ(Reader().Shown("txtSearch"), notFound);
            EXPECT_EQ(Reader().Shown("txtNote"),
                      "The search is complete. The text was not found. Click 'New' for a new "
                      "search. Click 'Cancel' to exit search mode.");
        } else {
            EXPECT_EQ(Reader().Shown("txtSearch"), "Search complete");
            EXPECT_EQ(Reader().Shown("txtNote"),
                      "The search is complete with " + std::to_string(count) +
                          " instances found, the last displayed. Click 'Cancel' to exit search "
                          "mode.");
        }
        EXPECT_EQ(Reader().Focused(), &Reader().Find("txtCursor"));
    }
};

// Within the Dialogue shown: the Title Bar and the Index box's row stay, each
// instance is selected in turn, Mark Exit stays disabled; "New" begins again
// from the top with the selection cleared.
TEST_F(ReadSearch, TheDialogueShownIsSearchedInstanceByInstance)
{
    SaveDialogue("76030109.150", "\tThe first Inspiration.", "\r\n\r\n\t\x93I said AAaa to \xC9T\xC9.\x94");
    Load();
    OpenFrom("cmdRetrieve");
    Reader().Click("cmdNext");  // Latest
    const std::string title = Reader().Title(), text = Reader().Shown("txtSpin");
    Reader().Click("cmdSearch");
    EXPECT_EQ(Reader().Shown("cmdSearch"), "Enter >>");
    EXPECT_EQ(Reader().Focused(), &Reader().Find("txtSearch"));
    EXPECT_EQ(Reader().Shown("txtNote"), "Search this Dialogue only. Enter the text, then click 'Go' or press 'Enter'. "
                                         "Click 'Cancel' to exit the search.");

    struct Case {
        const char* typed;  // UTF-8
        std::string instance;
        std::vector<int> starts;
    };
    const auto aa = static_cast<int>(text.find("AAaa"));
    const Case cases[] = {
        {"aa", "AA", {aa, aa + 1, aa + 2}},
        {"\u00e9t\u00e9", "\xC9T\xC9", {static_cast<int>(text.find("\xC9T\xC9"))}},
        {"Dialogue", "Dialogue", {static_cast<int>(text.find("Dialogue"))}},
        {"zebra", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        std::vector<Instance> expected;
        for (int start : c.starts)
            expected.push_back({0, title, start, text.substr(static_cast<std::size_t>(start), c.instance.size())});
        EXPECT_EQ(Search(c.typed), expected);
        ExpectComplete(static_cast<int>(c.starts.size()), "No Text found");
        EXPECT_EQ(Reader().Shown("txtSpin"), text);
        EXPECT_EQ(Reader().Chosen(), 0);
        EXPECT_EQ(Reader().Seen("cmdExitM"), "(Mark Exit)");
        Reader().Click("cmdSearch");  // New
        EXPECT_EQ(Reader().Shown("cmdSearch"), "Enter >>");
        EXPECT_EQ(Reader().SelText("txtSpin"), "");
        EXPECT_EQ(Reader().Shown("txtSearch"), "");
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

// From the index every Dialogue is searched, the latest first, as it would
// be shown (date line and headings included); a Dialogue found is shown and
// chosen in the Index box. One whose file cannot be read is reported once
// and holds nothing to find.
TEST_F(ReadSearch, AllDialoguesAreSearchedLatestFirst)
{
    SaveDialogue("76030109.150", "\tAA at first.", "\r\n\r\n\tOne.");
    SaveDialogue("76030514.300", "\tThe second.", "\r\n\r\n\taaa");
    SaveDialogue("76030820.450", "\tThe third.", "\r\n\r\n\tNothing here.");
    SaveDialogue("76030921.000", "\tAa but unreadable.", "\r\n\r\n\tUnreadable.");
    std::filesystem::remove(Install(InstallLayout::Dlg + "/76030921.000"));
    Load();
    OpenFrom("cmdRetrieve");
    Reader().Click("cmdSearch");
    EXPECT_EQ(Reader().Title(), "Corvane Dialogue Library -- Search Text");
    EXPECT_EQ(Reader().Shown("txtSpin").rfind("Search Dialogues\r\n\tWhen you start a search with only the Index", 0),
              0u);
    EXPECT_NE(Reader().Shown("txtSpin").find("\r\n\tClick \x91"
                                             "Cancel\x92 to end the search"),
              std::string::npos);
    EXPECT_EQ(RBox("txtSpin").BackColor(), Grey);
    EXPECT_EQ(Reader().RowCount(), 4);
    EXPECT_TRUE(Reader().Visible("List1") && Reader().Visible("txtSpin"));

    const std::string second = "Thursday, 2:30 pm, March 5, 2026\r\n\r\nInspiration\r\n\r\n\tThe second.\r\n\r\n"
                               "Dialogue\r\n\r\n\taaa";
    const std::string first = "Sunday, 9:15 am, March 1, 2026\r\n\r\nInspiration\r\n\r\n\tAA at first.\r\n\r\n"
                              "Dialogue\r\n\r\n\tOne.";
    const std::string secondTitle = "Corvane Dialogue -- 2/4 -- Thursday, 2:30 pm, March 5, 2026 -- 5/21 Days Old/Max";
    const std::string firstTitle = "Corvane Dialogue -- 1/4 -- Sunday, 9:15 am, March 1, 2026 -- 9/21 Days Old/Max";
    const auto aaa = static_cast<int>(second.find("aaa")), aa = static_cast<int>(first.find("AA"));
    EXPECT_EQ(Search("aa"),
              (std::vector<Instance>{
                  {2, secondTitle, aaa, "aa"}, {2, secondTitle, aaa + 1, "aa"}, {3, firstTitle, aa, "AA"}}));
    ExpectComplete(3, "");
    EXPECT_EQ(Reader().Shown("txtSpin"), first);
    EXPECT_EQ(RBox("txtSpin").BackColor(), Cream);
    EXPECT_EQ(RList().BackColor(), Grey);
    EXPECT_EQ(Reader().TopRow(), 0);
    EXPECT_EQ(Reader().Seen("cmdExitM"), "Mark Exit");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].Title, "Dialogue Library Corrupted -- Cannot Retrieve");

    // A new search lists the index again and finds nothing in it.
    Reader().Click("cmdSearch");
    EXPECT_EQ(Reader().Title(), "Corvane Dialogue Library -- Search Text");
    EXPECT_EQ(Search("zebra"), std::vector<Instance>{});
    ExpectComplete(0, "No Text found");
    EXPECT_EQ(boxes.Boxes().size(), 2u);  // the unreadable Dialogue, read again by the new search
}

// A Dialogue found in a search of all Dialogues is the one current Dialogue:
// a click on another row during the search shows nothing and chooses
// nothing, and after Cancel stepping, Mark Exit and the next search all go
// from the Dialogue on show.
TEST_F(ReadSearch, TheDialogueFoundStaysTheCurrentOneAfterTheSearch)
{
    const char* const names[] = {"76030109.150", "76030314.300", "76030508.450",
                                 "76030611.000", "76030716.200", "76030820.100"};
    for (const char* name : names)
        SaveDialogue(name, "\tAn Inspiration.", name == names[3] ? "\r\n\r\n\tAn owl at night." : "\r\n\r\n\tA day.");
    Load();
    OpenFrom("cmdRetrieve");
    Reader().Click("cmdNext");    // Latest
    Reader().Click("cmdSelect");  // < Index >
    Reader().Click("cmdSearch");
    const auto found = Search("owl");
    ASSERT_EQ(found.size(), 1u);
    const std::string title = found[0].Title;
    EXPECT_EQ(title.rfind("Corvane Dialogue -- 4/6 -- ", 0), 0u);
    EXPECT_EQ(found[0].Row, 2);

    Reader().ClickRow(4);
    EXPECT_EQ(Reader().Chosen(), 2);
    EXPECT_EQ(Reader().Title(), title);
    Reader().PressKey(Key::Escape);  // Cancel
    EXPECT_EQ(Reader().Title(), title);
    EXPECT_EQ(Reader().Seen("cmdNext"), "Earlier >>");
    EXPECT_EQ(Reader().Seen("cmdPrior"), "<< Later");
    Reader().Click("cmdNext");
    EXPECT_EQ(Reader().Title().rfind("Corvane Dialogue -- 3/6 -- ", 0), 0u);
    Reader().Click("cmdPrior");
    EXPECT_EQ(Reader().Title(), title);

    // Search again: the Dialogue on show, and only it.
    EXPECT_EQ(Hint("cmdSearch"), "Search for words or phrases within only the displayed Dialogue. Click 'Index' "
                                 "to search all Dialogues, latest to earliest.");
    const std::string dialogue = Reader().Shown("txtSpin");
    Reader().Click("cmdSearch");
    EXPECT_EQ(Reader().Shown("txtNote"), "Search this Dialogue only. Enter the text, then click 'Go' or press 'Enter'. "
                                         "Click 'Cancel' to exit the search.");
    EXPECT_EQ(Reader().Shown("txtSpin"), dialogue);
    EXPECT_EQ(Search("owl").size(), 1u);
    Reader().ClickRow(5);
    Reader().PressKey(Key::Escape);
    Reader().Click("cmdExitM");
    EXPECT_EQ(ReadFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile))),
              NoMark + " 1             2 \r\n" + NoMark + NoMark);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// The search text is typed: Ctrl+V and Shift+Insert paste nothing into the
// Search box, and the Ctrl key and Shift+Insert bring the reminders the
// Write window's boxes give.
TEST_F(ReadSearch, PastingIntoTheSearchBoxIsRefused)
{
    Load();
    OpenFrom("cmdHelp");
    Reader().Click("cmdSearch");
    Reader().Type("ow");
    ASSERT_EQ(Reader().Focused(), &Reader().Find("txtSearch"));
    QApplication::clipboard()->setText("l at night");
    Reader().PressKey('V', ShiftKey::Ctrl);
    EXPECT_EQ(Reader().Shown("txtSearch"), "ow");
    const struct {
        Key key;
        ShiftKey shift;
        const char* text;
    } keys[] = {{Key::Insert, ShiftKey::Shift, "Pasting with the Shift and Insert keys is not allowed."},
                {Key::Control, ShiftKey::Ctrl, "Use of the control key is not allowed."}};
    for (const auto& k : keys) {
        EXPECT_EQ(Reader().AnswerBox("Invalid Key", Mb::OkOnly | Mb::Information, Mb::Ok,
                                     [&] { Reader().PressKey(k.key, k.shift); }),
                  k.text);
        EXPECT_EQ(Reader().Shown("txtSearch"), "ow");
    }
    Reader().Type("l\n");
    EXPECT_EQ(Reader().Shown("cmdSearch"), "< Next >");
}

// A built-in library lists every entry, numbered, and is searched top to
// bottom, headings included; each entry found is shown on cream. Cancel
// keeps the last one on show.
TEST_F(ReadSearch, ABuiltInLibraryIsSearchedTopToBottom)
{
    Load();
    UseKnowLibrary({{"< Alpha >", "\tThe first section."},
                    {"\tOne", "\tThe llama."},
                    {"\t\tWell", "\tNothing here."},
                    {"< Beta >", "\tA lll."},
                    {"\tThree", "\tNone."}});
    OpenFrom("cmdKnow");
    Reader().Click("cmdSearch");
    EXPECT_EQ(Reader().Rows(),
              (std::vector<std::string>{"1\t< Alpha >", "2\t\tOne", "3\t\t\tWell", "4\t< Beta >", "5\t\tThree"}));
    EXPECT_EQ(Reader().Title(), "Corvane Knowledge Library -- Search Text");
    EXPECT_EQ(
        Reader().Shown("txtSpin").rfind("Search Knowledge\r\n\tThe Knowledge Library is searched top-to-bottom.", 0),
        0u);
    EXPECT_EQ(Reader().Shown("txtNote"), "Enter the text, then click 'Go' or press 'Enter'. Click 'Cancel' to exit the "
                                         "search.");

    const std::string title = "Corvane Knowledge Library -- ";
    // Where "ll" stands in each entry as the Text box shows it.
    auto at = [](const std::string& shown) { return static_cast<int>(shown.find("ll")); };
    const int one = at("One\r\n\r\n\tThe llama."), beta = at("< Beta >\r\n\r\n\tA lll.");
    EXPECT_EQ(Search("LL"), (std::vector<Instance>{{1, title + "2/3/5 -- One", one, "ll"},
                                                   {2, title + "3/3/5 -- Well", 2, "ll"},
                                                   {3, title + "4/5/5 -- < Beta >", beta, "ll"},
                                                   {3, title + "4/5/5 -- < Beta >", beta + 1, "ll"}}));
    ExpectComplete(4, "");
    EXPECT_EQ(Reader().Shown("txtSpin"), "< Beta >\r\n\r\n\tA lll.");
    EXPECT_EQ(RBox("txtSpin").BackColor(), Cream);
    EXPECT_EQ(Reader().Seen("cmdExitM"), "Mark Exit");

    Reader().Click("cmdSelect");  // Cancel
    EXPECT_EQ(Reader().Shown("cmdSearch"), "Search");
    EXPECT_EQ(Reader().Seen("cmdSelect"), "< Index >");
    EXPECT_EQ(Reader().Shown("txtSpin"), "< Beta >\r\n\r\n\tA lll.");

    Reader().Click("cmdSearch");
    EXPECT_EQ(Search("zz"), std::vector<Instance>{});
    ExpectComplete(0, "No text found");
    EXPECT_TRUE(boxes.Boxes().empty());
}

// In a built-in library the topic a search shows is the one topic on show: a
// click on another row during the search chooses nothing, and the Title Bar,
// the row chosen, the step keys and Mark Exit all go from the topic on show,
// while the search runs and after it.
TEST_F(ReadSearch, TheTopicFoundStaysTheOneOnShow)
{
    const struct {
        const char* panel;
        bool right;
        const char* title;
        const char* text;  // first found in the topic
        int found;         // that topic's entry
        int line;          // the library's line of the state file, from 0
    } cases[] = {
        {"cmdHelp", false, "Corvane Information Library", "Mark Exit", 20, 0},
        {"cmdKnow", false, "Corvane Knowledge Library", "Spinning Ideas", 9, 2},
        {"cmdKnow", true, "Corvane Advanced Knowledge Library", "Solving the Paradox", 4, 3},
    };
    auto markLine = [&](int line) {
        std::istringstream marks(ReadFile(Install(InstallLayout::InExe(InstallLayout::ReaderFile))));
        std::string text;
        for (int k = 0; k <= line; ++k)
            std::getline(marks, text);
        return text + "\n";
    };
    auto marked = [](int entry) { return " 1             " + std::to_string(entry) + " \r\n"; };
    Load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto titleOf = [&](int entry) { return std::string(c.title) + " -- " + std::to_string(entry + 1) + "/"; };
        auto searchThenClickAnotherRow = [&] {
            Reader().Click("cmdSearch");
            Reader().Type(c.text);
            Reader().Type("\n");
            const std::string title = Reader().Title(), text = Reader().Shown("txtSpin");
            EXPECT_EQ(title.rfind(titleOf(c.found), 0), 0u);
            Reader().ClickRow(c.found + 4);
            EXPECT_EQ(Reader().Title(), title);
            EXPECT_EQ(Reader().Shown("txtSpin"), text);
            EXPECT_EQ(Reader().Chosen(), c.found);
            return std::make_pair(title, text);
        };

        // Mark Exit while the search runs marks the topic on show.
        OpenFrom(c.panel, c.right);
        const auto [title, text] = searchThenClickAnotherRow();
        Reader().Click("cmdExitM");
        EXPECT_EQ(markLine(c.line), marked(c.found));
        OpenFrom(c.panel, c.right);
        EXPECT_EQ(Reader().Title(), title);

        // After Esc the topic on show stays, and Down and Mark Exit go from it.
        searchThenClickAnotherRow();
        Reader().PressKey(Key::Escape);
        EXPECT_EQ(Reader().Shown("cmdSearch"), "Search");
        EXPECT_EQ(Reader().Title(), title);
        EXPECT_EQ(Reader().Shown("txtSpin"), text);
        Reader().PressKey(Key::Down);
        EXPECT_EQ(Reader().Title().rfind(titleOf(c.found + 1), 0), 0u);
        Reader().Click("cmdExitM");
        EXPECT_EQ(markLine(c.line), marked(c.found + 1));
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace kvr::test

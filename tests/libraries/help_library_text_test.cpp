// The texts of the Information Library as the loaders store them: each text's
// length and layout as the library's contents state them, the form every text
// follows, its typography, the one text with sub-items, the width that the
// longest text sets, and the names of panels and keys the texts quote.
#include "libraries/libraries.h"
#include "platform/base/cp1252.h"
#include "tests/libraries/library_text_kit.h"
#include "tests/libraries/quoted_names.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {
namespace {

// An entry whose lines are counted but whose levels are not stated: all of
// its lines are paragraphs or list items.
constexpr int kLevelsUnstated = -1;

// What each text must be: its length in characters (every Tab and each CR LF
// as two included, padding excluded) and its lines by level: paragraphs (one
// Tab), list items (two Tabs) and sub-items (three Tabs).
struct Stated {
    int length;
    int paragraphs;
    int items;
    int subItems;
};

// clang-format off
constexpr std::array<Stated, 175> kStated = {{
    // Introduction for the New User
    /* 0 */ {474, 2, 0, 0}, {429, 1, 0, 0}, {511, 1, 0, 0}, {398, 1, 0, 0}, {490, 2, 0, 0},
    /* 5 */ {590, 2, 0, 0}, {592, 2, 0, 0}, {598, 1, 0, 0}, {583, 2, 0, 0}, {495, 1, 0, 0},
    /* 10 */ {558, 2, 0, 0}, {524, 2, 0, 0}, {502, 2, 0, 0},
    // Immediate Help
    /* 13 */ {515, 1, 0, 0}, {834, 1, 5, 0}, {746, 1, 6, 0},
    // Program Contents and Functions
    /* 16 */ {376, 1, 0, 0}, {475, 1, 0, 0}, {625, 2, 0, 0}, {579, 1, 0, 0},
    /* 20 */ {652, 2, 0, 0}, {704, 2, 0, 0}, {762, 1, 4, 0}, {689, 1, 6, 0}, {790, 1, 7, 0},
    /* 25 */ {416, 1, 3, 0}, {328, 1, 0, 0}, {482, 2, 0, 0}, {504, 6, 0, 0}, {614, 5, 0, 0},
    /* 30 */ {464, 2, 0, 0}, {750, 2, 0, 0}, {441, 2, 0, 0}, {239, 1, 0, 0}, {384, 1, 3, 0},
    /* 35 */ {440, 1, 0, 0}, {289, 1, 0, 0}, {331, 1, 0, 0}, {160, 1, 0, 0}, {246, 1, 0, 0},
    /* 40 */ {491, 1, 0, 0}, {465, 1, 0, 0}, {239, 1, 0, 0}, {140, 1, 0, 0}, {274, 1, 0, 0},
    /* 45 */ {413, 1, 0, 0}, {629, 2, 0, 0}, {311, 1, 0, 0}, {141, 1, 0, 0}, {132, 1, 0, 0},
    /* 50 */ {70, 1, 0, 0}, {94, 1, 0, 0}, {153, 1, 0, 0}, {203, 1, 0, 0}, {647, 1, 2, 18},
    /* 55 */ {268, 1, 0, 0}, {186, 1, 0, 0}, {141, 1, 0, 0}, {222, 1, 0, 0}, {528, 1, 0, 0},
    /* 60 */ {311, 1, 0, 0},
    // Program Instructions and Techniques
    /* 61 */ {318, 1, 0, 0}, {259, 1, 0, 0}, {732, 6, 0, 0}, {565, 4, 0, 0},
    /* 65 */ {481, 4, 0, 0}, {408, 3, 0, 0}, {356, 2, 0, 0}, {688, 1, 4, 0}, {767, 1, 4, 0},
    /* 70 */ {311, 1, 3, 0}, {427, 1, 0, 0}, {760, 1, 4, 0}, {715, 1, 3, 0}, {794, 1, 4, 0},
    /* 75 */ {825, 1, 5, 0}, {814, 1, 5, 0}, {412, 1, 4, 0}, {154, 1, 0, 0}, {448, 1, 0, 0},
    /* 80 */ {711, 1, 5, 0}, {790, 1, 4, 0}, {651, 1, 4, 0}, {407, 1, 3, 0}, {607, 2, 0, 0},
    /* 85 */ {443, 1, 0, 0}, {276, 1, 0, 0}, {849, 1, 6, 0}, {473, 1, 4, 0}, {212, 1, 0, 0},
    /* 90 */ {688, 1, 1, 0}, {370, 1, 0, 0}, {364, 1, 0, 0}, {487, 1, 3, 0}, {777, 1, 5, 0},
    /* 95 */ {787, 1, 5, 0}, {574, 1, 4, 0}, {404, 2, 1, 0}, {451, 1, 0, 0}, {347, 1, 0, 0},
    /* 100 */ {513, 1, 0, 0}, {221, 1, 0, 0}, {273, 1, 0, 0}, {512, 1, 0, 0}, {308, 1, 0, 0},
    /* 105 */ {320, 1, 0, 0}, {362, 1, 0, 0}, {317, 1, 0, 0}, {787, 2, 4, 0},
    // Suggestions for Quality Dialogues
    /* 109 */ {332, 1, 0, 0},
    /* 110 */ {701, 3, 0, 0}, {741, 2, 3, 0}, {799, 2, 0, 0}, {860, 1, 5, 0}, {607, 2, 0, 0},
    /* 115 */ {803, 1, 5, 0}, {818, 2, 0, 0}, {805, 1, 5, 0}, {626, 2, 0, 0}, {392, 1, 0, 0},
    /* 120 */ {468, 1, 0, 0}, {386, 1, 0, 0}, {436, 1, 0, 0}, {412, 1, 0, 0}, {455, 2, 0, 0},
    /* 125 */ {502, 2, 2, 0}, {602, 2, 2, 0}, {548, 1, 2, 0}, {628, 1, 0, 0}, {471, 1, 0, 0},
    /* 130 */ {698, 2, 0, 0}, {517, 1, 0, 0}, {341, 1, 0, 0}, {560, 1, 0, 0}, {493, 1, 0, 0},
    /* 135 */ {585, 1, 0, 0}, {550, 1, 0, 0}, {420, 1, 0, 0}, {448, 1, 0, 0}, {555, 1, 0, 0},
    /* 140 */ {378, 1, 0, 0}, {432, 1, 0, 0}, {400, 1, 0, 0}, {405, 1, 0, 0}, {486, 1, 0, 0},
    /* 145 */ {548, 1, 0, 0}, {435, 1, 0, 0}, {420, 1, 0, 0}, {399, 1, 0, 0}, {356, 1, 0, 0},
    /* 150 */ {436, 1, 0, 0}, {448, 1, 0, 0}, {378, 1, 0, 0}, {379, 1, 0, 0}, {290, 1, 0, 0},
    /* 155 */ {448, 1, 0, 0}, {438, 2, 0, 0},
    // Information about Corvane Technology
    /* 157 */ {242, 1, 0, 0}, {499, 1, 0, 0}, {745, 1, 3, 0},
    /* 160 */ {801, 1, 0, 0}, {783, 1, 0, 0}, {760, 1, 0, 0}, {575, 1, 0, 0}, {213, 3, kLevelsUnstated, 0},
    /* 165 */ {284, 2, kLevelsUnstated, 0}, {152, 1, 0, 0}, {821, 4, 0, 0}, {821, 1, 0, 0}, {678, 2, 0, 0},
    /* 170 */ {457, 1, 0, 0}, {149, 1, 0, 0}, {543, 2, 0, 0}, {373, 1, 0, 0}, {366, 1, 0, 0},
}};
// clang-format on

constexpr bool EveryEntryStated()
{
    for (const Stated& s : kStated)
        if (s.length == 0)
            return false;
    return true;
}
static_assert(EveryEntryStated(), "one row for each of the 175 entries");

// The longest text of the library; the library's width is its length + 10.
constexpr int kLongestEntry = 113;

class HelpLibraryText : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        LoadHelpLibrary1(Libraries);
        LoadHelpLibrary2(Libraries);
        LoadHelpLibrary3(Libraries);
    }
    void TearDown() override { test::ResetProgramState(); }

    static const TextLibrary& Help() { return Libraries.HelpLibrary; }

    // The text as a reader shows it: the stored text without its padding.
    static std::string Shown(int entry)
    {
        return std::string(test::ShownText(Help().EntryText.at(static_cast<std::size_t>(entry))));
    }

    // The entries that have a text, in order.
    static std::vector<int> Written()
    {
        std::vector<int> entries;
        for (int j = 0; j <= Help().LastEntry; ++j)
            if (!Shown(j).empty())
                entries.push_back(j);
        return entries;
    }

    static std::string Where(int entry)
    {
        const std::string& head = Help().EntryHead.at(static_cast<std::size_t>(entry));
        return "entry " + std::to_string(entry) + " (" + Cp1252ToUtf8(head.substr(head.find_first_not_of('\t'))) + ")";
    }
};

int Tabs(const std::string& line)
{
    const std::size_t first = line.find_first_not_of('\t');
    return static_cast<int>(first == std::string::npos ? line.size() : first);
}

TEST_F(HelpLibraryText, TheLibraryHas175EntriesAndEveryOneAText)
{
    ASSERT_EQ(Help().LastEntry, 174);
    ASSERT_EQ(Help().EntryHead.size(), kStated.size());
    ASSERT_EQ(Help().EntryText.size(), kStated.size());
    std::vector<int> empty;
    for (int j = 0; j <= Help().LastEntry; ++j)
        if (Shown(j).empty())
            empty.push_back(j);
    EXPECT_TRUE(empty.empty()) << empty.size() << " entries have no text yet: " << test::EntryList(empty);
}

TEST_F(HelpLibraryText, EachTextIsTabLedLinesEndingCrLfPaddedWithBlanks)
{
    for (int j : Written()) {
        const std::string& stored = Help().EntryText[static_cast<std::size_t>(j)];
        const std::string shown = Shown(j);
        // Blanks pad the text to the width: what follows the last CR LF is
        // blanks only, or the text would not end with CR LF.
        EXPECT_EQ(stored.size(), static_cast<std::size_t>(HelpTextWidth)) << Where(j);
        const std::vector<std::string> lines = test::EndedLines(shown);
        ASSERT_FALSE(lines.empty()) << Where(j) << ": the last line does not end with CR LF";
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const std::string& line = lines[k];
            const std::string at = Where(j) + ", line " + std::to_string(k + 1);
            const int tabs = Tabs(line);
            EXPECT_TRUE(tabs >= 1 && tabs <= 3) << at << " begins with " << tabs << " Tabs";
            EXPECT_GT(line.size(), static_cast<std::size_t>(tabs)) << at << " is empty";
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << at << " holds a lone CR or LF";
            if (line.size() > static_cast<std::size_t>(tabs)) {
                EXPECT_NE(line[static_cast<std::size_t>(tabs)], ' ') << at << " has a blank after its Tabs";
            }
        }
        EXPECT_EQ(Tabs(lines.front()), 1) << Where(j) << " does not open with a paragraph";
    }
}

TEST_F(HelpLibraryText, EachTextHasItsStatedLengthAndLayout)
{
    for (int j : Written()) {
        const Stated& stated = kStated[static_cast<std::size_t>(j)];
        const std::string shown = Shown(j);
        EXPECT_EQ(static_cast<int>(shown.size()), stated.length) << Where(j) << " has the wrong length";
        int count[4] = {0, 0, 0, 0};
        for (const std::string& line : test::EndedLines(shown))
            ++count[std::min(Tabs(line), 3)];
        if (stated.items == kLevelsUnstated) {
            EXPECT_EQ(count[1] + count[2], stated.paragraphs) << Where(j) << ": lines";
        } else {
            EXPECT_EQ(count[1], stated.paragraphs) << Where(j) << ": paragraphs";
            EXPECT_EQ(count[2], stated.items) << Where(j) << ": list items";
        }
        EXPECT_EQ(count[3], stated.subItems) << Where(j) << ": sub-items";
    }
}

TEST_F(HelpLibraryText, TextsUseTypographicQuotesApostrophesAndDashes)
{
    const std::string_view banned[] = {"'", "\"", "--", " - "};
    for (int j : Written()) {
        const std::string shown = Shown(j);
        for (std::string_view mark : banned)
            EXPECT_EQ(shown.find(mark), std::string::npos) << Where(j) << " holds \"" << mark << "\"";
    }
}

TEST_F(HelpLibraryText, TheFunctionKeyTextListsBothWindowsKeysVerbatim)
{
    const std::vector<std::string> listed = {
        "\t\tWrite Window",
        "\t\t\tF1 = Help",
        "\t\t\tF2 = Know",
        "\t\t\tF3 = Retrieve",
        "\t\t\tF4 = Know (Advanced)",
        "\t\t\tF5 = Converse",
        "\t\t\tF6 = Suppose",
        "\t\t\tF7 = Comment",
        "\t\t\tF9 = Rewrite",
        "\t\t\tF10 = Edit (Remove, Keep)",
        "\t\t\tF11 = Display",
        "\t\t\tF12 = Next (Cancel, Select, Finish, New)",
        "\t\t\tEsc = (Cancel, Finish)",
        "\t\tRead Window",
        "\t\t\tF1 = Help",
        "\t\t\tEnter = Index (or Next during Search)",
        "\t\t\tSpaceBar = Window",
        "\t\t\tPage-ArrowUp = Prior, Later",
        "\t\t\tPage-ArrowDown = Next, Earlier",
        "\t\t\tEsc = Cancel",
    };
    const std::vector<std::string> lines = test::EndedLines(Shown(54));
    ASSERT_EQ(lines.size(), listed.size() + 1) << Where(54);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), listed);
}

TEST_F(HelpLibraryText, TheLongestTextSetsTheWidth)
{
    const auto longest = std::max_element(kStated.begin(), kStated.end(),
                                          [](const Stated& a, const Stated& b) { return a.length < b.length; });
    EXPECT_EQ(longest - kStated.begin(), kLongestEntry);
    EXPECT_EQ(HelpTextWidth, longest->length + 10);

    const std::size_t top = Shown(kLongestEntry).size();
    if (top == 0) {
        ADD_FAILURE() << Where(kLongestEntry) << " has no text yet";
        return;
    }
    for (int j : Written()) {
        if (j != kLongestEntry) {
            EXPECT_LT(Shown(j).size(), top) << Where(j) << " is not shorter than " << Where(kLongestEntry);
        }
    }
}

TEST_F(HelpLibraryText, QuotedPanelAndKeyNamesAreThoseOfTheWindows)
{
    for (int j : Written()) {
        for (const std::string& name : test::UnknownQuotedNames(Shown(j)))
            ADD_FAILURE() << Where(j) << " quotes " << name << ", which names no panel, key or button of the windows";
    }
}

// A name in a list or a definition is followed by an em dash and what it
// is, in one style through the whole book: the text goes on after the dash
// with a small letter, unless it opens with a quoted name or a person's.
TEST_F(HelpLibraryText, AfterANameAndItsDashTheTextGoesOnInASmallLetter)
{
    const std::string dash = " \x97 ";
    for (int j : Written()) {
        for (const std::string& line : test::EndedLines(Shown(j))) {
            const std::size_t at = line.find(dash);
            if (at == std::string::npos || at + dash.size() >= line.size())
                continue;
            const char first = line[at + dash.size()];
            const bool name = line.compare(at + dash.size(), 7, "Merrick") == 0;
            EXPECT_FALSE(first >= 'A' && first <= 'Z' && !name)
                << Where(j) << ": " << Cp1252ToUtf8(line.substr(0, at + dash.size() + 20));
        }
    }
}

TEST(HelpLibraryQuotes, QuotedNamesSplitAtCommasAndSkipApostrophes)
{
    struct Case {
        std::string text;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {Utf8ToCp1252("\tClick ‘Help’ or press ‘F1’.\r\n"), {"Help", "F1"}},
        {Utf8ToCp1252("\tThe methods ‘Converse, Suppose, Comment’.\r\n"), {"Converse", "Suppose", "Comment"}},
        {Utf8ToCp1252("\tIn the program’s window, click ‘Mark Exit’.\r\n"), {"Mark Exit"}},
        {Utf8ToCp1252("\tClick ‘User’s Manual’, then ‘OK’.\r\n"), {"User\x92s Manual", "OK"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::QuotedNames(c.text), c.names) << Cp1252ToUtf8(c.text);
}

}  // namespace
}  // namespace kvr

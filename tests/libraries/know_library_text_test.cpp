// The Knowledge Library's texts against what its contents state for every
// entry: the stored form, each text's length and layout, the fixed openings of
// the questions and answers, the typography, the width that the longest text
// sets, the names the texts quote, and the sections' sizes as the contents
// give them for a merge: each is short enough to merge whole.
#include "libraries/libraries.h"
#include "tests/libraries/library_text_kit.h"
#include "tests/libraries/quoted_names.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {
namespace {

// What the contents state for one entry's text: its length, every character
// counted (Tabs, and each CR LF as two), and its layout, one digit per line
// for the line's leading Tabs (1 a paragraph, 2 an item of a list).
struct StatedText {
    // Compared with the size of the shown text, so the blanks that pad the stored slot are never
    // counted.
    int length;
    // For example, "1221" reads as a paragraph, two list items, then a paragraph; Layout builds
    // the same string from the text, so the two strings compare directly.
    std::string_view layout;
};

// Indexed by entry number, with one row for each entry from 0 to 174.
constexpr StatedText kStated[] = {
    /* 0 */ {236, "1"},
    /* 1 */ {234, "11111"},
    /* 2 */ {707, "111"},
    /* 3 */ {745, "11"},
    /* 4 */ {723, "111"},
    /* 5 */ {829, "111"},
    /* 6 */ {590, "111"},
    /* 7 */ {725, "111"},
    /* 8 */ {730, "1221"},
    /* 9 */ {833, "12211"},
    /* 10 */ {841, "111"},
    /* 11 */ {577, "1111111"},
    /* 12 */ {411, "1"},
    /* 13 */ {475, "1"},
    /* 14 */ {382, "1"},
    /* 15 */ {436, "1"},
    /* 16 */ {425, "1"},
    /* 17 */ {371, "1"},
    /* 18 */ {467, "1"},
    /* 19 */ {292, "1"},
    /* 20 */ {389, "1"},
    /* 21 */ {283, "1"},
    /* 22 */ {439, "1"},
    /* 23 */ {460, "1"},
    /* 24 */ {321, "1"},
    /* 25 */ {484, "1"},
    /* 26 */ {336, "1"},
    /* 27 */ {390, "1"},
    /* 28 */ {462, "1"},
    /* 29 */ {526, "1"},
    /* 30 */ {404, "1"},
    /* 31 */ {434, "1"},
    /* 32 */ {424, "1"},
    /* 33 */ {373, "1"},
    /* 34 */ {302, "1"},
    /* 35 */ {426, "1"},
    /* 36 */ {397, "1"},
    /* 37 */ {450, "1"},
    /* 38 */ {451, "1"},
    /* 39 */ {462, "1"},
    /* 40 */ {441, "1"},
    /* 41 */ {446, "1"},
    /* 42 */ {412, "1"},
    /* 43 */ {279, "1"},
    /* 44 */ {666, "11"},
    /* 45 */ {692, "1111"},
    /* 46 */ {782, "11"},
    /* 47 */ {648, "11"},
    /* 48 */ {651, "11"},
    /* 49 */ {802, "11"},
    /* 50 */ {474, "1"},
    /* 51 */ {603, "11"},
    /* 52 */ {827, "111"},
    /* 53 */ {864, "111"},
    /* 54 */ {843, "111"},
    /* 55 */ {806, "111"},
    /* 56 */ {860, "11"},
    /* 57 */ {833, "11"},
    /* 58 */ {819, "111"},
    /* 59 */ {805, "11"},
    /* 60 */ {859, "111"},
    /* 61 */ {841, "111"},
    /* 62 */ {838, "11111"},
    /* 63 */ {826, "11"},
    /* 64 */ {836, "111"},
    /* 65 */ {822, "111"},
    /* 66 */ {843, "111"},
    /* 67 */ {842, "11"},
    /* 68 */ {814, "111"},
    /* 69 */ {831, "11"},
    /* 70 */ {835, "111"},
    /* 71 */ {827, "111"},
    /* 72 */ {815, "11"},
    /* 73 */ {836, "11"},
    /* 74 */ {827, "11"},
    /* 75 */ {843, "111"},
    /* 76 */ {835, "111"},
    /* 77 */ {838, "111"},
    /* 78 */ {851, "1111"},
    /* 79 */ {835, "111"},
    /* 80 */ {838, "111"},
    /* 81 */ {847, "111"},
    /* 82 */ {848, "111"},
    /* 83 */ {850, "11111"},
    /* 84 */ {846, "111"},
    /* 85 */ {830, "111"},
    /* 86 */ {821, "111"},
    /* 87 */ {836, "111"},
    /* 88 */ {830, "11"},
    /* 89 */ {838, "111"},
    /* 90 */ {854, "111"},
    /* 91 */ {844, "111"},
    /* 92 */ {836, "11"},
    /* 93 */ {842, "111"},
    /* 94 */ {836, "11"},
    /* 95 */ {836, "11"},
    /* 96 */ {761, "111"},
    /* 97 */ {771, "111"},
    /* 98 */ {842, "1111"},
    /* 99 */ {824, "111"},
    /* 100 */ {825, "11"},
    /* 101 */ {834, "111"},
    /* 102 */ {844, "11"},
    /* 103 */ {827, "11"},
    /* 104 */ {816, "111"},
    /* 105 */ {842, "11111"},
    /* 106 */ {831, "111"},
    /* 107 */ {826, "111"},
    /* 108 */ {856, "1111"},
    /* 109 */ {843, "111"},
    /* 110 */ {830, "111"},
    /* 111 */ {840, "111"},
    /* 112 */ {838, "11"},
    /* 113 */ {874, "111"},
    /* 114 */ {769, "111"},
    /* 115 */ {380, "1"},
    /* 116 */ {745, "11"},
    /* 117 */ {777, "111"},
    /* 118 */ {484, "1"},
    /* 119 */ {485, "1"},
    /* 120 */ {546, "1"},
    /* 121 */ {747, "11"},
    /* 122 */ {470, "1"},
    /* 123 */ {621, "11"},
    /* 124 */ {710, "11"},
    /* 125 */ {782, "11"},
    /* 126 */ {398, "1"},
    /* 127 */ {370, "1"},
    /* 128 */ {632, "11"},
    /* 129 */ {408, "1"},
    /* 130 */ {476, "1"},
    /* 131 */ {547, "11"},
    /* 132 */ {482, "1"},
    /* 133 */ {556, "11"},
    /* 134 */ {677, "11"},
    /* 135 */ {615, "11"},
    /* 136 */ {636, "11"},
    /* 137 */ {466, "11"},
    /* 138 */ {361, "1"},
    /* 139 */ {406, "1"},
    /* 140 */ {551, "11"},
    /* 141 */ {676, "11"},
    /* 142 */ {393, "1"},
    /* 143 */ {529, "1"},
    /* 144 */ {808, "11"},
    /* 145 */ {588, "1"},
    /* 146 */ {596, "1"},
    /* 147 */ {694, "11"},
    /* 148 */ {448, "1"},
    /* 149 */ {455, "1"},
    /* 150 */ {422, "1"},
    /* 151 */ {603, "1222"},
    /* 152 */ {635, "1"},
    /* 153 */ {433, "1"},
    /* 154 */ {427, "1"},
    /* 155 */ {448, "1"},
    /* 156 */ {710, "1222"},
    /* 157 */ {569, "11"},
    /* 158 */ {323, "1"},
    /* 159 */ {802, "111"},
    /* 160 */ {841, "11111111"},
    /* 161 */ {822, "1111111"},
    /* 162 */ {825, "1111111"},
    /* 163 */ {813, "111111"},
    /* 164 */ {820, "111111"},
    /* 165 */ {829, "111111"},
    /* 166 */ {781, "111111"},
    /* 167 */ {788, "111111"},
    /* 168 */ {760, "111111"},
    /* 169 */ {807, "111111"},
    /* 170 */ {839, "111111"},
    /* 171 */ {813, "111111"},
    /* 172 */ {822, "111111"},
    /* 173 */ {772, "111111"},
    /* 174 */ {826, "11111"},
};
// Fixes the row count, so a dropped or added row fails to build rather than shifting every later
// entry's row.
static_assert(std::size(kStated) == 175);

// The answers that open with a fixed reply.
struct FixedOpening {
    // The entry whose shown text must start with the opening.
    int entry;
    // Includes the leading Tab, so it matches only at the start of the first paragraph; "\tYes"
    // matches "\tYes." and "\tYes, …" alike.
    std::string_view opening;
};
// An entry with no text yet gives an empty prefix here and fails this check instead of being
// passed over.
constexpr FixedOpening kOpenings[] = {{32, "\tNo."}, {39, "\tYes"}, {42, "\tYes"}};

// The essay whose texts all stay close to the library's width.
constexpr int kGiftOfChoiceFirst = 52;
// The range is inclusive at both ends, so it covers 63 entries.
constexpr int kGiftOfChoiceLast = 114;
// Equal to the smallest stated length in the range, entry 96's.
constexpr int kGiftOfChoiceShortest = 761;
// Equal to the largest stated length in the range, entry 113's, which is also kLongestEntry.
constexpr int kGiftOfChoiceLongest = 874;

// The longest text; the library's width is its length and ten blanks.
constexpr int kLongestEntry = 113;

// The typographic characters a text may hold, as Windows-1252 bytes:
// ‘ ’ “ ” and the em dash.
constexpr std::string_view kTypographic = "\x91\x92\x93\x94\x97";

// A line of Tabs only, or an empty one, yields its whole size: "\t\tX" gives 2, "\t\t" gives 2 and
// "" gives 0.
std::size_t LeadingTabs(std::string_view line)
{
    const std::size_t tabs = line.find_first_not_of('\t');
    return tabs == std::string_view::npos ? line.size() : tabs;
}

// Builds the digit string that is compared with StatedText::layout, one digit for each line that
// ends with CR LF.
std::string Layout(std::string_view shown)
{
    // The last piece holds whatever follows the final CR LF, and that piece is empty when the text
    // ends properly.
    std::vector<std::string> lines = test::Lines(shown);
    // Drops that trailing piece, so it adds no digit; a text that does not end in CR LF loses its
    // unended last line here, and EachTextHasTheStoredForm reports it.
    lines.pop_back();
    std::string layout;
    for (std::string_view line : lines)
        layout += std::to_string(LeadingTabs(line));
    return layout;
}

// Ascending entry numbers as runs: "51-114, 116".
std::string Runs(const std::vector<int>& entries)
{
    std::string runs;
    // Each outer pass covers one run; j walks on while the next number is exactly one more. For
    // example, {51, 52, 53, 116} gives "51-53, 116".
    for (std::size_t i = 0; i < entries.size();) {
        std::size_t j = i;
        while (j + 1 < entries.size() && entries[j + 1] == entries[j] + 1)
            ++j;
        // The separator comes only after the first run, so the output never opens with a comma.
        runs += (runs.empty() ? "" : ", ") + std::to_string(entries[i]);
        // A run of a single number is written without a dash.
        if (j > i)
            runs += "-" + std::to_string(entries[j]);
        i = j + 1;
    }
    return runs;
}

// Puts each problem on its own indented line, so the failure message starts with a line break.
std::string Listing(const std::vector<std::string>& problems)
{
    std::string listing;
    for (const std::string& problem : problems)
        listing += "\n  " + problem;
    return listing;
}

std::string Entry(int j)
{
    return "entry " + std::to_string(j) + ": ";
}

// The Knowledge Library as its four loaders fill it, with its heading index.
// Each check but EveryEntryHasItsText passes over the entries that have no
// text yet, so that an unwritten entry is reported once, by that test.
class KnowLibraryText : public ::testing::Test {
protected:
    // The loaders fill the entries in order, and IndexKnowLibrary then builds SectionStart and
    // EntryKind from the headings, which the merge test reads.
    void SetUp() override
    {
        test::ResetProgramState();
        LoadKnowLibrary1(Libraries);
        LoadKnowLibrary2(Libraries);
        LoadKnowLibrary3(Libraries);
        LoadKnowLibrary4(Libraries);
        IndexKnowLibrary(Libraries);
    }
    // Libraries is shared program state, so it is cleared after each test to keep the loaded texts
    // out of later tests.
    void TearDown() override { test::ResetProgramState(); }

    static const TextLibrary& Know() { return Libraries.KnowLibrary; }
    // at() throws on an index past the stored entries; the view points into Libraries and stays
    // valid only while Libraries is unchanged.
    static std::string_view Text(int j) { return test::ShownText(Know().EntryText.at(static_cast<std::size_t>(j))); }

    // Entries whose shown text is empty are left out, so the tests that use this list skip
    // unwritten entries.
    static std::vector<int> Written()
    {
        std::vector<int> written;
        for (int j = 0; j <= Know().LastEntry; ++j)
            if (!Text(j).empty())
                written.push_back(j);
        return written;
    }
};

TEST_F(KnowLibraryText, HoldsAStatedTextForEveryEntry)
{
    EXPECT_EQ(Know().LastEntry, 174);
    EXPECT_EQ(Know().EntryHead.size(), std::size(kStated));
    EXPECT_EQ(Know().EntryText.size(), std::size(kStated));
}

// This is the one check that reports unwritten entries, listing them as runs such as "51-114,
// 116".
TEST_F(KnowLibraryText, EveryEntryHasItsText)
{
    std::vector<int> empty;
    for (int j = 0; j <= Know().LastEntry; ++j)
        if (Text(j).empty())
            empty.push_back(j);
    EXPECT_TRUE(empty.empty()) << "entries without a text: " << Runs(empty);
}

// Collects every problem first and reports them in one failure, so a single run lists every
// malformed entry.
TEST_F(KnowLibraryText, EachTextHasTheStoredForm)
{
    std::vector<std::string> problems;
    for (int j : Written()) {
        const std::string& slot = Know().EntryText[static_cast<std::size_t>(j)];
        // Every stored slot must be exactly as wide as the library, text and padding together.
        if (slot.size() != static_cast<std::size_t>(KnowTextWidth))
            problems.push_back(Entry(j) + "slot of " + std::to_string(slot.size()) + " characters");
        // Only blanks may follow the last CR LF: the padding.
        const std::vector<std::string> lines = test::Lines(Text(j));
        if (!lines.back().empty())
            problems.push_back(Entry(j) + "does not end with CR LF before its padding");
        // The bound n + 1 < size leaves out the trailing piece after the last CR LF.
        for (std::size_t n = 0; n + 1 < lines.size(); ++n) {
            const std::string_view line = lines[n];
            const std::size_t tabs = LeadingTabs(line);
            const std::string where = Entry(j) + "line " + std::to_string(n + 1) + " ";
            // Only paragraphs (one Tab) and list items (two Tabs) are allowed; this library has no
            // sub-items.
            if (tabs < 1 || tabs > 2)
                problems.push_back(where + "begins with " + std::to_string(tabs) + " Tabs");
            // A line of Tabs and blanks only counts as empty.
            if (line.find_first_not_of(' ', tabs) == std::string_view::npos)
                problems.push_back(where + "is empty");
            // The split has already removed each CR LF, so a lone CR or LF shows up here as code
            // 13 or 10.
            for (std::size_t k = tabs; k < line.size(); ++k) {
                const auto c = static_cast<unsigned char>(line[k]);
                if (c < 0x20) {
                    problems.push_back(where + "holds control character " + std::to_string(c));
                    // Stops at the first control character, so each line gives at most one report.
                    break;
                }
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << Listing(problems);
}

TEST_F(KnowLibraryText, EachTextHasItsStatedLengthAndLayout)
{
    std::vector<std::string> problems;
    for (int j : Written()) {
        const StatedText& stated = kStated[j];
        const std::size_t length = Text(j).size();
        if (length != static_cast<std::size_t>(stated.length))
            problems.push_back(Entry(j) + std::to_string(length) + " characters, stated " +
                               std::to_string(stated.length));
        const std::string layout = Layout(Text(j));
        if (layout != stated.layout)
            problems.push_back(Entry(j) + "layout " + layout + ", stated " + std::string(stated.layout));
    }
    EXPECT_TRUE(problems.empty()) << Listing(problems);
}

// SCOPED_TRACE adds the entry number to any failure.
TEST_F(KnowLibraryText, AnswersOpenWithTheirFixedReply)
{
    for (const FixedOpening& fixed : kOpenings) {
        SCOPED_TRACE(fixed.entry);
        EXPECT_EQ(Text(fixed.entry).substr(0, fixed.opening.size()), fixed.opening);
    }
}

TEST_F(KnowLibraryText, TextsUseTypographicPunctuationOnly)
{
    std::vector<std::string> problems;
    for (int j : Written()) {
        const std::string_view text = Text(j);
        // Reports only the first straight quote of each text, by its position in the shown text.
        if (text.find_first_of("'\"") != std::string_view::npos)
            problems.push_back(Entry(j) + "straight quote at " + std::to_string(text.find_first_of("'\"")));
        if (text.find("--") != std::string_view::npos)
            problems.push_back(Entry(j) + "\"--\" at " + std::to_string(text.find("--")));
        for (std::size_t k = 0; k < text.size(); ++k) {
            const char c = text[k];
            // Any byte of 0x80 or more must be one of the five typographic bytes; the first other
            // one is reported with its code and position, and the rest of that text is skipped.
            if (static_cast<unsigned char>(c) >= 0x80 && kTypographic.find(c) == std::string_view::npos) {
                problems.push_back(Entry(j) + "character " + std::to_string(static_cast<unsigned char>(c)) + " at " +
                                   std::to_string(k));
                break;
            }
        }
    }
    EXPECT_TRUE(problems.empty()) << Listing(problems);
}

// Checks both the stated table and the stored texts against the bounds, so a wrong row is caught
// even before its text is written.
TEST_F(KnowLibraryText, GiftOfChoiceTextsStayCloseToTheWidth)
{
    std::vector<std::string> problems;
    for (int j = kGiftOfChoiceFirst; j <= kGiftOfChoiceLast; ++j) {
        const int stated = kStated[j].length;
        const int length = static_cast<int>(Text(j).size());
        if (stated < kGiftOfChoiceShortest || stated > kGiftOfChoiceLongest)
            problems.push_back(Entry(j) + "stated " + std::to_string(stated));
        // A length of 0 is an unwritten entry and is passed over.
        if (length > 0 && (length < kGiftOfChoiceShortest || length > kGiftOfChoiceLongest))
            problems.push_back(Entry(j) + std::to_string(length) + " characters");
    }
    EXPECT_TRUE(problems.empty()) << Listing(problems);
}

TEST_F(KnowLibraryText, Entry113IsTheLongestAndSetsTheWidth)
{
    // 874 + 10 = 884: the library width that comes from entry 113's stated length.
    EXPECT_EQ(KnowTextWidth, kStated[kLongestEntry].length + 10);
    EXPECT_EQ(static_cast<int>(Text(kLongestEntry).size()) + 10, KnowTextWidth) << "the text of entry 113";
    // Covers all entries, written or not; an unwritten text of size 0 always passes the size
    // check.
    for (int j = 0; j <= Know().LastEntry; ++j) {
        if (j == kLongestEntry)
            continue;
        SCOPED_TRACE(j);
        EXPECT_LT(kStated[j].length, kStated[kLongestEntry].length);
        EXPECT_LT(Text(j).size(), static_cast<std::size_t>(kStated[kLongestEntry].length));
    }
}

// Besides the panels and keys of the windows, the essays quote two words as
// words.
TEST_F(KnowLibraryText, EveryQuotedNameIsAPanelOrKeyOfTheWindowsOrAWordQuoted)
{
    // Passed as extra names that UnknownQuotedNames accepts along with those of the windows.
    const std::set<std::string> words = {"victim viewpoint", "Random"};
    std::vector<std::string> problems;
    for (int j : Written())
        for (const std::string& name : test::UnknownQuotedNames(std::string(Text(j)), words))
            problems.push_back(Entry(j) + name);
    EXPECT_TRUE(problems.empty()) << "quoted names that are no panel, key or button of the windows:"
                                  << Listing(problems);
}

// Merge sums, for each entry after the section's own, the shown text's length
// and the stored heading's length, up to and including the entry that opens
// the next section, or the library's last entry.
TEST_F(KnowLibraryText, EverySectionMergesWithinTheLimit)
{
    // The heading index lists seven section starts for this library.
    ASSERT_EQ(Know().SectionStart.size(), 7u);
    std::vector<std::string> problems;
    for (const std::int16_t start : Know().SectionStart) {
        // The sum is 32-bit, since a whole section's texts and headings can add up past what a
        // 16-bit value holds.
        std::int32_t sum = 0;
        // For the section starting at 0, with the next section at 12, entries 1 through 12 are
        // summed; entry 12's own text and heading are counted before the break. The last section,
        // at 158, sums entries 159 through 174.
        for (int k = start + 1; k <= Know().LastEntry; ++k) {
            sum += static_cast<std::int32_t>(Text(k).size() + Know().EntryHead[static_cast<std::size_t>(k)].size());
            if (Know().EntryKind[static_cast<std::size_t>(k)] == HeadingKind::Section)
                break;
        }
        if (sum > MergeLimit)
            problems.push_back("section at entry " + std::to_string(start) + ": " + std::to_string(sum) +
                               " characters");
    }
    EXPECT_TRUE(problems.empty()) << Listing(problems);
}

}  // namespace
}  // namespace kvr

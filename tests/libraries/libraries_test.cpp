/*
 * Checks the three text libraries and the suggestions once loaded: entry counts, widths and
 * heading levels, headings at chosen entries, the range each loader fills, the section index, the
 * handover of a preload, the 1001 error of CheckLibraries, and how FixedWidth and StoreEntries
 * store a text. Library maps a library id onto its member of the shared Libraries state. The
 * LoadedLibraries fixture loads everything through LoadLibraries and resets program state around
 * each test. Plain TESTs set Libraries and Suggestions to empty themselves, and clear them again
 * at the end where they fill them.
 */
#include "core/reader_coupling.h"
#include "libraries/libraries.h"
#include "libraries/library_fill.h"
#include "libraries/library_preload.h"
#include "libraries/suggestions.h"
#include "platform/base/errors.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kvr {
namespace {

// Id 2 is Information and id 3 is Knowledge; any other id, 4 included, gives the Advanced
// Knowledge library.
TextLibrary& Library(int id)
{
    switch (id) {
    case 2: return Libraries.HelpLibrary;
    case 3: return Libraries.KnowLibrary;
    default: return Libraries.AknowLibrary;
    }
}

class LoadedLibraries : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        LoadLibraries();
    }
    void TearDown() override { test::ResetProgramState(); }
};

// Counts leading Tabs: 0 for a section heading written "< … >", 1 for a topic and 2 for a
// subtopic. For example, "\t\tUser’s Manual" gives 2. The bound stops the count on a heading made
// only of Tabs.
int Level(const std::string& head)
{
    int tabs = 0;
    while (tabs < static_cast<int>(head.size()) && head[static_cast<std::size_t>(tabs)] == '\t')
        ++tabs;
    return tabs;
}

TEST_F(LoadedLibraries, EachLibraryHasItsEntriesWidthsAndLevels)
{
    struct Case {
        int id;
        int lastEntry;
        std::size_t width;
        int sections, topics, subtopics;
    };
    // The three level counts add up to every entry: 6 + 26 + 143 = 175, 7 + 29 + 139 = 175, and 3
    // + 58 + 0 = 61 for entries 0 through 60.
    const Case cases[] = {
        {2, 174, 870, 6, 26, 143},
        {3, 174, 884, 7, 29, 139},
        {4, 60, 2842, 3, 58, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TextLibrary& lib = Library(c.id);
        EXPECT_EQ(lib.LastEntry, c.lastEntry);
        ASSERT_EQ(lib.EntryHead.size(), static_cast<std::size_t>(c.lastEntry) + 1);
        ASSERT_EQ(lib.EntryText.size(), static_cast<std::size_t>(c.lastEntry) + 1);
        int count[3] = {0, 0, 0};
        for (int j = 0; j <= c.lastEntry; ++j) {
            SCOPED_TRACE(j);
            const std::string& head = lib.EntryHead[static_cast<std::size_t>(j)];
            const int level = Level(head);
            // Asserted before it is used as an index into count.
            ASSERT_LE(level, 2);
            ++count[level];
            // A heading must hold something after its Tabs.
            ASSERT_GT(head.size(), static_cast<std::size_t>(level));
            EXPECT_EQ(head.find_first_of("\r\n\"'", 0), std::string::npos);
            // No Tab may appear after the leading ones, so the level is set by the leading Tabs
            // alone.
            EXPECT_EQ(head.find('\t', static_cast<std::size_t>(level)), std::string::npos);
            if (level == 0) {
                EXPECT_EQ(head.substr(0, 2), "< ");
                EXPECT_EQ(head.substr(head.size() - 2), " >");
            }
            // A stored text is as wide as the library; right-trimmed it is
            // empty or Tab-led lines that each end with CR LF.
            const std::string& text = lib.EntryText[static_cast<std::size_t>(j)];
            ASSERT_EQ(text.size(), c.width);
            // For an all-blank slot, find_last_not_of returns npos, and npos + 1 wraps to 0, so
            // shown is empty.
            const std::string shown = text.substr(0, text.find_last_not_of(' ') + 1);
            if (!shown.empty()) {
                EXPECT_EQ(shown.substr(shown.size() - 2), "\r\n");
                // Walks the text one CR LF at a time; an unended tail fails the ASSERT_NE and
                // stops checking this library.
                for (std::size_t at = 0; at < shown.size();) {
                    const std::size_t end = shown.find("\r\n", at);
                    ASSERT_NE(end, std::string::npos);
                    EXPECT_EQ(shown[at], '\t');
                    EXPECT_EQ(shown.substr(at, end - at).find_first_of("\r\n\"'"), std::string::npos);
                    at = end + 2;
                }
            }
        }
        EXPECT_EQ(count[0], c.sections);
        EXPECT_EQ(count[1], c.topics);
        EXPECT_EQ(count[2], c.subtopics);
    }
}

TEST_F(LoadedLibraries, HeadingsStandAtTheirEntries)
{
    struct Case {
        int id;
        int entry;
        std::string head;
    };
    // Headings are compared byte for byte, including a trailing blank where one is stored (entries
    // 3/74 and 4/23) and the Windows-1252 byte 0x92 for the apostrophe.
    const Case cases[] = {
        {2, 0, "< Introduction for the New User >"},
        {2, 13, "< Immediate Help >"},
        {2, 26, "\t\tUser\x92s Manual"},
        {2, 54, "\t\tF-key Alternatives for the Mouse"},
        {2, 61, "< Program Instructions and Techniques >"},
        {2, 68, "\t\tWrite Window Command Components"},
        {2, 69, "\t\tWrite Window Text Components"},
        {2, 145, "\t\tInterpreting Your Messages"},
        {2, 146, "\t\tPast Decisions, Future Choices"},
        {2, 157, "< Information about Corvane Technology >"},
        {2, 174, "\t\tEnd User License Agreement"},
        {3, 0, "< The Corvane Knowledge System >"},
        {3, 57, "\t\tSharing with Others"},
        {3, 58, "\t\tLanguage for Communication"},
        {3, 74, "\tResisting Yourself "},
        {3, 114, "\t\tThe Gift of Choice"},
        {3, 115, "< Your Experience of Knowledge >"},
        {3, 173, "\t\tGive and Receive Love without Condition"},
        {3, 174, "\t\tKnow Yourself as Part of the One"},
        {4, 3, "\tInto the Unknown"},
        {4, 13, "< The Veyrolith >"},
        {4, 23, "\tDual Identity of Self and World "},
        {4, 25, "\tDual Awareness of Past and Future"},
        {4, 26, "\tHexality of Time-Space Reality"},
        {4, 57, "\tTrust in Life\x92s Unpredictability"},
        {4, 60, "\tFulfillment of Self-World as One"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.entry));
        EXPECT_EQ(Library(c.id).EntryHead.at(static_cast<std::size_t>(c.entry)), c.head);
    }
}

// Starts from empty Libraries so that only these loaders fill them. After each step, every heading
// up to filledTo must be set and any past it empty; each later loader of a library adds on top of
// what the earlier ones left.
TEST(LibraryLoaders, EachLoaderFillsExactlyItsRange)
{
    Libraries = {};
    struct Step {
        void (*load)(LibraryState&);
        int id;
        int filledTo;
    };
    const Step steps[] = {
        {LoadHelpLibrary1, 2, 68},  {LoadHelpLibrary2, 2, 145}, {LoadHelpLibrary3, 2, 174}, {LoadKnowLibrary1, 3, 57},
        {LoadKnowLibrary2, 3, 115}, {LoadKnowLibrary3, 3, 173}, {LoadKnowLibrary4, 3, 174}, {LoadAknowLibrary1, 4, 25},
        {LoadAknowLibrary2, 4, 51}, {LoadAknowLibrary3, 4, 60},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.id) + " to " + std::to_string(s.filledTo));
        s.load(Libraries);
        const TextLibrary& lib = Library(s.id);
        for (std::size_t j = 0; j < lib.EntryHead.size(); ++j)
            EXPECT_EQ(lib.EntryHead[j].empty(), static_cast<int>(j) > s.filledTo) << j;
    }

    // The first suggestions loader fills slots 1 through 229 and sets the count to 289; slot 0 is
    // never filled. The second loader fills the rest.
    Suggestions = {};
    LoadSuggestions1(Suggestions);
    EXPECT_EQ(Suggestions.SuggestionCount, 289);
    for (std::size_t k = 0; k < Suggestions.SuggestionText.size(); ++k)
        EXPECT_EQ(Suggestions.SuggestionText[k].empty(), k == 0 || k > 229) << k;
    LoadSuggestions2(Suggestions);
    for (std::size_t k = 0; k < Suggestions.SuggestionText.size(); ++k)
        EXPECT_EQ(Suggestions.SuggestionText[k].empty(), k == 0) << k;

    // Clears the shared state this plain TEST filled, so it does not reach later tests.
    Libraries = {};
    Suggestions = {};
}

// k moves to the next section when j reaches its start; the expected end is the entry before the
// next start, or LastEntry for the last section.
TEST_F(LoadedLibraries, HeadingIndexMarksSectionsAndTheirEnds)
{
    struct Case {
        int id;
        std::vector<std::int16_t> starts;
    };
    const Case cases[] = {
        {2, {0, 13, 16, 61, 109, 157}},
        {3, {0, 12, 43, 51, 115, 138, 158}},
        {4, {0, 8, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const TextLibrary& lib = Library(c.id);
        EXPECT_EQ(lib.LastSection, static_cast<int>(c.starts.size()) - 1);
        EXPECT_EQ(lib.SectionStart, c.starts);
        ASSERT_EQ(lib.EntryKind.size(), lib.EntryHead.size());
        ASSERT_EQ(lib.SectionEnd.size(), lib.EntryHead.size());
        std::size_t k = 0;
        for (int j = 0; j <= lib.LastEntry; ++j) {
            SCOPED_TRACE(j);
            if (k + 1 < c.starts.size() && j == c.starts[k + 1])
                ++k;
            const bool opens = j == c.starts[k];
            const int end = k + 1 < c.starts.size() ? c.starts[k + 1] - 1 : lib.LastEntry;
            EXPECT_EQ(lib.EntryKind[static_cast<std::size_t>(j)], opens ? HeadingKind::Section : HeadingKind::Topic);
            EXPECT_EQ(lib.SectionEnd[static_cast<std::size_t>(j)], end);
        }
    }
    // Help's first section runs from entry 0 to 12. Entry 15 sits in the section 13 to 15, so its
    // end is 15.
    EXPECT_EQ(Libraries.HelpLibrary.SectionEnd[0], 12);
    EXPECT_EQ(Libraries.HelpLibrary.SectionEnd[15], 15);
    EXPECT_EQ(Libraries.KnowLibrary.SectionEnd[114], 114);
    EXPECT_EQ(Libraries.AknowLibrary.SectionEnd[12], 12);
}

// The index is seeded with stale values of the wrong size. Rebuilding must replace them with
// vectors sized to the five headings, where the empty heading at entry 2 opens a section just like
// "< A >" does.
TEST(HeadingIndex, AnEmptyHeadingOpensASectionAndTheIndexIsBuiltAfresh)
{
    Libraries = {};
    TextLibrary& lib = Libraries.HelpLibrary;
    lib.LastEntry = 4;
    lib.EntryHead = {"< A >", "\tb", "", "\t\tc", "\td"};
    lib.SectionStart = {9, 9, 9, 9, 9, 9, 9};
    lib.EntryKind.assign(8, HeadingKind{9});
    IndexHelpLibrary(Libraries);
    EXPECT_EQ(lib.LastSection, 1);
    EXPECT_EQ(lib.SectionStart, (std::vector<std::int16_t>{0, 2}));
    using enum HeadingKind;
    // A subtopic heading such as "\t\tc" is marked Topic; EntryKind tells only sections apart from
    // the rest.
    EXPECT_EQ(lib.EntryKind, (std::vector<HeadingKind>{Section, Topic, Section, Topic, Topic}));
    EXPECT_EQ(lib.SectionEnd, (std::vector<std::int16_t>{1, 1, 4, 4, 4}));
    Libraries = {};
}

// The main program loads the libraries on a worker from its start and
// hands the preload to the Write window's load, which takes them: the same
// as loaded here. A preload nothing took leaves Libraries and Suggestions
// alone: the worker built its own.
TEST_F(LoadedLibraries, TakesTheLibrariesLoadedBesideTheStart)
{
    // Copies are taken before the reset, to compare against what the preload hands over.
    const LibraryState loadedHere = Libraries;
    const SuggestionState suggestionsHere = Suggestions;
    test::ResetProgramState();
    {
        // A preload that goes out of scope without being taken leaves the reset state as it is, as
        // the checks that follow show.
        LibraryPreload untaken;
    }
    EXPECT_EQ(Libraries.HelpLibrary.LastEntry, 0);
    EXPECT_TRUE(Libraries.KnowLibrary.EntryHead.empty());
    EXPECT_TRUE(Libraries.AknowLibrary.EntryKind.empty());
    EXPECT_EQ(Suggestions.SuggestionCount, 0);
    EXPECT_TRUE(Suggestions.SuggestionText[SuggestionsTotal].empty());
    {
        // The preload is handed to LoadLibraries, which takes what it loaded; the scope then ends
        // the preload.
        LibraryPreload preload;
        LoadLibraries(&preload);
    }
    for (int id = 2; id <= LibraryCount; ++id) {
        SCOPED_TRACE(id);
        const TextLibrary& here = id == 2   ? loadedHere.HelpLibrary
                                  : id == 3 ? loadedHere.KnowLibrary
                                            : loadedHere.AknowLibrary;
        const TextLibrary& taken = Library(id);
        EXPECT_EQ(taken.LastEntry, here.LastEntry);
        EXPECT_EQ(taken.LastSection, here.LastSection);
        EXPECT_TRUE(taken.EntryHead == here.EntryHead);
        EXPECT_TRUE(taken.EntryText == here.EntryText);
        EXPECT_EQ(taken.SectionStart, here.SectionStart);
        EXPECT_EQ(taken.EntryKind, here.EntryKind);
        EXPECT_EQ(taken.SectionEnd, here.SectionEnd);
    }
    EXPECT_EQ(Suggestions.SuggestionCount, suggestionsHere.SuggestionCount);
    EXPECT_TRUE(Suggestions.SuggestionText == suggestionsHere.SuggestionText);
}

TEST_F(LoadedLibraries, CheckLibrariesRaises1001OnlyForAnEmptyCheckedLastEntry)
{
    struct Case {
        const char* what;
        std::function<void()> change;
        bool raises;
    };
    // Only the last entries that are checked raise the error: Information's heading 174,
    // Knowledge's heading 174 and the last suggestion. A blank heading counts as present, and
    // Advanced Knowledge's last heading is not checked.
    const Case cases[] = {
        {"complete", [] {}, false},
        {"Information last heading empty", [] { Libraries.HelpLibrary.EntryHead[174].clear(); }, true},
        {"Knowledge last heading empty", [] { Libraries.KnowLibrary.EntryHead[174].clear(); }, true},
        {"last Suggestion empty", [] { Suggestions.SuggestionText[SuggestionsTotal].clear(); }, true},
        {"Suggestions never loaded", [] { Suggestions = {}; }, true},
        {"Information never loaded", [] { Libraries.HelpLibrary = {}; }, true},
        {"Information last heading a blank", [] { Libraries.HelpLibrary.EntryHead[174] = " "; }, false},
        {"Advanced Knowledge last heading empty", [] { Libraries.AknowLibrary.EntryHead[60].clear(); }, false},
        {"another entry empty", [] { Libraries.KnowLibrary.EntryHead[173].clear(); }, false},
        {"another Suggestion empty", [] { Suggestions.SuggestionText[288].clear(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reloads from empty, so one case's change does not carry into the next.
        Libraries = {};
        Suggestions = {};
        LoadLibraries();
        c.change();
        if (c.raises) {
            // A KvrError must be raised with number 1001; an exception of any other type leaves
            // the test through this catch and fails it.
            try {
                CheckLibraries();
                ADD_FAILURE() << "no error raised";
            } catch (const KvrError& e) {
                EXPECT_EQ(e.Number(), 1001);
            }
        } else {
            EXPECT_NO_THROW(CheckLibraries());
        }
    }
}

TEST(FixedWidthText, PadsWithBlanksAndCutsAtTheWidth)
{
    struct Case {
        std::string text;
        std::size_t width;
        std::string slot;
    };
    // "\tA.\r\n" has 5 characters, so 3 blanks bring it to 8; a longer text is cut to the width,
    // and an empty one becomes all blanks.
    const Case cases[] = {
        {"\tA.\r\n", 8, "\tA.\r\n   "},
        {"", 4, "    "},
        {"abcd", 4, "abcd"},
        {"abcdef", 4, "abcd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FixedWidth(c.text, c.width), c.slot) << c.text;
}

TEST(FixedWidthText, StoredTextsGetCrLfAndOneByteTypographicCharacters)
{
    TextLibrary lib;
    BeginLibrary(lib, 2, 26);
    // The UTF-8 curly quotes, em dash and apostrophe become single Windows-1252 bytes, and each LF
    // becomes CR LF.
    const LibraryEntry entries[] = {{"\tIt’s", "\t“One.”\n\t\tTwo — three.\n"}};
    StoreEntries(lib, 26, 1, entries);
    EXPECT_EQ(lib.LastEntry, 2);
    EXPECT_EQ(lib.EntryHead, (std::vector<std::string>{"", "\tIt\x92s", ""}));
    // The converted text has 9 + 16 = 25 characters, so one blank pads it to the width of 26;
    // entries 0 and 2, with no text, stay as blanks and empty headings.
    EXPECT_EQ(lib.EntryText[1], "\t\x93One.\x94\r\n\t\tTwo \x97 three.\r\n ");
    EXPECT_EQ(lib.EntryText[0], std::string(26, ' '));
    EXPECT_EQ(lib.EntryText[2], std::string(26, ' '));
}

}  // namespace
}  // namespace kvr

// The texts of the Advanced Knowledge Library as the loaders store them: each
// text's length and layout as the library's contents state them, the form
// every text follows, its typography, the fixed phrases of the essays, the
// one-sentence paragraphs of the Veyrolith, the terms and names the texts
// quote, the width that the longest text sets, and the sections' sizes as the
// contents give them for a merge: the Veyrolith alone is too long to merge.
#include "libraries/libraries.h"
#include "platform/base/cp1252.h"
#include "tests/libraries/library_text_kit.h"
#include "tests/libraries/quoted_names.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {
namespace {

// What each text must be: its length in characters (every Tab and each CR LF
// as two included, padding excluded), its paragraphs, and how many of them end
// in an em dash and run on into the next.
struct Stated {
    int length;
    int paragraphs;
    int dashEnds;
};

// clang-format off
constexpr std::array<Stated, 61> kStated = {{
    // Awakening into Wonder
    /* 0 */ {295, 1, 0}, {929, 4, 0}, {978, 4, 1}, {2832, 6, 1}, {2690, 8, 3},
    /* 5 */ {1790, 6, 0}, {1107, 3, 1}, {2286, 6, 3},
    // Introduction to the Veyrolith
    /* 8 */ {591, 3, 0}, {881, 4, 1}, {1179, 3, 0}, {1099, 3, 0}, {906, 3, 0},
    // The Veyrolith
    /* 13 */ {424, 2, 0}, {1376, 5, 0},
    /* 15 */ {1972, 7, 0}, {1917, 7, 0}, {1473, 6, 0}, {1505, 6, 0}, {1979, 8, 0},
    /* 20 */ {1718, 6, 0}, {1803, 5, 0}, {1326, 5, 0}, {876, 3, 0}, {787, 3, 0},
    /* 25 */ {880, 3, 0}, {1504, 3, 0}, {1407, 4, 0}, {1503, 4, 0}, {1863, 7, 0},
    /* 30 */ {2113, 6, 0}, {1992, 8, 0}, {1652, 4, 0}, {1834, 7, 0}, {1899, 7, 0},
    /* 35 */ {1586, 4, 0}, {1907, 5, 0}, {1549, 5, 0}, {1511, 6, 0}, {1884, 7, 0},
    /* 40 */ {1745, 5, 0}, {1742, 6, 0}, {1774, 8, 0}, {1486, 7, 0}, {1670, 5, 0},
    /* 45 */ {1686, 9, 0}, {2238, 9, 0}, {1927, 8, 0}, {2046, 8, 0}, {1588, 5, 0},
    /* 50 */ {1620, 6, 0}, {1792, 7, 0}, {1817, 5, 0}, {2055, 8, 0}, {1527, 4, 0},
    /* 55 */ {1680, 7, 0}, {1510, 6, 0}, {1357, 4, 0}, {1283, 6, 0}, {1174, 7, 0},
    /* 60 */ {892, 3, 0},
}};
// clang-format on

constexpr bool EveryEntryStated()
{
    for (const Stated& s : kStated)
        if (s.length == 0 || s.paragraphs == 0)
            return false;
    return true;
}
static_assert(EveryEntryStated(), "one row for each of the 61 entries");

// The longest text of the library; the library's width is its length + 10.
constexpr int kLongestEntry = 3;

// The first entry of the Veyrolith, whose paragraphs are single sentences.
constexpr int kVeyrolith = 13;

constexpr int VeyrolithParagraphs()
{
    int paragraphs = 0;
    for (std::size_t j = kVeyrolith; j < kStated.size(); ++j)
        paragraphs += kStated[j].paragraphs;
    return paragraphs;
}
static_assert(VeyrolithParagraphs() == 276, "the Veyrolith's 276 paragraphs");

// Paragraphs of the first two sections whose number of sentences is stated
// (paragraphs counted from 1).
struct Shape {
    int entry;
    int paragraph;
    int sentences;
};
constexpr Shape kShapes[] = {
    {1, 4, 1}, {4, 4, 1}, {4, 8, 1}, {5, 2, 1}, {5, 4, 2}, {5, 6, 1}, {6, 3, 2}, {7, 6, 1}, {8, 3, 1}, {9, 1, 1},
};

// Words and phrases that a text must hold as its contents give them, in the
// typography the library uses.
struct Fragment {
    int entry;
    std::string_view utf8;
};
constexpr Fragment kFragments[] = {
    {1, "to Remember"},
    {2, "desire to Know"},
    {2, "Gift of Remembrance"},
    {2, "the Light"},
    {3, "the Source world"},
    {3, "the One Identity that is All That Is"},
    {4, "?”\n"},  // the question, a paragraph in quotation marks
    {4, "“Veyrolith”"},
    {4, "The Universe mirrors the quality we choose to believe."},
    {7, "Creators within the Source, the One Identity that is All That Is"},
    {8, "Information Library"},
    {8, "Knowledge Library"},
    {8, "“The Gift of Choice”"},
    {9, "Miracle of Life"},
    {10, "Corvane Orvessine"},
    {10, "Natural Wisdom"},
};

// The topics whose last paragraph begins "Thus", as their contents say; one
// more of the Veyrolith's topics closes so, to 22 in all.
constexpr int kClosingThus[] = {15, 16, 20, 21, 22, 23, 24, 25, 28, 29, 31, 34, 35, 39, 42, 43, 45, 50, 52, 56, 59};
constexpr int kThusClosers = 22;
// Topics with two "Thus" paragraphs, and one with such a paragraph within.
constexpr int kTwoThus[] = {15, 43};
constexpr int kThusWithin = 53;

// The topic whose last four paragraphs begin "The individual remembers".
constexpr int kRemembers = 58;

// The terms each topic defines, each set off in single quotes.
struct Terms {
    int entry;
    std::vector<std::string_view> terms;
};
const Terms kTerms[] = {
    {17, {"Particle", "Wave"}},
    {18, {"Duality", "Known-Unknown Duality of One Existence", "Infinity of One", "Wave-Particle Duality"}},
    {20, {"Change", "Difference", "Time-Space"}},
    {21, {"Infinite Time of Spacious Present Creation", "Infinitely Spinning", "Infinitely Expanding"}},
    {22, {"Not-Known", "known-unknown", "Identity", "Form", "Awareness"}},
    {23, {"Self", "known-identity", "World", "unknown-identity"}},
    {24, {"Body", "known-form", "Mind", "unknown-form"}},
    {25, {"Past", "Future"}},
    {26, {"Life Day", "Earth Days"}},
    {27, {"Energy", "Matter"}},
    {28, {"Remembering", "Imagining", "Activity", "Sensing"}},
    {29, {"create-share", "share-create", "Masculine", "Feminine"}},
    {30, {"Quality", "Significance", "Idea", "Significant-idea", "Experience"}},
    {31, {"Changeable-Permanence", "Inner", "Transition", "Outer"}},
    {33, {"known-past", "unknown-future", "remembering", "imagining", "sensing"}},
    {34, {"Will to Live"}},
    {40, {"Probability"}},
    {41, {"Cells"}},
    {42, {"Intention", "Desire", "Belief"}},
    {43, {"Person", "Planet"}},
    {44, {"Physical-Inertia", "Mental-Choice"}},
    {46, {"larger-scale individual", "collective of lower-scale individuals"}},
    {47, {"Physical-Sufficiency"}},
    {48, {"Coordination", "Psychological Probability"}},
    {49, {"Conscious choice", "Unconscious choice", "Expectation"}},
    {52, {"physical cause-effect"}},
    {53, {"Physical Hypnosis"}},
};

// The sections as the library's contents size them for the Read window's
// merge: the topics of the first two, with the entry that opens the next
// section, come to under 62000 characters (each text without its padding and
// its heading as stored), and so merge; those of the Veyrolith, to the
// library's last entry, come to more, and its merge is refused.
struct Merge {
    int section;
    int last;  // the last entry counted
    bool merges;
};
constexpr Merge kMerges[] = {
    {0, 8, true},
    {8, 13, true},
    {kVeyrolith, 60, false},
};

// How many of the Veyrolith's topics join pairs by "-into/from-".
constexpr int kIntoFromTopics = 18;

constexpr char kEmDash = '\x97';

class AknowLibraryText : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        LoadAknowLibrary1(Libraries);
        LoadAknowLibrary2(Libraries);
        LoadAknowLibrary3(Libraries);
        IndexAknowLibrary(Libraries);
    }
    void TearDown() override { test::ResetProgramState(); }

    static const TextLibrary& Aknow() { return Libraries.AknowLibrary; }

    // The text as a reader shows it: the stored text without its padding.
    static std::string Shown(int entry)
    {
        return std::string(test::ShownText(Aknow().EntryText.at(static_cast<std::size_t>(entry))));
    }

    static bool HasText(int entry) { return !Shown(entry).empty(); }

    // The entries that have a text, in order.
    static std::vector<int> Written()
    {
        std::vector<int> entries;
        for (int j = 0; j <= Aknow().LastEntry; ++j)
            if (HasText(j))
                entries.push_back(j);
        return entries;
    }

    static std::string Where(int entry)
    {
        const std::string& head = Aknow().EntryHead.at(static_cast<std::size_t>(entry));
        return "entry " + std::to_string(entry) + " (" + Cp1252ToUtf8(head.substr(head.find_first_not_of('\t'))) + ")";
    }

    // For a count over every topic of the Veyrolith: fails once, naming the
    // topics that have no text yet, and is true when all have one.
    static bool EveryTopicWritten(std::string_view count)
    {
        std::vector<int> empty;
        for (int j = kVeyrolith + 1; j <= Aknow().LastEntry; ++j)
            if (!HasText(j))
                empty.push_back(j);
        if (!empty.empty())
            ADD_FAILURE() << count
                          << " counts every topic of the Veyrolith; without a text: " << test::EntryList(empty);
        return empty.empty();
    }
};

// The paragraphs of a shown text, each without its Tab and CR LF. Empty when
// the text does not end with CR LF.
std::vector<std::string> Paragraphs(const std::string& shown)
{
    std::vector<std::string> paragraphs;
    for (const std::string& line : test::EndedLines(shown))
        paragraphs.push_back(line.substr(std::min(line.find_first_not_of('\t'), line.size())));
    return paragraphs;
}

// Tabs at the start of each line of a shown text that ends with CR LF.
std::vector<int> LineTabs(const std::string& shown)
{
    std::vector<int> tabs;
    for (const std::string& line : test::EndedLines(shown))
        tabs.push_back(static_cast<int>(std::min(line.find_first_not_of('\t'), line.size())));
    return tabs;
}

bool ClosesQuote(char c)
{
    return c == '\x92' || c == '\x94' || c == ')';
}

bool OpensSentence(char c)
{
    return (c >= 'A' && c <= 'Z') || c == '\x91' || c == '\x93';
}

// The sentences of one paragraph (Windows-1252). A sentence ends at a full
// stop, question or exclamation mark, with any closing quotes after it, that
// ends the paragraph or stands before a blank and a capital or an opening
// quote. A paragraph that runs on in an em dash ends in an open sentence.
std::vector<std::string> Sentences(const std::string& paragraph)
{
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        const char c = paragraph[i];
        if (c != '.' && c != '?' && c != '!')
            continue;
        std::size_t end = i + 1;
        while (end < paragraph.size() && ClosesQuote(paragraph[end]))
            ++end;
        const bool last = end == paragraph.size();
        if (last || (paragraph[end] == ' ' && end + 1 < paragraph.size() && OpensSentence(paragraph[end + 1]))) {
            sentences.push_back(paragraph.substr(start, end - start));
            start = end + 1;
            i = end;
        }
    }
    if (start < paragraph.size())
        sentences.push_back(paragraph.substr(start));
    return sentences;
}

bool BeginsWith(const std::string& text, std::string_view start)
{
    return text.compare(0, start.size(), start) == 0;
}

bool BeginsThus(const std::string& paragraph)
{
    return BeginsWith(paragraph, "Thus ") || BeginsWith(paragraph, "Thus,");
}

// The words of a paragraph that speak to the reader ("you", "your" ...).
std::string AddressedWords(const std::string& paragraph)
{
    const std::string_view addressing[] = {"you", "your", "yours", "yourself", "yourselves"};
    std::string found;
    std::string word;
    for (char c : paragraph + ' ') {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            word += LowerCaseChar(c);
            continue;
        }
        if (std::find(std::begin(addressing), std::end(addressing), word) != std::end(addressing))
            found += (found.empty() ? "" : " ") + word;
        word.clear();
    }
    return found;
}

TEST_F(AknowLibraryText, TheLibraryHas61EntriesAndEveryOneAText)
{
    ASSERT_EQ(Aknow().LastEntry, 60);
    ASSERT_EQ(Aknow().EntryHead.size(), kStated.size());
    ASSERT_EQ(Aknow().EntryText.size(), kStated.size());
    std::vector<int> empty;
    for (int j = 0; j <= Aknow().LastEntry; ++j)
        if (Shown(j).empty())
            empty.push_back(j);
    EXPECT_TRUE(empty.empty()) << empty.size() << " entries have no text yet: " << test::EntryList(empty);
}

TEST_F(AknowLibraryText, EachTextIsParagraphsEndingCrLfPaddedWithBlanks)
{
    for (int j : Written()) {
        const std::string& stored = Aknow().EntryText[static_cast<std::size_t>(j)];
        const std::string shown = Shown(j);
        EXPECT_EQ(stored.size(), static_cast<std::size_t>(AknowTextWidth)) << Where(j);
        const std::vector<std::string> paragraphs = Paragraphs(shown);
        ASSERT_FALSE(paragraphs.empty()) << Where(j) << ": the last line does not end with CR LF";
        const std::vector<int> tabs = LineTabs(shown);
        for (std::size_t k = 0; k < paragraphs.size(); ++k) {
            const std::string& p = paragraphs[k];
            const std::string at = Where(j) + ", paragraph " + std::to_string(k + 1);
            EXPECT_EQ(tabs[k], 1) << at << " begins with " << tabs[k] << " Tabs";
            ASSERT_FALSE(p.empty()) << at << " is empty";
            EXPECT_EQ(p.find_first_of("\r\n\t"), std::string::npos) << at << " holds a Tab or a lone CR or LF";
            EXPECT_NE(p.front(), ' ') << at << " has a blank after its Tab";
            EXPECT_NE(p.back(), ' ') << at << " ends in a blank";
            EXPECT_EQ(p.find("  "), std::string::npos) << at << " holds a double blank";
        }
    }
}

TEST_F(AknowLibraryText, EachTextHasItsStatedLengthParagraphsAndRunOns)
{
    for (int j : Written()) {
        const Stated& stated = kStated[static_cast<std::size_t>(j)];
        const std::string shown = Shown(j);
        EXPECT_EQ(static_cast<int>(shown.size()), stated.length) << Where(j) << " has the wrong length";
        const std::vector<std::string> paragraphs = Paragraphs(shown);
        EXPECT_EQ(static_cast<int>(paragraphs.size()), stated.paragraphs) << Where(j) << ": paragraphs";
        const auto dashEnds = std::count_if(paragraphs.begin(), paragraphs.end(),
                                            [](const std::string& p) { return !p.empty() && p.back() == kEmDash; });
        EXPECT_EQ(dashEnds, stated.dashEnds) << Where(j) << ": paragraphs that end in an em dash";
        if (!paragraphs.empty()) {
            EXPECT_NE(paragraphs.back().back(), kEmDash) << Where(j) << " ends in an em dash with nothing after it";
        }
    }
}

TEST_F(AknowLibraryText, TextsUseTypographicQuotesApostrophesAndDashesOnly)
{
    const std::string_view banned[] = {"'", "\"", "--", " - ", "..."};
    // ‘ ’ “ ” and the em dash; no other character beyond ASCII.
    const std::string_view typographic = "\x91\x92\x93\x94\x97";
    for (int j : Written()) {
        const std::string shown = Shown(j);
        for (std::string_view mark : banned)
            EXPECT_EQ(shown.find(mark), std::string::npos) << Where(j) << " holds \"" << mark << "\"";
        std::string others;
        for (char c : shown) {
            const auto byte = static_cast<unsigned char>(c);
            const bool allowed = byte >= 0x80 ? typographic.find(c) != std::string_view::npos
                                              : byte >= 0x20 || c == '\t' || c == '\r' || c == '\n';
            if (!allowed)
                others += c;
        }
        EXPECT_TRUE(others.empty()) << Where(j) << " holds \"" << Cp1252ToUtf8(others) << "\"";
    }
}

TEST_F(AknowLibraryText, TheLongestTextSetsTheWidth)
{
    const auto longest = std::max_element(kStated.begin(), kStated.end(),
                                          [](const Stated& a, const Stated& b) { return a.length < b.length; });
    EXPECT_EQ(longest - kStated.begin(), kLongestEntry);
    EXPECT_EQ(AknowTextWidth, longest->length + 10);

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

TEST_F(AknowLibraryText, TheAwakeningAndTheIntroductionHaveTheirStatedShapesAndPhrases)
{
    // An entry without a text, or without the paragraph, is reported by the
    // tests of the entries and of their layout.
    for (const Shape& shape : kShapes) {
        const std::vector<std::string> paragraphs = Paragraphs(Shown(shape.entry));
        if (paragraphs.size() < static_cast<std::size_t>(shape.paragraph))
            continue;
        const std::string& p = paragraphs[static_cast<std::size_t>(shape.paragraph - 1)];
        EXPECT_EQ(static_cast<int>(Sentences(p).size()), shape.sentences)
            << Where(shape.entry) << ", paragraph " << shape.paragraph << ": sentences";
    }
    for (const Fragment& f : kFragments) {
        if (!HasText(f.entry))
            continue;
        const std::string shown = Shown(f.entry);
        const std::string fragment = Utf8ToCp1252(f.utf8);
        std::string needle;
        for (char c : fragment)
            needle += c == '\n' ? std::string("\r\n") : std::string(1, c);
        EXPECT_NE(shown.find(needle), std::string::npos) << Where(f.entry) << " does not hold \"" << f.utf8 << "\"";
    }
}

TEST_F(AknowLibraryText, TheVeyrolithsParagraphsAreSingleSentencesInTheThirdPerson)
{
    for (int j = kVeyrolith; j <= Aknow().LastEntry; ++j) {
        const std::vector<std::string> paragraphs = Paragraphs(Shown(j));
        for (std::size_t k = 0; k < paragraphs.size(); ++k) {
            const std::string& p = paragraphs[k];
            const std::string at = Where(j) + ", paragraph " + std::to_string(k + 1);
            const std::size_t sentences = Sentences(p).size();
            EXPECT_EQ(sentences, 1u) << at << " is " << sentences << " sentences: " << Cp1252ToUtf8(p);
            const std::size_t stop = p.find_last_not_of("\x92\x94)");
            EXPECT_TRUE(stop != std::string::npos && std::string_view(".?!").find(p[stop]) != std::string_view::npos)
                << at << " does not end its sentence";
            EXPECT_TRUE(AddressedWords(p).empty()) << at << " speaks to the reader: " << AddressedWords(p);
        }
    }
}

TEST_F(AknowLibraryText, TheVeyrolithsTopicsCloseWithThusAsStated)
{
    std::vector<int> closers;
    for (int j = kVeyrolith + 1; j <= Aknow().LastEntry; ++j) {
        const std::vector<std::string> paragraphs = Paragraphs(Shown(j));
        if (!paragraphs.empty() && BeginsThus(paragraphs.back()))
            closers.push_back(j);
    }
    for (int j : kClosingThus) {
        if (HasText(j)) {
            EXPECT_NE(std::count(closers.begin(), closers.end(), j), 0) << Where(j) << " does not close with \"Thus\"";
        }
    }
    if (EveryTopicWritten("The number of topics that close with \"Thus\"")) {
        EXPECT_EQ(static_cast<int>(closers.size()), kThusClosers)
            << "topics that close with \"Thus\": " << test::EntryList(closers);
    }

    for (int j : kTwoThus) {
        const std::vector<std::string> paragraphs = Paragraphs(Shown(j));
        if (!paragraphs.empty()) {
            EXPECT_EQ(std::count_if(paragraphs.begin(), paragraphs.end(), BeginsThus), 2) << Where(j);
        }
    }
    const std::vector<std::string> within = Paragraphs(Shown(kThusWithin));
    if (!within.empty()) {
        EXPECT_TRUE(std::any_of(within.begin(), within.end() - 1, BeginsThus))
            << Where(kThusWithin) << " has no \"Thus\" paragraph before its last";
    }
}

TEST_F(AknowLibraryText, TheLastFourParagraphsOfInfiniteQualitiesBeginTheIndividualRemembers)
{
    const std::vector<std::string> paragraphs = Paragraphs(Shown(kRemembers));
    if (paragraphs.empty())
        return;  // listed by TheLibraryHas61EntriesAndEveryOneAText
    ASSERT_EQ(paragraphs.size(), 6u) << Where(kRemembers);
    for (std::size_t k = 0; k < paragraphs.size(); ++k)
        EXPECT_EQ(BeginsWith(paragraphs[k], "The individual remembers "), k >= 2)
            << Where(kRemembers) << ", paragraph " << k + 1;
}

TEST_F(AknowLibraryText, EachDefinedTermStandsInSingleQuotesAfterDefinedAs)
{
    for (const Terms& t : kTerms) {
        if (!HasText(t.entry))
            continue;
        const std::string shown = Shown(t.entry);
        for (std::string_view term : t.terms) {
            const std::string quoted = Utf8ToCp1252("‘" + std::string(term) + "’");
            EXPECT_NE(shown.find(quoted), std::string::npos) << Where(t.entry) << " does not define ‘" << term << "’";
        }
        const std::string definedAs[] = {"defined as \x91", "defined as the \x91", "defined as a \x91"};
        EXPECT_TRUE(std::any_of(std::begin(definedAs), std::end(definedAs),
                                [&](const std::string& d) { return shown.find(d) != std::string::npos; }))
            << Where(t.entry) << " introduces no term with \"defined as\"";
    }
}

// Besides the panels and keys of the windows, the library quotes the terms
// its topics define and the name of the Veyrolith.
TEST_F(AknowLibraryText, EveryQuotedNameIsAPanelOrKeyOfTheWindowsOrATerm)
{
    std::set<std::string> words = {"Veyrolith"};
    for (const Terms& t : kTerms)
        for (std::string_view term : t.terms)
            words.insert(Utf8ToCp1252(term));
    for (int j : Written())
        for (const std::string& name : test::UnknownQuotedNames(Shown(j), words))
            ADD_FAILURE() << Where(j) << " quotes " << name
                          << ", which is no panel, key or button of the windows and no term it defines";
}

TEST_F(AknowLibraryText, EighteenOfTheVeyrolithsTopicsJoinPairsIntoAndFrom)
{
    if (!EveryTopicWritten("The number of topics with \"-into/from-\""))
        return;
    std::vector<int> topics;
    for (int j = kVeyrolith + 1; j <= Aknow().LastEntry; ++j)
        if (Shown(j).find("-into/from-") != std::string::npos)
            topics.push_back(j);
    EXPECT_EQ(static_cast<int>(topics.size()), kIntoFromTopics)
        << "topics with \"-into/from-\": " << test::EntryList(topics);
}

TEST_F(AknowLibraryText, NoSentenceIsRepeated)
{
    std::map<std::string, int> first;
    for (int j : Written()) {
        for (const std::string& p : Paragraphs(Shown(j))) {
            for (const std::string& s : Sentences(p)) {
                const auto [at, added] = first.emplace(s, j);
                EXPECT_TRUE(added) << Where(j) << " repeats a sentence of " << Where(at->second) << ": "
                                   << Cp1252ToUtf8(s);
            }
        }
    }
}

TEST_F(AknowLibraryText, EverySectionButTheVeyrolithIsShortEnoughToMerge)
{
    const TextLibrary& lib = Aknow();
    for (const Merge& m : kMerges) {
        SCOPED_TRACE(Where(m.section));
        // The entries counted are the section's topics and what ends it.
        ASSERT_EQ(lib.EntryKind.at(static_cast<std::size_t>(m.section)), HeadingKind::Section);
        for (int j = m.section + 1; j < m.last; ++j)
            EXPECT_NE(lib.EntryKind.at(static_cast<std::size_t>(j)), HeadingKind::Section) << Where(j);
        EXPECT_TRUE(m.last == lib.LastEntry ||
                    lib.EntryKind.at(static_cast<std::size_t>(m.last)) == HeadingKind::Section);
        if (m.section == kVeyrolith && !EveryTopicWritten("The size of the Veyrolith"))
            continue;
        long length = 0;
        for (int j = m.section + 1; j <= m.last; ++j)
            length += static_cast<long>(Shown(j).size() + lib.EntryHead.at(static_cast<std::size_t>(j)).size());
        EXPECT_EQ(length <= MergeLimit, m.merges) << length << " characters";
    }
}

TEST(AknowLibrarySentences, SentencesEndAtStopsBeforeACapitalOrAQuote)
{
    struct Case {
        std::string utf8;
        std::size_t sentences;
    };
    const Case cases[] = {
        {"One sentence, with a clause; and another clause.", 1},
        {"Why not, then?", 1},
        {"What have I believed? What have we believed?", 2},
        {"We came to enjoy what we learn. And we came to learn what we enjoy.", 2},
        {"“If existence is ideal, why are things the way they are?”", 1},
        {"It is called ‘Energy’. ‘Matter’ is its inversion.", 2},
        {"A paragraph that runs on —", 1},
        {"Decimal 3.5 and a lower-case word. after a stop", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sentences(Utf8ToCp1252(c.utf8)).size(), c.sentences) << c.utf8;
}

}  // namespace
}  // namespace kvr

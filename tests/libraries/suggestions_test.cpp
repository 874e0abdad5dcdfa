/*
 * Checks the Suggestions table after both loading calls have filled it. Each of its 289 entries
 * must be a title, then CR LF and a tab, then one paragraph of printable Windows-1252 text. The
 * fixture resets the program state around every test, and Split cuts an entry into title and text
 * at that separator. The tests then compare the parts against kTitles, against fixed length bounds
 * and the entries that hold them, against the pairs that may share a title, and against counts of
 * quotation marks. Quoted names are checked through UnknownQuotedNames against the windows'
 * controls.
 */
#include "libraries/suggestions.h"
#include "tests/libraries/quoted_names.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace kvr {
namespace {

// One entry cut in two by Split; both strings stay empty when the entry has no CR LF tab
// separator.
struct Parts {
    std::string title, text;
};

// The title of each Suggestion, by entry; entry 0 holds none. Two titles end
// with a blank that belongs to them (entries 33 and 193).
// clang-format off
constexpr std::array<std::string_view, SuggestionsTotal + 1> kTitles = {{
    /* 0 */ "",
    /* 1 */ "Reveal What Is Hidden", "Clarify What You Know", "Note Your Thoughts and Feelings",
    /* 4 */ "Only What You Do Not Know", "Creating Answers", "No Blind Searches", "To Be Questioned Yourself",
    /* 8 */ "Stating What You Feel", "Exploring Your Feelings", "Exploring Your Possibilities",
    /* 11 */ "Imagine Your Own Answers", "Balancing Your Possibilities", "Selecting the Important Answer",
    /* 14 */ "Sorting Your Questions", "Clarifying Your Answer", "Getting More Detailed", "For Detailed Answers",
    /* 18 */ "Notes to Yourself", "Clarifying Your Motivation", "Clarify Your Ideas", "Note Your Revelations",
    /* 22 */ "Enriching the Conversation", "Augmenting Your Entry", "Summarizing Your Conversation",
    /* 25 */ "Requests for Knowledge", "Know What Is Important", "Your Own Chosen Existence",
    /* 28 */ "Only Your Own Validation", "Only What You Believe", "Symbol of Belief", "Your Hidden Intention",
    /* 32 */ "Evoke Something Different", "Experiencing the Answer ", "To Know Your Intention", "One Subject at a Time",
    /* 36 */ "Necessary Details", "Quality is Clarity", "A Story of You", "Revealing Your Intentions",
    /* 40 */ "Allowing Yourself to Know", "Exploring Your Own Ideas", "Trusting the Affect",
    /* 43 */ "Your Most Important Belief", "Trust the Affect", "Feeling the Affect", "Commenting to Clarify",
    /* 47 */ "Comment What You Feel", "Editing by Importance", "Edit for Clarity", "Only Within You",
    /* 51 */ "Choosing Your Own Truth", "Connecting to Your Inner Self", "Experience of Knowledge",
    /* 54 */ "Know Your Motivation", "To Stimulate Self-Knowledge", "Questions about Change", "To Know Your Intentions",
    /* 58 */ "Answers That Reveal", "Seeing the Meaning", "Past Decisions Can Change", "Future Choices Can Change",
    /* 62 */ "Recognition into Change", "Revealing the Unexpected", "Your Guiding Impulsion",
    /* 65 */ "Motivation from the Past", "Motivation from the Present", "Motivation from the Future",
    /* 68 */ "Dual Empowerment", "Creating a New Viewpoint", "Personal and Universal Ideas",
    /* 71 */ "Fusing the Personal and Universal", "Two Sides of One View", "Not Too Serious", "Enjoy to Learn",
    /* 75 */ "Learn to Enjoy", "Being Open to New Ideas", "Value from What You Feel", "Only Ideas that Affirm",
    /* 79 */ "Trust Your Own Ideas", "Remember the Miracle", "Appreciating New Ideas", "To Know the Secret",
    /* 83 */ "Listen to Your Meaning", "Your Gift of Choice", "Your Ever-Present Guide", "Your Own Inner Knowledge",
    /* 87 */ "Trust the Miracle", "For Your Empowerment", "Unlimited Knowledge", "No Limitation to Knowledge",
    /* 91 */ "Listen to Your Guide", "Listen Only to Your Self", "Trust Your Inner Self", "Learning to Listen",
    /* 95 */ "Resisting the Pull Away", "Only Your Own Answers", "Your Choice to Know", "Communicating with the Source",
    /* 99 */ "Inner Knowledge Outward", "Mirror of Your Inner Self", "Know Your Meaning", "Reveal Your Creativity",
    /* 103 */ "Imagine New Possibilities", "Empower Yourself with Ideas", "Not a Source of Information",
    /* 106 */ "Mirror of Your Choosing", "Reflecting Your Intentions", "Change in the Moment of Knowing",
    /* 109 */ "Mirror with a Changing Reflection", "Accepting the Influence", "Effort into Change",
    /* 112 */ "Intend to Create Change", "Beyond Understanding", "Trusting the Affect", "Suspend Your Skepticism",
    /* 116 */ "Revealing the Answers", "Believing in Your Knowledge", "Within Your Heart and Mind",
    /* 119 */ "From the Inside Out", "Creating Your Fulfillment", "Seeking Hidden Knowledge",
    /* 122 */ "Revealing Hidden Knowledge", "Change Your Belief", "Learn to Believe", "Knowing You Can",
    /* 126 */ "Knowing the Cause", "Improve Your Self-Image", "Believing in Yourself", "Experience Your Belief",
    /* 130 */ "Revelation into Change", "Know Your Intention", "Your Wisdom Within", "Guiding Your Choices",
    /* 134 */ "Understand Your Challenges", "Responsibility to Yourself", "To Know Yourself",
    /* 137 */ "Both Pleasure and Wisdom", "Learning Light and Dark", "Learning What Is Valuable",
    /* 140 */ "Find Your Limiting Belief", "Clarify Your Intention", "Affirm Your Power and Worth",
    /* 143 */ "Accept Your Desires", "Using Pain to Identify", "Dismiss Your Denial", "Remembering the Desirable",
    /* 147 */ "Learning from the Undesirable", "Remembering Your Qualities", "Remember Love",
    /* 150 */ "Remembering Quality Choices", "Empower Your Preference", "Trusting the Unknown", "You Are the Center",
    /* 154 */ "Trust the Universe", "Remember Your Intention", "Embrace Your Natural Wisdom", "Make the Effort",
    /* 158 */ "Believe in the Ismerel", "Hidden Within You", "Experience Your Reflection", "Enhance Your Creativity",
    /* 162 */ "Responses Not Random", "Always Relevant", "Feel First, Think Second", "Be Inspired",
    /* 166 */ "Quest Toward the Unknown", "Explore the Experience", "Expectations Will Blind You",
    /* 169 */ "Cryptic, Not Meaningless", "Dimensions of Meaning", "Identify the Symbols", "Visualize the Words",
    /* 173 */ "Find the Meaning", "Expand Your Awareness", "Value the Interaction", "Understanding Not Necessary",
    /* 177 */ "Unlock Your Knowledge", "Follow Your Impulses", "Each A Step Forward", "Accept Your Issues",
    /* 181 */ "No Quick Fixes", "Denial Will Deny You", "Worth into Wisdom", "Explore Your Life", "Know Your Desire",
    /* 186 */ "Change Your Belief", "Your Own Is Best", "Create a New Vision", "Always Relevant",
    /* 190 */ "Accept Your Response", "Request Your Hidden Knowledge", "Detailed Yet Concise", "No Separate Answers ",
    /* 194 */ "No Future Predictions", "Your Decision Only", "Each A Different Question", "Only When Needed",
    /* 198 */ "Enhance Your Creativity", "No Tests", "Only Your Best", "Your Willingness to Change",
    /* 202 */ "Change Your Viewpoint", "Not When You Are Close-Minded", "Your Hidden Views", "Be Motivated to Change",
    /* 206 */ "Your Own Ideas", "Know What to Explore", "Not for Searching Ideas", "How the Symbol Describes",
    /* 210 */ "Negative Is Also Important", "Your Own Thoughts", "Never the Same Entry", "No Triviality",
    /* 214 */ "Follow the Mystery", "Not Necessarily Specific", "No Tests", "Belief is Necessary",
    /* 218 */ "Do Not Blind Yourself", "Stimulation, Not Information", "Know Your Dream", "Know Your Possibilities",
    /* 222 */ "Change Your Beliefs", "Change What Is Real", "Beliefs from Feelings", "Beliefs from Dreams",
    /* 226 */ "Know Your Cause and Effect", "Only Your Own", "Your Own Knowledge", "Clarify Your Uncertainty",
    /* 230 */ "Feel the Magic", "For Your Psychical Awareness", "Reflections of Your Belief", "Guiding Your Belief",
    /* 234 */ "Accept Your Self-Awareness", "Know Your Power and Worth", "Change Your Beliefs",
    /* 237 */ "Know Yourself, See Ahead", "Not a Victim", "Enter a New World", "Know What Is Important",
    /* 241 */ "Not from the Outside", "You and Only You", "Find Your Belief", "Experience is Knowledge",
    /* 245 */ "Only for Influence", "Not for Information", "Change from Revelation", "No Expectations",
    /* 249 */ "Trust Your Influence", "Feel First, Then Understand", "The Experience of Self-Knowledge",
    /* 252 */ "Knowledge Means Change", "Awareness Allows Change", "First Know, Then Change", "Your Desire to Change",
    /* 256 */ "Be Responsible to Your Creativity", "Think for Yourself", "Your Own Effort", "Only Your Own Answers",
    /* 260 */ "Only What Is Most Important", "Your Own Reflection", "See What Is Necessary",
    /* 263 */ "For Meaning, Not Information", "To Influence Your Decisions", "Revelation into Change", "Wrong Is Right",
    /* 267 */ "Changing What Is Wrong", "Change Without Your Knowing", "Not for Right or Wrong",
    /* 270 */ "Revealing Your Conflict", "Conflicting Beliefs", "The Knowledge of Possibility",
    /* 273 */ "The Reality of Possibility", "Enduring Value", "Explore Your Depth", "Converse on One Issue",
    /* 277 */ "One Idea at a Time", "Only What Is Important", "Seek Hidden Knowledge", "Listen to Know",
    /* 281 */ "Listening to Your Thoughts", "Sensing Your Impulses", "Follow the Influence", "No Distractions",
    /* 285 */ "Deeper Reflection", "Experience into Change", "Feeling Your Revelation", "Converse to Believe",
    /* 289 */ "Value Your Fulfillment",
}};
// clang-format on
static_assert(!kTitles[SuggestionsTotal].empty(), "a title for each Suggestion");

// Every test reads the global Suggestions object, so the fixture rebuilds it before each test and
// clears it afterwards.
class LoadedSuggestions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what an earlier test may have left, so the loads below start from nothing;
        // TearDown clears again for whatever runs next.
        test::ResetProgramState();
        // Both calls fill the same object, and the tests expect entries 1 to SuggestionsTotal all
        // present after the second.
        LoadSuggestions1(Suggestions);
        LoadSuggestions2(Suggestions);
    }
    void TearDown() override { test::ResetProgramState(); }

    // Finds the first CR LF tab; the title is everything before it and the text everything after
    // its three bytes. For entry 183, "Worth into Wisdom" is 17 bytes, so cut is 17 and the text
    // starts at byte 20. Every caller passes an entry from 1 to SuggestionsTotal.
    static Parts Split(int k)
    {
        const std::string& s = Suggestions.SuggestionText[static_cast<std::size_t>(k)];
        const std::size_t cut = s.find("\r\n\t");
        if (cut == std::string::npos)
            return {};
        // cut + 3 skips CR, LF and the tab together.
        return {s.substr(0, cut), s.substr(cut + 3)};
    }
};

// Printable Windows-1252: no control characters, no undefined byte.
bool Printable(unsigned char c)
{
    // Tab, CR and LF fall below 0x20, so only the title and text are checked here, never the whole
    // entry with its separator.
    if (c < 0x20 || c == 0x7F)
        return false;
    // These are the five byte values that Windows-1252 leaves without a character.
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

TEST_F(LoadedSuggestions, EveryEntryIsATitleCrLfTabAndOneParagraph)
{
    // Entry 0 is never used, so the count equals the last index, SuggestionsTotal.
    EXPECT_EQ(Suggestions.SuggestionCount, 289);
    EXPECT_TRUE(Suggestions.SuggestionText[0].empty());
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        SCOPED_TRACE(k);
        const std::string& s = Suggestions.SuggestionText[static_cast<std::size_t>(k)];
        const Parts p = Split(k);
        // An ASSERT here ends the whole test at the first entry without a separator, before
        // front() and back() run on an empty title.
        ASSERT_FALSE(p.title.empty());
        EXPECT_EQ(p.title, kTitles[static_cast<std::size_t>(k)]);
        for (const std::string* part : {&p.title, &p.text})
            for (unsigned char c : *part)
                EXPECT_TRUE(Printable(c)) << int(c);
        // Typographic quotation marks and apostrophes only.
        EXPECT_EQ(s.find_first_of("\"'"), std::string::npos);
        // The bounds are the table's exact extremes: titles from 8 bytes ("No Tests") to 33 bytes
        // ("Be Responsible to Your Creativity"). The whole entry is title + 3 + text, so entry 183
        // gives 17 + 3 + 82 = 102.
        EXPECT_GE(p.title.size(), 8u);
        EXPECT_LE(p.title.size(), 33u);
        EXPECT_GE(p.text.size(), 82u);
        EXPECT_LE(p.text.size(), 179u);
        EXPECT_GE(s.size(), 102u);
        EXPECT_LE(s.size(), 209u);
        // A blank may end a title (entries 33 and 193) but may never begin one.
        EXPECT_NE(p.title.front(), ' ');
        // Only an ASCII capital passes; an accented capital byte would fail.
        EXPECT_TRUE(p.text.front() >= 'A' && p.text.front() <= 'Z');
        // The last byte must end a sentence or be the closing double quote; the quote case is
        // narrowed further in QuotationMarksAndTheAimsRunAsStated.
        EXPECT_NE(std::string(".?!\x94").find(p.text.back()), std::string::npos);
        EXPECT_EQ(p.text.find("  "), std::string::npos);
    }
}

// Lengths map to sets of entries, so each extreme is checked for its value and also for being held
// by exactly one entry.
TEST_F(LoadedSuggestions, LengthExtremesAndTrailingBlanksSitAtTheirEntries)
{
    std::map<std::size_t, std::set<int>> byWhole, byText;
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        byWhole[Suggestions.SuggestionText[static_cast<std::size_t>(k)].size()].insert(k);
        byText[Split(k).text.size()].insert(k);
    }
    // The map is ordered, so begin() is the shortest length and rbegin() the longest.
    EXPECT_EQ(byWhole.begin()->first, 102u);
    EXPECT_EQ(byWhole.begin()->second, std::set<int>{183});
    EXPECT_EQ(byWhole.rbegin()->first, 209u);
    // Entry 71 is the longest whole entry but not the longest text: its 33-byte title gives 33 + 3
    // + 173 = 209. Entry 114 has the longest text, 179, but its 19-byte title makes it only 201 in
    // all.
    EXPECT_EQ(byWhole.rbegin()->second, std::set<int>{71});
    EXPECT_EQ(byText.begin()->first, 82u);
    EXPECT_EQ(byText.begin()->second, std::set<int>{183});
    EXPECT_EQ(byText.rbegin()->first, 179u);
    EXPECT_EQ(byText.rbegin()->second, std::set<int>{114});

    // The trailing blank belongs to the title, so exactly these two entries may carry it, matching
    // kTitles.
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        const bool blankEnd = Split(k).title.back() == ' ';
        EXPECT_EQ(blankEnd, k == 33 || k == 193) << k;
    }
    EXPECT_EQ(Split(33).title, "Experiencing the Answer ");
    EXPECT_EQ(Split(193).title, "No Separate Answers ");
    // These spot checks cover the shortest title, the longest title and the last entry.
    EXPECT_EQ(Split(199).title, "No Tests");
    EXPECT_EQ(Split(256).title, "Be Responsible to Your Creativity");
    EXPECT_EQ(Split(289).title, "Value Your Fulfillment");
}

// Three entries are compared byte for byte, separator included; entry 162 holds the single byte
// \x92 where an apostrophe stands.
TEST_F(LoadedSuggestions, TheThreeQuotedSuggestionsStandWhole)
{
    const std::map<int, std::string> whole = {
        {1, "Reveal What Is Hidden\r\n\tUse the Converse method to create new ideas or reveal what is hidden "
            "within you. Do not try to verify what you already know."},
        {162, "Responses Not Random\r\n\tYour life is not randomly created. So the Ismerel\x92s responses are not "
              "randomly created."},
        {183, "Worth into Wisdom\r\n\tAlways remember... The power of your inspiration is in the worth that you give "
              "it."},
    };
    for (const auto& [k, s] : whole)
        EXPECT_EQ(Suggestions.SuggestionText[static_cast<std::size_t>(k)], s) << k;
}

TEST_F(LoadedSuggestions, OnlyTheListedPairsShareATitleAndNoTwoTextsAreAlike)
{
    // Each pair is the first entry with a title and the later one that repeats it, e.g. 42 and
    // 114, both "Trusting the Affect".
    const std::set<std::pair<int, int>> shared = {{26, 240},  {42, 114},  {96, 259},  {123, 186}, {130, 265},
                                                  {161, 198}, {163, 189}, {199, 216}, {222, 236}};
    std::map<std::string, int> firstWithTitle;
    std::set<std::pair<int, int>> found;
    std::set<std::string> texts;
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        const Parts p = Split(k);
        // emplace keeps the first entry for a title; a repeat yields the pair (first, k). A title
        // used three times would add two pairs, both starting from its first entry, and so fail
        // the comparison below.
        const auto [it, fresh] = firstWithTitle.emplace(p.title, k);
        if (!fresh)
            found.insert({it->second, k});
        // Titles may repeat, but every text must differ from all the others.
        EXPECT_TRUE(texts.insert(p.text).second) << k;
    }
    // The comparison is exact, so a new shared title or a lost one both fail.
    EXPECT_EQ(found, shared);
}

// What a Suggestion quotes in single quotes is a panel or a key the user
// clicks or presses.
TEST_F(LoadedSuggestions, EveryQuotedNameIsAPanelOrKeyOfTheWindows)
{
    // No extra words are passed, so every quoted name must be one of ControlNames.
    for (int k = 1; k <= SuggestionsTotal; ++k)
        for (const std::string& name : test::UnknownQuotedNames(Split(k).text))
            ADD_FAILURE() << "Suggestion " << k << " quotes " << name
                          << ", which names no panel, key or button of the windows";
}

// The counters count entries, not marks: each text adds at most 1 to each counter however many
// marks it holds.
TEST_F(LoadedSuggestions, QuotationMarksAndTheAimsRunAsStated)
{
    int doubleQuoted = 0, singleQuoted = 0, endingInQuote = 0;
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        const std::string text = Split(k).text;
        doubleQuoted += text.find('\x93') != std::string::npos;
        singleQuoted += text.find('\x91') != std::string::npos;
        endingInQuote += text.back() == '\x94';
        // The one text that ends in a closing double quote must have its period inside the quote.
        if (text.back() == '\x94') {
            EXPECT_EQ(text.substr(text.size() - 2), ".\x94") << k;
        }
        // Only the numbers of opening and closing double quotes are compared, not their nesting or
        // order.
        int opens = 0, closes = 0;
        for (char c : text) {
            opens += c == '\x93';
            closes += c == '\x94';
        }
        EXPECT_EQ(opens, closes) << k;
        // rfind with start 0 matches only at position 0, so this is a starts-with test; exactly
        // entries 220 to 226 begin this way.
        const bool aim = text.rfind("Converse with the Ismerel to help you ", 0) == 0;
        EXPECT_EQ(aim, k >= 220 && k <= 226) << k;
    }
    EXPECT_EQ(doubleQuoted, 35);
    EXPECT_EQ(singleQuoted, 5);
    EXPECT_EQ(endingInQuote, 1);
}

}  // namespace
}  // namespace kvr

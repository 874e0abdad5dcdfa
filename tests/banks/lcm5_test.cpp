/*
 * Checks bank 5, entries 1 to 1796. One test builds the layout for CheckBank from the labels, the
 * dash modals and sample entries. The rest read BankTexts(5) and check label uniqueness, distinct
 * counts, how the focus frames end and the articles of the health adjectives. They also check the
 * repeats in the two feeling lists and the shape of three free-form runs in the belief group.
 * DashEntries and LastWord are helpers for these tests, and no state is kept between tests.
 */
#include "banks/banks.h"
#include "tests/banks/bank_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {
namespace {

// Index and text of each label in ascending index order; OnlyTheLabelsAreHyphenatedSingleTokens
// compares these indexes, in this order, with the hyphenated one-word entries it finds.
const std::vector<std::pair<int, std::string>> Labels = {
    {1, "Focus-concept"},
    {245, "I-am"},
    {247, "D-can"},
    {266, "An-n-healthy"},
    {536, "An-relationship-with"},
    {565, "Ask-you-can"},
    {617, "You-can-w"},
    {621, "Can-you-w"},
    {625, "The-point"},
    {720, "Method-y"},
    {822, "Symbol-y"},
    {883, "Do-know-what-is"},
    {921, "Your-belief-a"},
    {1140, "In-statement-y"},
    {1313, "P-feel-quality"},
    {1552, "N-feel-quality"},
};

std::string LastWord(const std::string& text)
{
    // With no blank, rfind gives npos and npos + 1 wraps to 0, so the whole text comes back;
    // "Think about a use for" gives "for".
    return text.substr(text.rfind(' ') + 1);
}

// The dash modals as the bank stores them, blank included.
std::vector<std::pair<int, std::string>> DashEntries()
{
    std::vector<std::pair<int, std::string>> out;
    // Entries 248 to 259 alternate by parity: even indexes hold " —can", odd ones " —will".
    for (int i = 248; i <= 259; ++i)
        out.push_back({i, i % 2 == 0 ? " —can" : " —will"});
    const char* three[] = {" —could", " —may", " —might"};
    // Entries 260 to 265 cycle through the other three modals twice; 264 has offset 4, and 4 % 3 =
    // 1 picks " —may".
    for (int i = 260; i <= 265; ++i)
        out.push_back({i, three[(i - 260) % 3]});
    return out;
}

TEST(Lcm5, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 5;
    // 1796 is the index of the last entry, the bound every scan below uses.
    L.Groups = LabelledGroups(Labels, 1796);
    L.MaxWords = 11;
    L.MaxChars = 56;
    L.Exact = DashEntries();
    // Hyphens only inside phrases of more than one word.
    L.HyphenAllowed = [](const std::string& t) { return t.find(' ') != std::string::npos; };
    // The first and last entries of the free-form belief runs are among these samples: 1038 and
    // 1068, 1093 and 1107, 1124 and 1139.
    L.Quoted = {
        {2, "Imagine an experience associated with"},
        {118, "Recognize the necessity suggested by"},
        {136, "Understand the necessity reminded by"},
        {244, "Think about a use for"},
        {246, "I am"},
        {267, "A health-inactive"},
        {290, "A mental-health-unconscious"},
        {441, "An intellect-displeasing"},
        {535, "A nutrition-disadvantageous"},
        {537, "A relationship with"},
        {540, "A relationship with"},
        {553, "A communication with"},
        {554, "A communication with"},
        {563, "To"},
        {564, "To"},
        {612, "The point is that you should"},
        {613, "The point is that you should"},
        {887, "Do you validate"},
        {892, "Will you verify"},
        {909, "What is"},
        {912, "What is"},
        {1038, "Your supposed truth and its reality"},
        {1068, "Your hope for fantasy"},
        {1093, "Your motivation and its pursuit"},
        {1107, "Your conflicted intentions to be and not be guided"},
        {1124, "Your preference and its limited options"},
        {1139, "A difference between imagination and memory"},
        {1165, "Behind your statement"},
        {1177, "Within your statement"},
        {1249, "Which impelled your statement"},
        {1312, "Which urged you to make that remark"},
        {1339, "Feel loved"},
        {1340, "Feel loved"},
        {1343, "Feel unconditionally loved"},
        {1377, "Feel desire"},
        {1584, "Not-feel unloved"},
        {1585, "Not-feel unloved"},
        {1588, "Not-feel conditionally loved"},
        {1796, "Not-feel unpopular"},
    };
    CheckBank(L);
}

TEST(Lcm5, OnlyTheLabelsAreHyphenatedSingleTokens)
{
    auto t = BankTexts(5);
    std::vector<int> found;
    std::map<std::string, int> occurrences;
    // One pass counts every text and collects, in ascending order, the one-word entries that
    // contain a hyphen.
    for (int i = 1; i <= 1796; ++i) {
        occurrences[t[i]]++;
        if (t[i].find(' ') == std::string::npos && t[i].find('-') != std::string::npos)
            found.push_back(i);
    }
    std::vector<int> labels;
    for (const auto& [i, label] : Labels) {
        labels.push_back(i);
        // Each label text must occur exactly once in the whole bank.
        EXPECT_EQ(occurrences[label], 1) << label;
    }
    // Vector equality: the hyphenated single tokens must be exactly the label indexes, in the same
    // order, and nothing else.
    EXPECT_EQ(found, labels);
    // The two "To" entries are the only one-word phrases from 536 on.
    std::vector<int> oneWord;
    // Looks for tokens with neither a blank nor a hyphen, from the first index after the health
    // adjectives to the end.
    for (int i = 536; i <= 1796; ++i)
        if (t[i].find(' ') == std::string::npos && t[i].find('-') == std::string::npos)
            oneWord.push_back(i);
    EXPECT_EQ(oneWord, (std::vector<int>{563, 564}));
}

TEST(Lcm5, DistinctTextsOfTheFirstGroups)
{
    auto t = BankTexts(5);
    // The end offsets are exclusive: begin() + 536 covers entries 1 to 535, and begin() + 266
    // stops at 265, the last dash entry.
    std::set<std::string> all(t.begin() + 1, t.begin() + 536);
    std::set<std::string> dashes(t.begin() + 248, t.begin() + 266);
    EXPECT_EQ(all.size(), 522u);
    // The 18 dash entries hold only the five modals of DashEntries.
    EXPECT_EQ(dashes.size(), 5u);
}

TEST(Lcm5, FocusFramesEndInTheWordThatNeedsAnObject)
{
    auto t = BankTexts(5);
    std::map<std::string, int> ends;
    // Frames 2 to 244 are 243 entries, and the counts below add up to 243, so every frame must end
    // in one of these seven words.
    for (int i = 2; i <= 244; ++i)
        ends[LastWord(t[i])]++;
    EXPECT_EQ(ends, (std::map<std::string, int>{
                        {"by", 123}, {"of", 74}, {"in", 22}, {"from", 13}, {"with", 6}, {"for", 3}, {"behind", 2}}));
    // Three verbs open two runs each, with different frames.
    const std::vector<std::pair<int, std::string>> openers = {
        {33, "Experience a fantasy stimulated by"}, {62, "Experience the affect of"},
        {110, "Recognize the meaning of"},          {233, "Recognize the utility of"},
        {155, "Think about the meaning of"},        {239, "Think about the utility of"},
    };
    for (const auto& [i, text] : openers)
        EXPECT_EQ(t[i], text) << i;
}

TEST(Lcm5, HealthAdjectivesTakeTheirArticle)
{
    auto t = BankTexts(5);
    // Health adjectives run from 267 to 535; only 441 to 464 take "An ", as "An
    // intellect-displeasing" does at 441.
    for (int i = 267; i <= 535; ++i) {
        bool an = i >= 441 && i <= 464;
        EXPECT_TRUE(t[i].starts_with(an ? "An " : "A ")) << i << ": " << t[i];
        // Exactly one blank means two words: the article and one adjective.
        EXPECT_EQ(std::count(t[i].begin(), t[i].end(), ' '), 1) << i;
    }
}

TEST(Lcm5, FeelingListsKeepTheirRepeatedWords)
{
    auto t = BankTexts(5);
    // Each case gives an inclusive range, the prefix every entry must have, the number of distinct
    // texts and how many of those occur more than once.
    struct Case {
        int First, Last;
        std::string Lead;
        std::size_t Distinct, Repeated;
    };
    // The positive list holds 238 entries with 210 texts, the negative one 244 entries with 218
    // texts.
    for (const auto& c : {Case{1314, 1551, "Feel ", 210, 25}, Case{1553, 1796, "Not-feel ", 218, 24}}) {
        std::map<std::string, int> count;
        for (int i = c.First; i <= c.Last; ++i) {
            // ASSERT ends the whole test at the first entry without the prefix, so no counts are
            // compared for a list with a wrong entry.
            ASSERT_TRUE(t[i].starts_with(c.Lead)) << i;
            count[t[i]]++;
        }
        // Counts texts, not extra copies: "Feel purposeful" at three indexes adds one.
        std::size_t repeated = std::count_if(count.begin(), count.end(), [](auto& e) { return e.second > 1; });
        EXPECT_EQ(count.size(), c.Distinct) << c.Lead;
        EXPECT_EQ(repeated, c.Repeated) << c.Lead;
    }
    for (int i : {1412, 1499, 1506})
        EXPECT_EQ(t[i], "Feel purposeful");
    for (int i : {1647, 1661, 1779})
        EXPECT_EQ(t[i], "Not-feel deceptive");
}

// The noun phrases written for the belief group: their shape, openings and
// the entries each run must hold.
TEST(Lcm5, FreeFormBeliefRuns)
{
    auto t = BankTexts(5);
    std::map<std::string, int> occurrences;
    for (int i = 1; i <= 1796; ++i)
        occurrences[t[i]]++;
    // A run of entries: inclusive bounds, word-count limits, allowed openings, one text it must
    // contain, and whether more than half must open with "Your ".
    struct Run {
        int First, Last, MinWords, MaxWords;
        std::vector<std::string> Openings;
        std::string Holds;
        bool MostlyYour;
    };
    const std::vector<Run> runs = {
        {1038, 1068, 3, 9, {"Your ", "A ", "An "}, "Your interpretation of what is and is not important", true},
        {1093, 1107, 4, 11, {"Your "}, "Your desire to change one thing and not change the other", true},
        {1124, 1139, 6, 11, {"Your ", "A "}, "A conflict between feelings and thoughts", false},
    };
    // Every entry of a run must meet all the checks below together; a text found anywhere else
    // fails, because occurrences covers all 1796 entries.
    for (const auto& r : runs) {
        int your = 0;
        bool holds = false;
        for (int i = r.First; i <= r.Last; ++i) {
            SCOPED_TRACE("entry " + std::to_string(i) + ": " + t[i]);
            int n = WordCount(t[i]);
            EXPECT_GE(n, r.MinWords);
            EXPECT_LE(n, r.MaxWords);
            EXPECT_TRUE(std::any_of(r.Openings.begin(), r.Openings.end(),
                                    [&](const std::string& o) { return t[i].starts_with(o); }));
            EXPECT_EQ(occurrences[t[i]], 1) << "stands elsewhere in the bank";
            // A bool adds 0 or 1, so your counts the entries that open with "Your ".
            your += t[i].starts_with("Your ");
            holds = holds || t[i] == r.Holds;
        }
        EXPECT_TRUE(holds) << r.Holds;
        if (r.MostlyYour) {
            // A strict majority: the first run has 31 entries, so at least 16 must open with "Your
            // "; the second run allows only that opening anyway.
            EXPECT_GT(your * 2, r.Last - r.First + 1) << "most open with Your";
        }
    }
}

}  // namespace
}  // namespace kvr::test

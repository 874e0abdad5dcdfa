/*
 * Checks bank 6, entries 1 to 1954, split into a first half up to 978 and a second half from 979.
 * The layout test gives CheckBank the labels, limits, a hyphen rule and sample entries, and adds
 * each named hyphenated quality as a sample. The other tests read BankTexts(6) to check the
 * first-half limits and which lone hyphenated words may stand. They also check the exact indexes
 * of repeated texts, equal runs of entries and the two quality lists. HyphenatedQualities is read
 * by text in the hyphen rule and by index in the samples and the token test.
 */
#include "banks/banks.h"
#include "tests/banks/bank_kit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {
namespace {

// Index and text of each label in ascending order; "Experience" at 1858 is the only label text
// allowed elsewhere, repeated at 1939 to 1954.
const std::vector<std::pair<int, std::string>> Labels = {
    {1, "The-meaning-of"},
    {203, "P-continue-m"},
    {390, "P-change-m"},
    {455, "Your-statement"},
    {640, "Do-you-need-to"},
    {689, "An-n-situation"},
    {979, "Focus-m"},
    {1027, "The-fact-that"},
    {1034, "Will-you-m"},
    {1054, "Your-idea"},
    {1151, "Answer-which-implies"},
    {1308, "Answer-makes-you"},
    {1453, "Which-answer-implies"},
    {1467, "P-quality"},
    {1661, "N-quality"},
    {1845, "Which-makes-you"},
    {1858, "Experience"},
};

// Qualities written as one hyphenated word.
const std::map<int, std::string> HyphenatedQualities = {
    {1491, "Self-appreciation"}, {1492, "Self-acceptance"}, {1493, "Self-approval"},      {1497, "Self-esteem"},
    {1500, "Self-empowerment"},  {1502, "Self-worthiness"}, {1625, "Self-awareness"},     {1626, "Self-assurance"},
    {1634, "Open-mindedness"},   {1685, "Self-denial"},     {1694, "Self-powerlessness"}, {1696, "Self-worthlessness"},
    {1720, "Self-pity"},         {1807, "Self-deception"},  {1817, "Narrow-mindedness"},
};

bool SingleToken(const std::string& text)
{
    // True for an empty text as well as for any text without a blank.
    return text.find(' ') == std::string::npos;
}

std::vector<int> IndexesOf(const std::vector<std::string>& t, const std::string& text, int first, int last)
{
    // Holds the indexes from first to last inclusive whose text equals text exactly, in ascending
    // order; the caller keeps last within t.
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        if (t[i] == text)
            out.push_back(i);
    return out;
}

TEST(Lcm6, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 6;
    // 1954 is the index of the last entry, the bound the scans below use.
    L.Groups = LabelledGroups(Labels, 1954);
    L.MaxWords = 12;
    L.MaxChars = 65;
    // A lone hyphenated word is a negation with "Not-" or one of the named qualities.
    L.HyphenAllowed = [](const std::string& t) {
        // Any text with a blank passes, as does a lone word opening with "Not-", such as
        // "Not-give-up" at 251; other lone words must equal a named quality by text, at whatever
        // index.
        if (!SingleToken(t) || t.starts_with("Not-"))
            return true;
        for (const auto& [i, q] : HyphenatedQualities)
            if (q == t)
                return true;
        return false;
    };
    L.Quoted = {
        {2, "The meaning of"},
        {202, "An imagined implication of"},
        {251, "Not-give-up"},
        {309, "Learn"},
        {440, "Accept then give up"},
        {548, "The implied question within your statement"},
        {551, "The hidden request for knowledge within your statement"},
        {562, "The unstated request for knowledge hinted in your statement"},
        {668, "Should you motivate yourself to"},
        {669, "Do you need to"},
        {690, "A negative emotion"},
        {706, "A turbulent emotion"},
        {707, "A negative condition"},
        {962, "A negative activity"},
        {978, "A turbulent activity"},
        {1152, "Accept the answer which implies"},
        {1163, "The answer you can believe-in implies"},
        {1307, "The answer you can believe-in de-emphasizes"},
        {1309, "The answer makes you"},
        {1452, "Accept whichever answer implies that you would"},
        {1454, "Which answer implies"},
        {1466, "Which answer de-emphasizes"},
        {1508, "Unconditional love"},
        {1846, "Which answer makes you"},
        {1847, "Which answer makes you"},
        {1850, "Which answer suggests that you"},
        {1851, "Which answer implies that you"},
        {1852, "Which answer suggests that you"},
        {1853, "Which answer implies that you"},
        {1857, "Which answer implies that you would"},
        {1859, "Know the readings of life that cause"},
        {1894, "Learn from the positive influences that cause"},
        {1895, "Know the meaning of"},
        {1914, "Remember the importance of"},
        {1954, "Experience"},
    };
    // Each named quality also becomes a sample, so its text must stand at its listed index.
    for (const auto& [i, q] : HyphenatedQualities)
        L.Quoted.push_back({i, q});
    CheckBank(L);
}

TEST(Lcm6, FirstHalfLimitsAndDistinctTexts)
{
    auto t = BankTexts(6);
    // begin() + 979 is exclusive, so entries 1 to 978 give 745 distinct texts.
    std::set<std::string> distinct(t.begin() + 1, t.begin() + 979);
    EXPECT_EQ(distinct.size(), 745u);
    std::size_t longest = 0;
    int mostWords = 0;
    for (int i = 1; i <= 978; ++i) {
        longest = std::max(longest, t[i].size());
        mostWords = std::max(mostWords, WordCount(t[i]));
    }
    // The first half stays below the bank's limits of 65 characters and 12 words.
    EXPECT_EQ(longest, 59u);
    EXPECT_EQ(mostWords, 9);
    // Entry 562, "The unstated request for knowledge hinted in your statement", has nine words and
    // 59 characters, reaching both first-half limits.
    EXPECT_EQ(t[562].size(), 59u);
}

TEST(Lcm6, SingleHyphenatedTokensAreLabelsNegationsOrNamedQualities)
{
    auto t = BankTexts(6);
    std::map<std::string, int> occurrences;
    for (int i = 1; i <= 1954; ++i)
        occurrences[t[i]]++;
    std::set<int> labels;
    for (const auto& [i, label] : Labels) {
        labels.insert(i);
        // 17 for "Experience": 1858 and the 16 entries from 1939 to 1954.
        EXPECT_EQ(occurrences[label], label == "Experience" ? 17 : 1) << label;
    }
    for (int i = 1; i <= 1954; ++i) {
        // Skips texts with a blank, texts without a hyphen and the label entries themselves.
        if (!SingleToken(t[i]) || t[i].find('-') == std::string::npos || labels.count(i))
            continue;
        // A lone "Not-" word passes only in the first half, stricter than the layout's hyphen
        // rule; in the second half only the named quality indexes pass.
        EXPECT_TRUE((i <= 978 && t[i].starts_with("Not-")) || HyphenatedQualities.count(i)) << i << ": " << t[i];
    }
}

TEST(Lcm6, RepeatedTextsStandAtEachOfTheirIndexes)
{
    auto t = BankTexts(6);
    std::vector<int> odd, even, that;
    for (int i = 47; i <= 94; ++i)
        (i % 2 ? odd : even).push_back(i);
    for (int i = 456; i <= 475; ++i)
        that.push_back(i);
    struct Case {
        std::string Text;
        std::vector<int> At;
    };
    // Within the first half, as the bank's first groups list them.
    const std::vector<Case> firstHalf = {
        {"The idea behind", odd},
        {"The belief behind", even},
        {"Continue", {204, 207, 213, 216}},
        {"Continue the quality of", {222, 225}},
        {"Gain the value of", {282, 283}},
        {"Validate", {265, 272, 318, 319, 342, 343}},
        {"Understand", {326, 327, 350, 351}},
        {"Learn", {309, 313, 337}},
        {"Not-trivialize", {292, 361, 368, 375}},
        {"Accept responsibility for", {269, 276, 444}},
        {"Stop taking-for-granted", {305, 450}},
        {"Not-take-for-granted", {306, 451}},
        {"Rejuvenate the quality of", {228, 406}},
        {"Renew the quality of", {230, 408}},
        {"Improve", {391, 392, 397, 398}},
        {"Improve the quality of", {403, 404}},
        {"Accept the need for positive change in", {428, 429}},
        {"Not-ignore the need for positive change in", {432, 433}},
        {"That", that},
        {"Your statement", {476, 477, 478}},
        {"Your notion", {482, 489}},
        {"That statement", {492, 493, 494}},
        {"That notion", {498, 505}},
        {"Reveals", {587, 588, 589}},
        {"Shows", {603, 604}},
        {"Leads to", {618, 619}},
        {"Are you willing to", {675, 676}},
        {"Should you be willing to", {680, 681}},
    };
    // Each text must stand at exactly these indexes within 1 to 978 and nowhere else there; it may
    // still occur in the second half.
    for (const auto& c : firstHalf)
        EXPECT_EQ(IndexesOf(t, c.Text, 1, 978), c.At) << c.Text;

    // 1858 holds the label "Experience" and 1939 to 1954 repeat it.
    std::vector<int> experience = {1858};
    for (int i = 1939; i <= 1954; ++i)
        experience.push_back(i);
    const std::vector<Case> secondHalf = {
        {"Experience", experience},
        {"The answer implies", {1156, 1157, 1158}},
        {"The answer makes you", {1309, 1310, 1311, 1312, 1321, 1322, 1323, 1324}},
        {"Love", {1503, 1504, 1505}},
        {"Refinement", {1468, 1609}},
        {"Sincerity", {1591, 1597}},
        {"Apathy", {1697, 1698}},
        {"Vanity", {1677, 1843}},
        {"Fear", {1726, 1795}},
    };
    // Searched only from 979 on, so copies in the first half do not count.
    for (const auto& c : secondHalf)
        EXPECT_EQ(IndexesOf(t, c.Text, 979, 1954), c.At) << c.Text;
}

TEST(Lcm6, EqualBlocksOfRepeatedRuns)
{
    auto t = BankTexts(6);
    struct Twin {
        int First, Second, Length;
    };
    // Entry First + k must equal Second + k for each k below Length; the pairs 1357/1381 and
    // 1369/1393 together make 1357 to 1380 equal 1381 to 1404, and 1915 to 1920 recur at both 1921
    // and 1933.
    for (const auto& b : {Twin{980, 993, 13}, Twin{1309, 1321, 12}, Twin{1357, 1381, 12}, Twin{1369, 1393, 12},
                          Twin{1915, 1921, 6}, Twin{1915, 1933, 6}})
        for (int k = 0; k < b.Length; ++k)
            EXPECT_EQ(t[b.First + k], t[b.Second + k]) << b.First + k << " and " << b.Second + k;
}

TEST(Lcm6, QualityListsHoldOneNounEach)
{
    auto t = BankTexts(6);
    struct List {
        int First, Last;
        std::size_t Distinct;
    };
    // 1468 to 1660 is 193 entries with 183 texts and 1662 to 1844 is 183 entries with 177; the
    // labels at 1467 and 1661 stay outside.
    for (const auto& l : {List{1468, 1660, 183}, List{1662, 1844, 177}}) {
        std::set<std::string> distinct;
        for (int i = l.First; i <= l.Last; ++i) {
            distinct.insert(t[i]);
            // Entry 1508, "Unconditional love", is the one two-word quality allowed.
            EXPECT_TRUE(SingleToken(t[i]) || i == 1508) << i << ": " << t[i];
        }
        EXPECT_EQ(distinct.size(), l.Distinct) << l.First;
    }
}

}  // namespace
}  // namespace kvr::test

/*
 * Checks bank 13 through the shared kit. One test fills a BankLayout from Labels and Last with
 * size limits, a capital rule and quoted entries, then hands it to CheckBank. The other tests read
 * the texts through BankTexts(13) and check sample placement, repeat counts, hyphens, lengths,
 * capitals, and how groups mirror one another. Labels gives each header's index and text in
 * ascending order, and LabelledGroups(Labels, Last) turns it into the groups walked by the layout
 * and repeat tests. RepeatsWithin and Slice take inclusive index ranges and need the texts to
 * reach the last index.
 */
#include "tests/banks/bank_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {
namespace {

// The ranges used below run from one header plus one to the next header minus one, such as
// 221..332 between N-communive at 220 and P-communive at 333; the final group ends at Last.
const std::vector<std::pair<int, std::string>> Labels = {
    {1, "Symbol-of"},       {220, "N-communive"},
    {333, "P-communive"},   {445, "N-creative"},
    {546, "P-creative"},    {647, "Self"},
    {833, "Focus-person"},  {879, "Focus-relation"},
    {915, "N-active-with"}, {948, "P-creating"},
    {1071, "Does"},         {1073, "N-creating"},
    {1175, "Hbeing-i"},     {1218, "P-communing-with"},
    {1277, "My-body"},      {1500, "N-communing-with"},
    {1575, "My-mind"},      {1759, "P-communicating-with"},
};

// The final entry index, quoted as "Trusting my healing with".
constexpr int Last = 2110;

// Entries of first..last whose text already stands earlier in that range.
int RepeatsWithin(const std::vector<std::string>& t, int first, int last)
{
    std::set<std::string> seen;
    int repeats = 0;
    for (int i = first; i <= last; ++i)
        repeats += !seen.insert(t[i]).second;
    return repeats;
}

// Inclusive at both ends, so Slice(t, 2, 10) holds nine texts.
std::vector<std::string> Slice(const std::vector<std::string>& t, int first, int last)
{
    return {t.begin() + first, t.begin() + last + 1};
}

TEST(Lcm13, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 13;
    L.Groups = LabelledGroups(Labels, Last);
    L.MaxWords = 10;
    L.MaxChars = 53;
    // Only the longest entries reach 53, and the capital rule below admits inner capitals only in
    // texts with " I " between blanks, such as 1362.
    L.DistinctTexts = 1805;
    // Where hyphens stand is counted entry by entry below.
    L.HyphenAllowed = [](const std::string&) { return true; };
    // The pronoun is the only capital after the first letter.
    L.CapitalAllowed = [](const std::string& t) { return t.find(" I ") != std::string::npos; };
    // 1071 is the Does header, and 1072, with the same text, is the only entry of its group, since
    // N-creating starts at 1073.
    L.Quoted = {
        {2, "Aspect of"},
        {20, "Symbol of"},
        {36, "Idea about"},
        {42, "Idea changed by"},
        {68, "Interpretation of"},
        {69, "Interpretation of"},
        {221, "Uncreative"},
        {222, "Uncreative"},
        {223, "Unproductive"},
        {248, "Disloyal"},
        {280, "Over-zealous"},
        {285, "Foolish"},
        {287, "Shy"},
        {305, "Narrow-minded"},
        {325, "Foolish"},
        {332, "Unprepared"},
        {334, "Creative"},
        {335, "Productive"},
        {360, "Loyal"},
        {397, "Wise"},
        {417, "Open-minded"},
        {437, "Wise"},
        {444, "Prepared"},
        {454, "Mindless"},
        {496, "Over-zealous"},
        {501, "Foolish"},
        {518, "Narrow-minded"},
        {536, "Foolish"},
        {545, "Excessive"},
        {555, "Mindful"},
        {602, "Wise"},
        {619, "Open-minded"},
        {637, "Wise"},
        {646, "Moderate"},
        {648, "Uniqueness in life"},
        {671, "Faith in life"},
        {672, "Self-awareness"},
        {675, "Self-love"},
        {676, "Self-love"},
        {692, "Self-support"},
        {721, "Body-awareness"},
        {735, "Body-responsibility"},
        {736, "Awareness of reality"},
        {795, "Love of nature"},
        {796, "Love of nature"},
        {858, "Associate with"},
        {859, "Associate with"},
        {975, "Understanding"},
        {977, "Sensing"},
        {982, "Sensing"},
        {991, "Understanding"},
        {1021, "Communicating"},
        {1022, "Accepting my love of"},
        {1070, "Accepting the healing power of"},
        {1071, "Does"},
        {1072, "Does"},
        {1078, "Rejecting"},
        {1082, "Needing to justify"},
        {1085, "Needing to justify"},
        {1126, "Rejecting"},
        {1144, "Miscommunicating"},
        {1145, "Withholding my creativity with"},
        {1174, "Procrastinating over"},
        {1233, "Understanding"},
        {1244, "Understanding"},
        {1251, "Enjoying"},
        {1252, "Feeling relieved by"},
        {1276, "Feeling enticed by"},
        {1280, "Not-over-sleeping"},
        {1345, "My sexual stimulation"},
        {1347, "My sexual stimulation"},
        {1362, "The regularity that I enjoy cuddling with a loved one"},
        {1408, "Exploring my sexuality"},
        {1427, "Exploring my sexuality"},
        {1435, "The effectiveness of physical exercise"},
        {1486, "My choice to remain healthy"},
        {1495, "My choice to remain healthy"},
        {1503, "Fearing"},
        {1505, "Rejecting"},
        {1528, "Misunderstanding"},
        {1530, "Inhibiting my sense of"},
        {1534, "Inhibiting my sense of"},
        {1540, "Misunderstanding"},
        {1542, "Rejecting"},
        {1546, "Inhibiting my response to"},
        {1559, "Pitying myself over"},
        {1566, "Fearing"},
        {1589, "Exercising my mind"},
        {1628, "Exercising my mind"},
        {1632, "The stimulation of my mind"},
        {1664, "The effectiveness of mental exercise"},
        {1665, "The stimulation of my mind"},
        {1675, "The quality of my mental activity"},
        {1696, "The quality of my mental activity"},
        {1743, "My choice to remain healthy"},
        {1745, "My not-taking life for granted"},
        {1753, "My choice to remain healthy"},
        {1792, "Understanding"},
        {1804, "Understanding"},
        {1833, "Accommodating"},
        {1836, "Communicating with"},
        {1837, "Offering my love to"},
        {1942, "Acting eager with"},
        {1962, "Trusting the confidence of"},
        {1977, "Trusting the confidence of"},
        {2009, "Accommodating"},
        {2083, "Acting eager with"},
        {2110, "Trusting my healing with"},
    };
    CheckBank(L);
}

TEST(Lcm13, LoadingTwiceGivesTheSameBank)
{
    CheckReloadGivesTheSameBank(13);
}

TEST(Lcm13, SamplesStandInTheirGroups)
{
    // Each sample is paired with the inclusive range that must hold it; "My general state of
    // health" is listed for both the body and the mind closing ranges.
    CheckSamplesInRanges(BankTexts(13), {{"Symbol representing", 2, 219},
                                         {"Belief adopted because of", 2, 219},
                                         {"Medium carrying the meaning of", 2, 219},
                                         {"Unneighborly", 221, 332},
                                         {"Patronizing", 221, 332},
                                         {"Neighborly", 334, 444},
                                         {"Diplomatic", 334, 444},
                                         {"Unimaginative", 446, 545},
                                         {"Uninspired", 446, 545},
                                         {"Imaginative", 547, 646},
                                         {"Insightful", 547, 646},
                                         {"Worthiness in life", 648, 671},
                                         {"Spiritual healing", 693, 720},
                                         {"Support from nature", 792, 804},
                                         {"Self-esteem", 672, 692},
                                         {"Reflect upon", 834, 844},
                                         {"Follow your thoughts about", 854, 878},
                                         {"Mentally conceive", 854, 878},
                                         {"Focus upon", 880, 891},
                                         {"Uncover", 904, 914},
                                         {"Contemplate", 904, 914},
                                         {"Inactive with", 916, 947},
                                         {"Close-minded to", 916, 947},
                                         {"Cynical with", 916, 947},
                                         {"Over-zealous with", 916, 947},
                                         {"Dedicating myself to", 949, 1021},
                                         {"Trusting my talent with", 1022, 1070},
                                         {"Using my talent with", 1022, 1070},
                                         {"Needing to hide from", 1074, 1144},
                                         {"Repressing my imagination of", 1074, 1144},
                                         {"Misusing my talent with", 1145, 1174},
                                         {"Presumption", 1176, 1217},
                                         {"Longing", 1176, 1217},
                                         {"Conduct", 1176, 1217},
                                         {"Approving of", 1219, 1251},
                                         {"Responding to", 1219, 1251},
                                         {"Feeling tranquil in", 1252, 1276},
                                         {"Maintaining sufficient sleep", 1278, 1289},
                                         {"Drinking enough water", 1320, 1331},
                                         {"Clarifying my sense of taste", 1367, 1396},
                                         {"My physical fitness", 1290, 1309},
                                         {"Disproving the value of", 1501, 1546},
                                         {"Avoiding the question of", 1501, 1546},
                                         {"Feeling bewildered by", 1547, 1574},
                                         {"Feeling saddened by", 1547, 1574},
                                         {"Writing down my thoughts", 1576, 1605},
                                         {"Meditating regularly", 1606, 1617},
                                         {"My clarity of thought", 1576, 1662},
                                         {"My general state of health", 1434, 1499},
                                         {"My general state of health", 1663, 1758},
                                         {"The vividness of my daily life", 1434, 1499},
                                         {"The vividness of my daily life", 1663, 1758},
                                         {"Forgiving", 1760, 1836},
                                         {"Offering my loyalty to", 1837, 2110},
                                         {"Behaving with patience toward", 1837, 2110}});
}

// Entries whose text already stands earlier in their own group, header
// aside: 93 in the bank. The aspect group and the first gerund group hold
// more repeats than their named twins account for; their counts hold.
TEST(Lcm13, RepeatsInsideEachGroup)
{
    auto t = BankTexts(13);
    // Repeat counts by header add up to the 93 checked below; a header missing from this map makes
    // at() throw.
    const std::map<std::string, int> expected = {
        {"Symbol-of", 17},    {"N-communive", 2},
        {"P-communive", 1},   {"N-creative", 1},
        {"P-creative", 1},    {"Self", 9},
        {"Focus-person", 13}, {"Focus-relation", 15},
        {"N-active-with", 0}, {"P-creating", 2},
        {"Does", 0},          {"N-creating", 5},
        {"Hbeing-i", 11},     {"P-communing-with", 1},
        {"My-body", 3},       {"N-communing-with", 4},
        {"My-mind", 4},       {"P-communicating-with", 4},
    };
    int total = 0;
    for (const auto& g : LabelledGroups(Labels, Last)) {
        int repeats = RepeatsWithin(t, g.First, g.Last);
        EXPECT_EQ(repeats, expected.at(g.Header)) << g.Header;
        total += repeats;
    }
    EXPECT_EQ(total, 93);
    // In the aspect group's head-noun runs, each head noun stands in one run only.
    std::vector<std::string> heads;
    // Collapses consecutive equal first words, so a head noun that returns after another run
    // appears twice in heads and makes the set smaller than 89.
    for (int i = 20; i <= 219; ++i)
        if (heads.empty() || heads.back() != FirstWord(t[i]))
            heads.push_back(FirstWord(t[i]));
    EXPECT_EQ(heads.size(), 89u);
    EXPECT_EQ(std::set<std::string>(heads.begin(), heads.end()).size(), heads.size());
    // The nine entries 11..19 repeat 2..10 in order, which gives nine of the aspect group's 17
    // repeats.
    EXPECT_EQ(Slice(t, 11, 19), Slice(t, 2, 10));
}

// Hyphens stand in the 16 hyphenated labels and 86 phrases; the negated
// phrases are the fourteen body items and one of the mind.
TEST(Lcm13, HyphensStandWhereTheyBelong)
{
    auto t = BankTexts(13);
    std::set<int> labels;
    for (const auto& [i, label] : Labels)
        labels.insert(i);
    int labelHyphens = 0, phraseHyphens = 0;
    std::vector<int> negated, timeOfLife;
    for (int i = 1; i <= Last; ++i) {
        // Entries are counted, not hyphens: a label or phrase with two hyphens still adds 1.
        if (t[i].find('-') == std::string::npos)
            continue;
        (labels.count(i) ? labelHyphens : phraseHyphens)++;
        // "Not-" at the start or " not-" inside marks a negated phrase, such as 1745, "My
        // not-taking life for granted".
        if (t[i].starts_with("Not-") || t[i].find(" not-") != std::string::npos)
            negated.push_back(i);
        if (t[i].find("time-of-life") != std::string::npos)
            timeOfLife.push_back(i);
    }
    EXPECT_EQ(labelHyphens, 16);
    EXPECT_EQ(phraseHyphens, 86);
    // Asserted so the indexing below stays within the list; the fourteen leading entries must lie
    // in the body range 1278..1499 and start with "Not-".
    ASSERT_EQ(negated.size(), 15u);
    for (std::size_t k = 0; k < 14; ++k)
        EXPECT_TRUE(negated[k] >= 1278 && negated[k] <= 1499 && t[negated[k]].starts_with("Not-")) << negated[k];
    EXPECT_EQ(negated.back(), 1745);
    // "time-of-life" must stand exactly at 805..814, the run SelfGroupRunsByBearing checks for the
    // tail " this time-of-life".
    std::vector<int> run(10);
    for (int k = 0; k < 10; ++k)
        run[k] = 805 + k;
    EXPECT_EQ(timeOfLife, run);
    // The Self- run 672..692 and the Body- run 721..735 hold only one-word compounds such as
    // "Self-love" and "Body-awareness".
    for (int i = 672; i <= 692; ++i)
        EXPECT_TRUE(t[i].starts_with("Self-") && WordCount(t[i]) == 1) << i;
    for (int i = 721; i <= 735; ++i)
        EXPECT_TRUE(t[i].starts_with("Body-") && WordCount(t[i]) == 1) << i;
}

// " Shy" is the one shortest entry; 1357 and 1362 the two longest, and the
// only ones with a capital after the first letter.
TEST(Lcm13, ShortestLongestAndCapitals)
{
    auto t = BankTexts(13);
    for (int i = 1; i <= Last; ++i) {
        if (i != 287) {
            // Strictly greater, so no other entry may be as short as 287, "Shy".
            EXPECT_GT(t[i].size(), t[287].size()) << i << ": " << t[i];
        }
        bool longest = i == 1357 || i == 1362;
        // Exactly 53 bytes, the layout's MaxChars, only at 1357 and 1362.
        EXPECT_EQ(t[i].size() == 53, longest) << i << ": " << t[i];
        bool innerCapital = std::any_of(t[i].begin() + 1, t[i].end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        EXPECT_EQ(innerCapital, longest) << i << ": " << t[i];
    }
}

// The favourable communive and creative groups share 91 entries in the same
// order, each with the same unfavourable counterpart; the rest is each
// pair's own.
TEST(Lcm13, CommuniveAndCreativeGroupsAnswerEachOther)
{
    auto t = BankTexts(13);
    std::map<std::string, std::string> communive, creative;
    // Maps each favourable text to its unfavourable counterpart: communive pairs k with k + 112
    // (222 "Uncreative" with 334 "Creative"), and creative pairs k with k + 101 (454 "Mindless"
    // with 555 "Mindful"). A favourable text seen twice keeps the last counterpart.
    for (int k = 222; k <= 332; ++k)
        communive[t[k + 112]] = t[k];
    for (int k = 446; k <= 545; ++k)
        creative[t[k + 101]] = t[k];
    std::vector<std::string> sharedInCommunive, sharedInCreative;
    // Kept in group order, so equal vectors mean the shared texts come in the same order in both
    // groups.
    for (int i = 334; i <= 444; ++i)
        if (creative.count(t[i]))
            sharedInCommunive.push_back(t[i]);
    for (int i = 547; i <= 646; ++i)
        if (communive.count(t[i]))
            sharedInCreative.push_back(t[i]);
    EXPECT_EQ(sharedInCommunive.size(), 91u);
    EXPECT_EQ(sharedInCommunive, sharedInCreative);
    for (const auto& good : sharedInCommunive)
        EXPECT_EQ(communive[good], creative[good]) << good;

    // The 100 favourable creative entries 547..646 are the 91 shared ones plus these nine; the 111
    // communive ones 334..444 are the 91 plus 20.
    std::vector<std::string> creativeOnly;
    for (int i = 547; i <= 646; ++i)
        if (!communive.count(t[i]))
            creativeOnly.push_back(t[i]);
    EXPECT_EQ(creativeOnly, (std::vector<std::string>{"Imaginative", "Original", "Insightful", "Mindful", "Frugal",
                                                      "Realistic", "Deliberate", "Methodical", "Moderate"}));
    int communiveOnly = 0;
    for (int i = 334; i <= 444; ++i)
        communiveOnly += !creative.count(t[i]);
    EXPECT_EQ(communiveOnly, 20);
    for (const char* own : {"Nurturing", "Neighborly", "Cooperative", "Loyal", "Friendly", "Forgiving", "Tolerant"})
        EXPECT_FALSE(creative.count(own)) << own;
    // Every entry from 221 to 646 counts as one word, the headers at 333, 445 and 546 included.
    for (int i = 221; i <= 646; ++i)
        EXPECT_EQ(WordCount(t[i]), 1) << i;
}

TEST(Lcm13, SelfGroupRunsByBearing)
{
    auto t = BankTexts(13);
    struct Run {
        int first, last;
        std::string tail;
    };
    // Each run's texts must end with its tail; 672..735, the Self- and realm runs, are checked
    // separately.
    for (const Run& r :
         {Run{648, 671, " in life"}, Run{736, 749, " reality"}, Run{750, 763, " the world"}, Run{764, 777, " the mind"},
          Run{778, 791, " the body"}, Run{792, 804, " nature"}, Run{805, 814, " this time-of-life"},
          Run{815, 821, " personality"}, Run{822, 828, " nature"}, Run{829, 832, " lifestyle"}})
        for (int i = r.first; i <= r.last; ++i)
            EXPECT_TRUE(t[i].ends_with(r.tail)) << i << ": " << t[i];
    const std::vector<std::string> realms = {"Mental", "Physical", "Spiritual", "Sexual"};
    const std::vector<std::string> qualities = {"awareness",   "knowledge",  "health",        "healing",
                                                "empowerment", "worthiness", "responsibility"};
    // 693 + 7r + q lays out four realms by seven qualities over 693..720: r = 2, q = 3 gives 710,
    // "Spiritual healing", the sample listed for that range.
    for (int r = 0; r < 4; ++r)
        for (int q = 0; q < 7; ++q)
            EXPECT_EQ(t[693 + 7 * r + q], realms[r] + " " + qualities[q]);
    // Nine sub-runs name love, each twice in a row.
    int loveRuns = 0;
    // Counts adjacent equal pairs across 648..832, so three equal texts in a row would count
    // twice; "ove" matches both "Love" and "love", as at 675/676 "Self-love" and 795/796 "Love of
    // nature".
    for (int i = 648; i < 832; ++i)
        if (t[i] == t[i + 1]) {
            ++loveRuns;
            EXPECT_NE(t[i].find("ove"), std::string::npos) << i << ": " << t[i];
        }
    EXPECT_EQ(loveRuns, 9);
}

TEST(Lcm13, FocusGroupsShareTheirLead)
{
    auto t = BankTexts(13);
    const std::vector<std::string> lead = {"Imagine",     "Imagine",     "Imagine",      "Remember",
                                           "Remember",    "Consider",    "Reflect upon", "Recognize",
                                           "Think about", "Learn about", "Understand"};
    // The person group opens 834..844 with these eleven; 845..853 repeat them without "Consider"
    // and "Reflect upon", nine in all.
    EXPECT_EQ(Slice(t, 834, 844), lead);
    std::vector<std::string> shortLead;
    for (const auto& l : lead)
        if (l != "Consider" && l != "Reflect upon")
            shortLead.push_back(l);
    EXPECT_EQ(Slice(t, 845, 853), shortLead);
    std::vector<std::string> relationLead = lead;
    // Inserting at position 9 puts "Focus upon" before "Learn about", giving the twelve that stand
    // twice, at 880..891 and 892..903; the loop after these checks that no text in 854..878 equals
    // one in 904..914.
    relationLead.insert(relationLead.begin() + 9, "Focus upon");
    EXPECT_EQ(Slice(t, 880, 891), relationLead);
    EXPECT_EQ(Slice(t, 892, 903), relationLead);
    // The further imperatives of the two groups are their own.
    for (int i = 854; i <= 878; ++i)
        for (int j = 904; j <= 914; ++j)
            EXPECT_NE(t[i], t[j]);
}

// Runs that open with fixed words, and the feelings that close the taking-in
// groups.
TEST(Lcm13, GerundGroupsOpenAsTheirPartsDo)
{
    auto t = BankTexts(13);
    // Counts entries in first..last that start with any of the heads, each entry at most once.
    auto opening = [&](int first, int last, std::vector<std::string> heads) {
        int n = 0;
        for (int i = first; i <= last; ++i)
            n += std::any_of(heads.begin(), heads.end(), [&](const std::string& h) { return t[i].starts_with(h); });
        return n;
    };
    // 25 of the 49 entries match; the feeling runs below are 25 of 25 and 26 of 28, and the last
    // range is 247 of 274.
    EXPECT_EQ(opening(1022, 1070, {"Trusting my ", "Using my "}), 25);
    EXPECT_EQ(opening(1145, 1174, {"Mistrusting my ", "Misusing my "}), 15);
    EXPECT_EQ(opening(1252, 1276, {"Feeling "}), 25);
    EXPECT_EQ(opening(1547, 1574, {"Feeling "}), 26);
    EXPECT_EQ(opening(1837, 2110, {"Trusting ", "Acting ", "Behaving ", "Offering ", "Accepting ", "Sharing "}), 247);
    for (int i = 1252; i <= 1276; ++i)
        EXPECT_EQ(WordCount(t[i]), 3) << i << ": " << t[i];
    for (int i = 1176; i <= 1217; ++i)
        EXPECT_EQ(WordCount(t[i]), 1) << i;
    // Each noun's first place in 1176..1217 must be followed by the same noun, so each stands as a
    // doubled pair.
    for (const char* noun : {"Belief", "Desire", "Need", "Choice", "Priority", "Decision", "Intention", "Motivation",
                             "Responsibility", "Activity", "Behavior"}) {
        auto at = std::find(t.begin() + 1176, t.begin() + 1218, noun) - t.begin();
        EXPECT_EQ(t[at + 1], noun) << noun;
    }
}

// Body and mind close on one sequence of frames; nineteen texts stand in
// both groups, and none elsewhere in the bank.
TEST(Lcm13, BodyAndMindShareNineteenTexts)
{
    auto t = BankTexts(13);
    // The end iterators are exclusive, so body holds 1278..1499 and mind 1576..1758; std::set
    // keeps both sorted, as set_intersection needs, and collapses repeats within a group.
    std::set<std::string> body(t.begin() + 1278, t.begin() + 1500);
    std::set<std::string> mind(t.begin() + 1576, t.begin() + 1759);
    std::vector<std::string> both;
    std::set_intersection(body.begin(), body.end(), mind.begin(), mind.end(), std::back_inserter(both));
    EXPECT_EQ(both.size(), 19u);
    for (const auto& text : both) {
        // Each shared text must fall in the closing parts, 1434..1499 of the body and 1663..1758
        // of the mind, the ranges the sample test gives "My general state of health".
        auto inBody = std::find(t.begin() + 1434, t.begin() + 1500, text);
        auto inMind = std::find(t.begin() + 1663, t.begin() + 1759, text);
        EXPECT_TRUE(inBody != t.begin() + 1500 && inMind != t.begin() + 1759) << text;
    }
    EXPECT_TRUE(std::count(both.begin(), both.end(), "My general state of health"));
}

}  // namespace
}  // namespace kvr::test

/*
 * Checks bank 4, entries 1 to 2098, against its expected form. Layout gives CheckBank the label
 * groups, the length limit, the fixed dash entries, a hyphen rule and sample entries. The other
 * tests read the texts through BankTexts(4), or the raw Banks.Lcm4, and check where labels, bare
 * dashes and repeated texts stand. They also check that the six knowing groups copy the first one,
 * with only the question word changed in their first 123 entries.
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

// Index and text of each label, in ascending index order; LabelsStandOnlyAtTheirIndexes requires
// each label text to occur only at its own index.
const std::vector<std::pair<int, std::string>> Labels = {
    {1, "The-idea-of"}, {152, "You-can"},     {262, "Can-you"},   {325, "To-spc"},        {356, "Think-ask"},
    {454, "Know-what"}, {660, "Know-who"},    {866, "Know-when"}, {1072, "Know-where"},   {1278, "Know-why"},
    {1484, "Know-how"}, {1690, "D-that-can"}, {1713, "Allegory"}, {1750, "An-p-healthy"}, {2020, "Concept"},
};

BankLayout Layout()
{
    BankLayout L;
    L.Block = 4;
    // 2098 is the index of the last entry, the bound the loops below also use.
    L.Groups = LabelledGroups(Labels, 2098);
    L.MaxChars = 43;
    L.DistinctTexts = 737;
    // The dash clauses: a blank, the em dash and a lower-case clause.
    const char* clauses[] = {"can", "will", "could", "may", "might"};
    // Entries 1691 to 1702 alternate between the first two clauses: even offsets give "can" and
    // odd ones "will", so 1691 ends in "that can" and 1692 in "that will".
    for (int i = 1691; i <= 1702; ++i)
        L.Exact.push_back({i, std::string(" —that ") + clauses[(i - 1691) % 2]});
    // Entries 1703 to 1708 cycle through the last three clauses twice; for 1704 the offset is 1,
    // so clauses[2 + 1] gives "may".
    for (int i = 1703; i <= 1708; ++i)
        L.Exact.push_back({i, std::string(" —that ") + clauses[2 + (i - 1703) % 3]});
    // The two bare dashes have no leading blank, as OnlyTheTwoBareDashesLackTheLeadingBlank also
    // requires.
    L.Exact.push_back({2018, "—"});
    L.Exact.push_back({2019, "—"});
    // Hyphens only in the compound adjectives: an article and one compound.
    L.HyphenAllowed = [](const std::string& t) {
        // rfind from position 0 can only match at the start, so this is a prefix test: "A
        // health-active" passes with two words and the "A " opening, while a lone hyphenated word
        // fails.
        return WordCount(t) == 2 && (t.rfind("A ", 0) == 0 || t.rfind("An ", 0) == 0);
    };
    // These samples agree with other tests here: 410 and 428 are two of the four "Ask your self"
    // entries, and 455, 578 and 659 lie in the first knowing group.
    L.Quoted = {
        {2, "An idea of change in"},
        {3, "Your idea of change in"},
        {19, "Your idea of improvement in"},
        {20, "An important idea of"},
        {30, "A useful idea of"},
        {45, "An impractical idea of"},
        {51, "An unbelievable idea of"},
        {52, "Your important idea of"},
        {83, "Your unbelievable idea of"},
        {84, "When you are desirably affected by"},
        {91, "Where you are undesirably influenced by"},
        {133, "Who helps change"},
        {135, "Who inhibits change in"},
        {140, "What desirably affects"},
        {145, "What helps change"},
        {151, "What hinders your trust in"},
        {250, "You have the inborn talent to"},
        {255, "You have the innate skill to"},
        {312, "Are you refusing to believe that you should"},
        {410, "Ask your self"},
        {428, "Ask your self"},
        {455, "Know what"},
        {471, "Determine what"},
        {495, "Validate what"},
        {577, "Validate what"},
        {578, "Know the answer"},
        {619, "Know your answer"},
        {659, "Validate your answer"},
        {1485, "Know how"},
        {1607, "Validate how"},
        {1689, "Validate your answer"},
        {1709, "That"},
        {1712, "The"},
        {1751, "A health-active"},
        {1774, "A mental-health-conscious"},
        {1917, "A physically-sustaining"},
        {1925, "An intellect-pleasing"},
        {2017, "A nutrition-advantageous"},
        {2081, "This idea about change"},
        {2092, "This notion about creating a change"},
        {2098, "My"},
    };
    return L;
}

TEST(Lcm4, LayoutFormAndQuotedEntries)
{
    CheckBank(Layout());
}

TEST(Lcm4, LoadingTwiceGivesTheSameBank)
{
    CheckReloadGivesTheSameBank(4);
}

TEST(Lcm4, LabelsStandOnlyAtTheirIndexes)
{
    auto t = BankTexts(4);
    std::map<std::string, int> labelAt;
    // The label texts all differ, so no entry of the map is overwritten.
    for (const auto& [i, label] : Labels)
        labelAt[label] = i;
    // Any entry whose text equals a label must sit at that label's index; texts that are no label
    // are skipped.
    for (int i = 1; i <= 2098; ++i) {
        auto it = labelAt.find(t[i]);
        if (it != labelAt.end()) {
            EXPECT_EQ(it->second, i) << "label text \"" << t[i] << "\" at " << i;
        }
    }
}

TEST(Lcm4, OnlyTheTwoBareDashesLackTheLeadingBlank)
{
    // Reads Banks.Lcm4 directly rather than through BankTexts, so the dash shows as the stored
    // byte instead of the "—" written in Layout.
    LoadLcm4(Banks);
    std::vector<int> bare;
    for (int i = 1; i <= 2098; ++i)
        if (Banks.Lcm4[i][0] != ' ')
            bare.push_back(i);
    EXPECT_EQ(bare, (std::vector<int>{2018, 2019}));
    EXPECT_EQ(Banks.Lcm4[2018], "\x97");  // one Windows-1252 byte
    // The dash clauses keep the blank before the same byte, so 1691 does not count as bare.
    EXPECT_EQ(Banks.Lcm4[1691], " \x97that can");
}

TEST(Lcm4, RepeatsStandWhereStated)
{
    auto t = BankTexts(4);
    // Maps each text to its indexes, in ascending order as the loop visits them.
    std::map<std::string, std::vector<int>> at;
    for (int i = 1; i <= 2098; ++i)
        at[t[i]].push_back(i);

    std::vector<int> these;
    for (int i = 1714; i <= 1731; ++i)
        these.push_back(i);
    for (int i = 2021; i <= 2056; ++i)
        these.push_back(i);
    // "This" stands at 18 entries from 1714 and 36 from 2021, 54 in all, and at no other index.
    EXPECT_EQ(at["This"], these);
    for (const auto& [text, where] : at)
        if (text != "This") {
            EXPECT_LT(where.size(), these.size()) << text;
        }

    // Duplicates inside lists.
    const std::vector<std::pair<int, int>> twins = {{386, 390}, {406, 452}, {1951, 1960}, {1968, 1977}};
    // Pairs of equal entries within one list; the lines after pin the shared text through each
    // pair's first member.
    for (auto [a, b] : twins)
        EXPECT_EQ(t[a], t[b]) << a << " and " << b;
    EXPECT_EQ(t[386], "Identify");
    EXPECT_EQ(t[406], "Do not misinterpret");
    EXPECT_EQ(t[1951], "A body-nourishing");
    EXPECT_EQ(t[1968], "A sex-nourishing");

    EXPECT_EQ(at["To"].size(), 20u);
    EXPECT_EQ(at["Ask your self"], (std::vector<int>{410, 416, 422, 428}));
}

TEST(Lcm4, KnowingGroupsAreTwins)
{
    auto t = BankTexts(4);
    // Each label is followed by 205 entries and the labels lie 206 apart, so label + 1 + k is the
    // k-th phrase of its group and 455 + k the same phrase in the "what" group.
    const std::pair<int, std::string> groups[] = {{454, "what"},   {660, "who"},  {866, "when"},
                                                  {1072, "where"}, {1278, "why"}, {1484, "how"}};
    // The "what" group is compared with itself too, which requires its first 123 phrases to end in
    // "what".
    for (const auto& [label, word] : groups) {
        for (int k = 0; k < 205; ++k) {
            // For k = 16 in the "who" group, mine is entry 677 and first is entry 471, "Determine
            // what", so 677 must read "Determine who".
            const std::string& mine = t[label + 1 + k];
            const std::string& first = t[455 + k];
            SCOPED_TRACE("entry " + std::to_string(label + 1 + k));
            // From offset 123 on, the phrases carry no question word and must match the first
            // group exactly: offset 123 is 578, "Know the answer", and 784 in the "who" group.
            if (k >= 123) {
                EXPECT_EQ(mine, first);
            } else {
                // Same verb as the first group, own question word at the end.
                EXPECT_EQ(mine, first.substr(0, first.size() - 4) + word);
            }
        }
    }
    // The verb comes round every 41 phrases, whatever the object.
    auto verb = [](const std::string& text) {
        // A phrase ending in an answer object loses that object, so "Know the answer" gives
        // "Know"; any other phrase loses its last word, and a text with no blank comes back whole
        // because rfind gives npos.
        for (const std::string object : {" the answer", " your answer"})
            if (text.size() > object.size() && text.compare(text.size() - object.size(), object.size(), object) == 0)
                return text.substr(0, text.size() - object.size());
        return text.substr(0, text.rfind(' '));
    };
    // 205 is five periods of 41, so offsets 0 to 163 are each compared with the phrase 41 later in
    // the "what" group.
    for (int k = 0; k + 41 < 205; ++k)
        EXPECT_EQ(verb(t[455 + k]), verb(t[455 + k + 41])) << "entry " << 455 + k;
    // Offset 123 of each of the six groups, 206 apart; the next loop checks offset 204 of each.
    for (int i : {578, 784, 990, 1196, 1402, 1608})
        EXPECT_EQ(t[i], "Know the answer") << i;
    for (int i : {659, 865, 1071, 1277, 1483, 1689})
        EXPECT_EQ(t[i], "Validate your answer") << i;
}

TEST(Lcm4, EntryThreeHundredTwelveIsTheOnlyLongest)
{
    // Entry 312, "Are you refusing to believe that you should", has 36 letters and 7 blanks, 43
    // characters, the MaxChars of Layout.
    CheckOnlyLongest(BankTexts(4), 312, 43);
}

}  // namespace
}  // namespace kvr::test

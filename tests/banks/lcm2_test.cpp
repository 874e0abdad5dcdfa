/*
 * Tests for the text bank of block 2. Lcm2Layout describes the bank's groups, sizes and sample
 * texts, and CheckBank compares it with the bank. One test reloads the shared Banks object over
 * altered contents. The other tests read the bank through BankTexts(2) and walk it by index:
 * doubled conflict forms, predicates crossed with complements, lead sets that repeat, lead sets
 * joined to four endings, counts of the doubled change leads, and repeats in the written ranges
 * that must be adjacent pairs.
 */
#include "tests/banks/bank_kit.h"

#include "banks/banks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kvr::test {
namespace {

// The four endings that a lead set is joined to. Their order is the order of the blocks, so ending
// k belongs to the k-th block of a run in LeadSetsPutOnTheFourKinds.
const std::vector<std::string> kInnerConflicts = {"the conflicts within", "the inconsistencies within",
                                                  "the contradictions within", "the incompatibilities between"};
// Endings for the two runs that begin at 853 and 1110, used in the same order as kInnerConflicts.
const std::vector<std::string> kBalances = {"the balance between", "the relationship between", "the emphasis among",
                                            "your concentration among"};

// Each group is a name and three slots. The bank stores the name at the first slot, and its texts
// run from the second slot to the third. The groups tile slots 1 to 1221 with no gaps: 48 ends one
// group and 49 starts the next. With the empty slot 0 the bank therefore holds 1222 entries, the
// size LoaderRecreatesTheBank asserts.
BankLayout Lcm2Layout()
{
    BankLayout L;
    L.Block = 2;
    L.FirstFilled = 1;
    L.MaxWords = 14;
    L.MaxChars = 77;
    L.ExtraChars = "-";
    L.DistinctTexts = 809;
    L.Groups = {
        {"To-a-degree-y", 1, 2, 48},          {"To-a-degree-n", 49, 50, 306},     {"Your-beliefs", 307, 308, 492},
        {"Are-conflicted", 493, 494, 651},    {"But-however", 652, 653, 659},     {"P-to-change-know", 660, 661, 916},
        {"N-to-change-know", 917, 918, 1203}, {"The-question", 1204, 1205, 1221},
    };
    // Maps a slot to the exact text expected there. Some pairs reflect structure that later tests
    // check: 494 and 533 hold the same form, and 651 is "Are incompatible" plus the last
    // complement.
    L.Quoted = {
        {50, "Not quite"},
        {120, "Symbolically"},
        {494, "Conflict"},
        {532, "Are opposed to one another"},
        {533, "Conflict"},
        {571, "Are opposed to one another"},
        {572, "Conflict in their impression on your life"},
        {651, "Are incompatible in their implication of change in your experience"},
        {653, "But"},
        {654, "However"},
        {655, "Nevertheless"},
        {656, "Nevertheless"},
        {657, "Although"},
        {658, "But"},
        {659, "However"},
        {661, "To help you learn"},
        {676, "To clarify"},
        {789, "Because you want to change"},
        {790, "Because you want to change"},
        {791, "Because you want to alter"},
        {792, "Because you want to modify"},
        {793, "So that you change"},
        {794, "So that you change"},
        {795, "So that you alter"},
        {796, "So that you modify"},
        {885, "Because you want to rectify the conflicts within"},
        {892, "So that you work out the conflicts within"},
        {918, "To prevent your hiding from"},
        {933, "To prevent denial of"},
        {982, "To keep you from ignoring the conflicts within"},
        {993, "So that you do not dismiss the conflicts within"},
        {1030, "To prevent your neglect of the conflicts within"},
        {1033, "To prevent your denial of the conflicts within"},
        {1046, "Because you do not want to avoid changing"},
        {1053, "So that you do not inhibit change in"},
        {1110, "Because you do not want to change the balance between"},
        {1117, "So that you do not upset the balance between"},
        {1142, "Because you do not want to magnify the conflicts within"},
        {1149, "So that you do not avoid working out the conflicts within"},
    };
    return L;
}

TEST(Lcm2, LayoutFormAndDistinctTexts)
{
    CheckBank(Lcm2Layout());
}

TEST(Lcm2, LoaderRecreatesTheBank)
{
    // Loads the bank once and keeps a copy. It then overwrites the bank with six stale entries and
    // a wrong count and loads again. The loader must rebuild the bank rather than append to it, so
    // the size returns to 1222, the contents match the copy, and LcmCount is reset to 2.
    LoadLcm2(Banks);
    const auto first = Banks.Lcm2;
    Banks.Lcm2.assign(5, " stale");
    Banks.Lcm2.push_back(" more");
    Banks.LcmCount = 9;
    LoadLcm2(Banks);
    EXPECT_EQ(Banks.LcmCount, 2);
    ASSERT_EQ(Banks.Lcm2.size(), 1222u);
    EXPECT_EQ(Banks.Lcm2, first);
    EXPECT_EQ(Banks.Lcm2[0], "");
    // The stored group name keeps a leading space, and slot 0 stays empty.
    EXPECT_EQ(Banks.Lcm2[1], " To-a-degree-y");
    EXPECT_EQ(BankOfBlock(2), &Banks.Lcm2);
}

// Samples whose group names a range but not a slot stand inside that range.
TEST(Lcm2, SamplesStandInTheirRuns)
{
    // Each range lies within the texts of one group from Lcm2Layout. For example, 1205 to 1221
    // covers all the texts of "The-question".
    const auto t = BankTexts(2);
    // clang-format off
    CheckSamplesInRanges(t, {
        {"To a certain extent", 2, 13},
        {"From a limited standpoint", 14, 35},
        {"Because yes is more appropriate than no", 38, 45},
        {"Not entirely", 50, 119},
        {"If you do not interpret this too literally", 120, 149},
        {"Not meant to narrow your viewpoint", 277, 306},
        {"Your beliefs about freedom and responsibility", 308, 374},
        {"Your surface and secret desires", 398, 419},
        {"Your priorities between play and purpose", 444, 476},
        {"Clash with one another", 494, 532},
        {"Are at odds with each other", 494, 532},
        {"Interfere with each other in their influence on change in your life", 592, 611},
        {"Because you want to discover", 661, 676},
        {"So that you question the contradictions within", 757, 772},
        {"So that you reconcile the conflicts within", 885, 892},
        {"So that you do not hide from", 918, 933},
        {"To keep you from dismissing the inconsistencies within", 994, 1005},
        {"Divulged", 1174, 1203},
        {"That question", 1205, 1221},
        {"That manner of inquiry", 1205, 1221},
        {"Your line of questioning", 1205, 1221},
    });
    // clang-format on
}

// Slots 494 to 532 hold 39 forms that must all differ, and slots 533 to 571 repeat them in the
// same order. After that, slots 572 to 651 hold four predicates, each crossed with 20 complements.
TEST(Lcm2, ConflictFormsStandTwiceAndPredicatesShareTheirComplements)
{
    const auto t = BankTexts(2);
    std::map<std::string, int> forms;
    for (int i = 0; i < 39; ++i) {
        EXPECT_EQ(t[533 + i], t[494 + i]) << "form " << i;
        ++forms[t[494 + i]];
    }
    EXPECT_EQ(forms.size(), 39u) << "the 39 forms differ from one another";

    const std::vector<std::string> predicates = {"Conflict", "Interfere with each other", "Are opposite to one another",
                                                 "Are incompatible"};
    std::vector<std::string> complements;
    for (int c = 0; c < 20; ++c) {
        ASSERT_EQ(t[572 + c].rfind("Conflict in their ", 0), 0u) << t[572 + c];
        // Removing "Conflict" (8 characters) keeps the complement's leading space, so predicate
        // plus complement needs no added space.
        complements.push_back(t[572 + c].substr(std::string("Conflict").size()));
    }
    EXPECT_EQ(complements.front(), " in their impression on your life");
    EXPECT_EQ(complements.back(), " in their implication of change in your experience");
    // Block p starts at 572 + 20p. For example, predicate 3 with complement 19 lands on 572 + 60 +
    // 19 = 651, the last text of "Are-conflicted".
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 20; ++c)
            EXPECT_EQ(t[572 + 20 * p + c], predicates[p] + complements[c]) << "predicate " << p << " complement " << c;
}

// A set of leads that stands several times over, whole set after whole set.
TEST(Lcm2, LeadSetsRepeatWhole)
{
    const auto t = BankTexts(2);
    struct Case {
        int first, size, times;
    };
    // Each case spans size × times slots, and each span ends where a four-ending run begins. 661 +
    // 64 = 725, 789 + 64 = 853, 918 + 64 = 982 and 1046 + 64 = 1110.
    const Case cases[] = {{661, 16, 4}, {789, 8, 8}, {918, 16, 4}, {1046, 8, 8}};
    for (const auto& c : cases) {
        std::map<std::string, int> leads;
        for (int j = 0; j < c.size; ++j)
            ++leads[t[c.first + j]];
        for (int k = 1; k < c.times; ++k)
            for (int j = 0; j < c.size; ++j)
                EXPECT_EQ(t[c.first + k * c.size + j], t[c.first + j]) << "run at " << c.first << " copy " << k;
        // The run at 789 is the one case whose leads are not all different: "Because you want to
        // change" and "So that you change" each stand twice among its eight leads. That is why the
        // distinctness check skips it.
        if (c.first != 789) {
            EXPECT_EQ(static_cast<int>(leads.size()), c.size) << "leads of the run at " << c.first;
        }
    }
    // 1053 is 1046 + 7, the last lead of the first copy of that run.
    EXPECT_EQ(t[1053], "So that you do not inhibit change in");
}

// A set of leads put on four endings: the whole set with the first ending,
// then the whole set with the second, and so on.
TEST(Lcm2, LeadSetsPutOnTheFourKinds)
{
    // Each case covers 4 × size slots, and each one ends where the next run or group starts. 725 +
    // 64 = 789, 885 + 32 = 917, 982 + 48 = 1030, and 1142 + 32 = 1174, where "Divulged" begins.
    const auto t = BankTexts(2);
    struct Case {
        int first, size;
        const std::vector<std::string>* kinds;
        int bareLeads;  // where the same leads stand bare; 0 when they do not
        const char* firstLead;
        const char* lastLead;
    };
    const Case cases[] = {
        {725, 16, &kInnerConflicts, 661, "To help you learn", "To clarify"},
        {853, 8, &kBalances, 789, "Because you want to change", "So that you modify"},
        {885, 8, &kInnerConflicts, 0, "Because you want to rectify", "So that you work out"},
        {982, 12, &kInnerConflicts, 0, "To keep you from ignoring", "So that you do not dismiss"},
        {1030, 4, &kInnerConflicts, 0, "To prevent your neglect of", "To prevent your denial of"},
        {1110, 8, &kBalances, 0, "Because you do not want to change", "So that you do not upset"},
        {1142, 8, &kInnerConflicts, 0, "Because you do not want to magnify", "So that you do not avoid working out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("run at " + std::to_string(c.first));
        const auto& kinds = *c.kinds;
        std::vector<std::string> leads;
        for (int j = 0; j < c.size; ++j) {
            const std::string& s = t[c.first + j];
            // The first block carries the first ending, so stripping " " + kinds[0] leaves the
            // lead. For example, 885 minus " the conflicts within" gives "Because you want to
            // rectify".
            const std::string tail = " " + kinds[0];
            // The text must be longer than the ending, so the stripped lead is never empty.
            ASSERT_GT(s.size(), tail.size());
            ASSERT_EQ(s.substr(s.size() - tail.size()), tail) << s;
            leads.push_back(s.substr(0, s.size() - tail.size()));
            // At 725 and 853 the stripped leads must also equal the bare leads at 661 and 789,
            // slot for slot.
            if (c.bareLeads) {
                EXPECT_EQ(leads.back(), t[c.bareLeads + j]);
            }
        }
        EXPECT_EQ(leads.front(), c.firstLead);
        EXPECT_EQ(leads.back(), c.lastLead);
        // The loop starts at k = 0, so the first block is checked again against the rebuilt text.
        for (int k = 0; k < 4; ++k)
            for (int j = 0; j < c.size; ++j)
                EXPECT_EQ(t[c.first + k * c.size + j], leads[j] + " " + kinds[k]) << "kind " << k << " lead " << j;
    }
}

TEST(Lcm2, DoubledChangeLeadsStandAtSixteenIndicesEach)
{
    const auto t = BankTexts(2);
    std::map<std::string, int> count;
    // Counts every slot, including the empty slot 0.
    for (const auto& s : t)
        ++count[s];
    // There are 2 per copy of the 8-lead set, times 8 copies at 789, which gives 16. The runs
    // joined to endings never match the bare text.
    EXPECT_EQ(count["Because you want to change"], 16);
    EXPECT_EQ(count["So that you change"], 16);
    // These stand at 655 and 656.
    EXPECT_EQ(count["Nevertheless"], 2);
}

// Outside the fixed runs, a phrase that repeats stands twice in a row and
// nowhere else: a text that turns up in another place is a slip.
TEST(Lcm2, WrittenPhrasesRepeatOnlyAsAdjacentPairs)
{
    const auto t = BankTexts(2);
    std::map<std::string, std::vector<int>> where;
    for (int i = 1; i < static_cast<int>(t.size()); ++i)
        where[t[i]].push_back(i);
    // The written ranges are 2 to 492 and 1174 to 1221. A text is checked if any one of its places
    // falls in these ranges, even when its other place lies outside them.
    auto written = [](int i) { return (i >= 2 && i <= 492) || (i >= 1174 && i <= 1221); };
    for (const auto& [text, at] : where) {
        bool any = false;
        for (int i : at)
            any = any || written(i);
        if (!any)
            continue;
        // This aborts the test at the first text found three or more times. A pair at 300 and 301
        // passes, while a pair at 300 and 700 fails the check below.
        ASSERT_LE(at.size(), 2u) << "\"" << text << "\"";
        if (at.size() == 2) {
            EXPECT_EQ(at[1], at[0] + 1) << "\"" << text << "\" at " << at[0] << " and " << at[1];
        }
    }
}

}  // namespace
}  // namespace kvr::test

/*
 * Checks bank 7, entries 1 to 1273. Bank7 fetches the texts once and the tests share that copy;
 * one test also reads the raw bank. The layout test lists every group's bounds, the fixed marks,
 * the filler entries and sample entries for CheckBank. The others check raw leading blanks, the
 * single longest entry, where commas stand and which suggestions repeat which. They also check the
 * sentence shape of two groups and texts built from other entries.
 */
#include "tests/banks/bank_kit.h"

#include "banks/banks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kvr::test {
namespace {

const std::vector<std::string>& Bank7()
{
    // A function-local static is filled by the first call only, and later calls return the same
    // vector.
    static const std::vector<std::string> texts = BankTexts(7);
    return texts;
}

TEST(Lcm7, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 7;
    // The numbers chain: in each group the second number is one past the first, and the first is
    // one past the previous group's third, running from 1 to 1273.
    L.Groups = {
        {"Not-experience", 1, 2, 92},          {"Is-selected-a", 93, 94, 164},      {"Is-selected-b", 165, 166, 170},
        {"Is-valid", 171, 172, 344},           {"Your-list", 345, 346, 363},        {"Your-belief-sup", 364, 365, 601},
        {"Suggest-dir", 602, 603, 818},        {"The-answer", 819, 820, 874},       {"But-yet-it", 875, 876, 877},
        {"Direction-sup", 878, 879, 920},      {"Is-invalid", 921, 922, 956},       {"Is-not-best", 957, 958, 1041},
        {"You-do-not-know", 1042, 1043, 1107}, {"Focus-req-val", 1108, 1109, 1131}, {"Focus-req-spc", 1132, 1133, 1167},
        {"Focus-req-mot", 1168, 1169, 1207},   {"Focus-req-sup", 1208, 1209, 1236}, {"Focus-rsp-val", 1237, 1238, 1245},
        {"Focus-rsp-spc", 1246, 1247, 1258},   {"Focus-rsp-mot", 1259, 1260, 1273},
    };
    L.ExtraChars = "-,";
    L.MaxWords = 18;
    L.MaxChars = 95;
    L.HyphenAllowed = [](const std::string& t) { return t.find(' ') != std::string::npos; };
    // The bare marks have no leading blank; the filler entries repeat a label's text.
    const char* marks[] = {".", ".", "?", "?", ",", ","};
    // Entries 1098 to 1103 hold two full stops, two question marks and two commas, in that order.
    for (int k = 0; k < 6; ++k)
        L.Exact.push_back({1098 + k, marks[k]});
    // Entries 77 to 92, 16 in all, repeat the label text of entry 1 with a leading blank.
    for (int i = 77; i <= 92; ++i)
        L.Exact.push_back({i, " Not-experience"});
    L.Quoted = {
        {2, "Know the misreadings of life that cause"},
        {37, "Learn from the negative influences that cause"},
        {76, "Learn from the qualities of"},
        {230, "May affect you in an unpredictable manner"},
        {231, "May affect you in a unexpected manner"},
        {238, "May influence you in an unpredictable manner"},
        {239, "May influence you in a unexpected manner"},
        {298, "Represents"},
        {330, "Indirectly identifies"},
        {603, "Break the rigidity of your expectation"},
        {606, "Care about yourself by making the effort to understand your experience"},
        {691, "Reveal the hidden knowledge that can change you"},
        {701, "Realize that your hidden belief may become its opposite once you act upon the impulse it evokes"},
        {765, "Strengthen your belief in your desire"},
        {776, "Desire what is believable"},
        {777, "Affirm your empowerment"},
        {788, "Affirm the worth of your uniqueness"},
        {818, "Trust that there is nothing important beyond your understanding"},
        {820, "The answer"},
        {839, "The answer to your question"},
        {876, "But it"},
        {877, "Yet it"},
        {879, "List only ideas from your self, not those based on cultural beliefs"},
        {894, "Your best answer is always your own, so think your own thoughts when composing your list"},
        {920, "Your list will be rejected if you do not list ideas from emotional realizations"},
        {975, "Is not what you presumed"},
        {976, "The answer you wanted"},
        {977, "Is not the answer you hoped for"},
        {1002, "May not be the answer you wanted"},
        {1104, "Your"},
        {1105, "Your"},
        {1106, "What"},
        {1107, "What"},
        {1109, "You are not asking yourself"},
        {1113, "You should be asking yourself"},
        {1121, "You have not asked yourself"},
        {1125, "You have not yet asked yourself"},
        {1129, "You did not ask yourself"},
        {1173, "You are not intending"},
        {1180, "You should be intending"},
        {1187, "You might not be intending"},
        {1238, "You will not open yourself to the response as"},
        {1273, "You might not appreciate the response as"},
    };
    CheckBank(L);
}

TEST(Lcm7, OnlyTheMarksLackALeadingBlankAndTheLongestIsEntry701)
{
    // Fills Banks.Lcm7 for the raw check; the raw bank has 1274 slots for entries numbered 1 to
    // 1273.
    BankLoaders[6](Banks);
    const auto& bank = Banks.Lcm7;
    ASSERT_EQ(bank.size(), 1274u);
    std::vector<int> bare;
    for (int i = 1; i <= 1273; ++i)
        if (bank[i][0] != ' ')
            bare.push_back(i);
    EXPECT_EQ(bare, (std::vector<int>{1098, 1099, 1100, 1101, 1102, 1103}));

    const auto& b = Bank7();
    ASSERT_EQ(b.size(), 1274u);
    // Entry 701 must be the single longest, at 95 characters, the MaxChars of the layout.
    CheckOnlyLongest(b, 701, 95);

    // Commas stand only inside these entries of "Direction-sup" and in the marks.
    std::set<int> commas = {879, 880, 881, 882, 892, 893, 894, 895, 896, 897, 898, 899, 902, 903, 917, 918};
    for (int i = 1; i <= 1273; ++i) {
        // 1102 and 1103 are the bare comma marks, which the set leaves out.
        if (i == 1102 || i == 1103)
            continue;
        // A comma must be present exactly when the index is in the set: a comma anywhere else
        // fails, and so does a listed entry without one.
        EXPECT_EQ(b[i].find(',') != std::string::npos, commas.count(i) > 0) << i << ": " << b[i];
    }
}

TEST(Lcm7, SuggestionsRepeatOnlyWhereStated)
{
    const auto& b = Bank7();
    // Entry -> the earlier entry it repeats.
    std::map<int, int> again = {{708, 603}, {692, 691}, {714, 712}, {716, 715}, {724, 721}, {723, 722},
                                {727, 726}, {735, 734}, {737, 736}, {744, 743}, {757, 756}, {759, 758}};
    // 765-776: three pairs, each twice in a row; 777-788: two triples, each twice.
    for (int first : {765, 769, 773})
        for (int k = 0; k < 2; ++k)
            again[first + 2 + k] = first + k;
    // The pair loop maps 767 and 768 to 765 and 766, 771 and 772 to 769 and 770, and 775 and 776
    // to 773 and 774; here 780 to 782 repeat 777 to 779 and 786 to 788 repeat 783 to 785.
    for (int first : {777, 783})
        for (int k = 0; k < 3; ++k)
            again[first + 3 + k] = first + k;

    // These are the earlier entries of the listed repeats, so each pair is tied to a known text.
    EXPECT_EQ(b[603], "Break the rigidity of your expectation");
    EXPECT_EQ(b[712], "Change your viewpoint");
    EXPECT_EQ(b[715], "Break the intransigence of your viewpoint");
    EXPECT_EQ(b[721], "Examine your desire");
    EXPECT_EQ(b[722], "Examine your belief");
    EXPECT_EQ(b[726], "Resolve the conflict in your viewpoint");
    EXPECT_EQ(b[734], "Accept self-knowledge");
    EXPECT_EQ(b[736], "Trust self-knowledge");
    EXPECT_EQ(b[743], "Experience the meaning of self-knowledge");
    EXPECT_EQ(b[756], "Follow your impulses");
    EXPECT_EQ(b[758], "Trust your impulses");

    std::map<std::string, int> firstSlot;
    for (int i = 603; i <= 818; ++i) {
        // emplace keeps the first index of each text; fresh is false when the text was seen
        // earlier in the range.
        auto [it, fresh] = firstSlot.emplace(b[i], i);
        // A listed entry must match its source, and any other entry must be new, so a repeat
        // missing from again fails and names the entry it copies.
        if (again.count(i))
            EXPECT_EQ(b[i], b[again.at(i)]) << "entry " << i;
        else
            EXPECT_TRUE(fresh) << "entry " << i << " repeats entry " << it->second << ": " << b[i];
    }

    std::set<std::string> sentences;
    // insert reports false for a text already seen, so the 42 sentences from 879 to 920 must all
    // differ.
    for (int i = 879; i <= 920; ++i)
        EXPECT_TRUE(sentences.insert(b[i]).second) << "entry " << i << " repeats an earlier one";
}

TEST(Lcm7, SentenceGroupsKeepTheirShape)
{
    const auto& b = Bank7();
    CheckSentenceSpans(b, {{603, 818, 2, 17, 7.0}, {879, 920, 8, 18, 14.0}});

    // The most frequent first words of the suggestions, and no other word as frequent.
    std::map<std::string, int> counts = FirstWordCounts(b, 603, 818);
    // The eight words expected to open the most suggestions from 603 to 818.
    const std::set<std::string> frequent = {"Trust", "Realize", "Learn",      "Affirm",
                                            "Focus", "Reveal",  "Understand", "Evoke"};
    // 1000 is more than the 216 entries in the range, so any real count lowers it; a listed word
    // with no entries is inserted by counts[w] with 0, which then fails every other word with a
    // positive count.
    int leastFrequent = 1000;
    for (const auto& w : frequent)
        leastFrequent = std::min(leastFrequent, counts[w]);
    // Every word outside the set must be strictly rarer than the rarest listed word, so a tie
    // fails.
    for (const auto& [word, n] : counts) {
        if (!frequent.count(word)) {
            EXPECT_LT(n, leastFrequent) << word;
        }
    }

    // The last three sentences of the group share this opening.
    for (int i = 918; i <= 920; ++i)
        EXPECT_TRUE(b[i].starts_with("Your list will be rejected if ")) << i;
}

TEST(Lcm7, ListVerdictsReuseTheListSubjects)
{
    const auto& b = Bank7();
    // Entries 346 to 351 open the list group; 1086 to 1091 add " is" to them and 1092 to 1097 add
    // " matches", just before the marks at 1098.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(b[1086 + k], b[346 + k] + " is");
        EXPECT_EQ(b[1092 + k], b[346 + k] + " matches");
    }
    // "Is not" and "May not be" share their tails, except the one bare tail at 976.
    for (int k = 0; k < 26; ++k) {
        // Drops the 11 characters of "May not be "; an entry shorter than that makes substr throw,
        // and the test fails.
        std::string tail = b[984 + k].substr(std::string("May not be ").size());
        // At k = 18 the tail comes from 1002, "May not be the answer you wanted", so 976 must read
        // "The answer you wanted", the tail with its first letter turned into "T".
        if (958 + k == 976) {
            EXPECT_EQ(b[976], "T" + tail.substr(1));
        } else {
            // Otherwise the "Is not" entry 958 + k pairs with 984 + k: for k = 17, 975 "Is not
            // what you presumed" needs 1001 to be "May not be what you presumed".
            EXPECT_EQ(b[958 + k], "Is not " + tail);
        }
    }
    // In "Focus-req-mot" only the first run has "intending".
    for (int i = 1169; i <= 1207; ++i) {
        if (b[i].ends_with("intending")) {
            EXPECT_TRUE(i == 1173 || i == 1180 || i == 1187) << i;
        }
    }
}

}  // namespace
}  // namespace kvr::test

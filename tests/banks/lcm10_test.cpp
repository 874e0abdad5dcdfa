// Phrase bank 10: layout, form and distinct total through the shared kit,
// then the runs, repeats, shared texts and article forms of its groups.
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

// The highest slot of bank 10. Loops run 1..Last, because slot 0 lies before FirstFilled and stays
// empty.
constexpr int Last = 2044;

// The 31 groups in index order; a group without a header has index 0.
const std::vector<GroupLayout> Groups = {
    {"Fulfill-yourself", 1, 2, 180},
    {"Be-yourself", 181, 182, 392},
    {"", 0, 393, 394},
    {"So-that-you", 395, 396, 411},
    {"", 0, 412, 456},
    {"Only-touches", 457, 458, 508},
    {"", 0, 509, 817},
    {"Symbol-what-s", 818, 819, 824},
    {"Symbol-who-s", 825, 826, 831},
    {"Symbol-when-s", 832, 833, 837},
    {"Symbol-where-s", 838, 839, 843},
    {"Symbol-why-s", 844, 845, 849},
    {"Symbol-how-s", 850, 851, 855},
    {"", 0, 856, 857},
    {"Symbol-what-q", 858, 859, 863},
    {"Symbol-who-q", 864, 865, 869},
    {"Symbol-when-q", 870, 871, 874},
    {"Symbol-where-q", 875, 876, 879},
    {"Symbol-why-q", 880, 881, 884},
    {"Symbol-how-q", 885, 886, 889},
    {"Focus-symbol", 890, 891, 946},
    {"Focus-allegory", 947, 948, 1205},
    {"P-choosing-pn", 1206, 1207, 1251},
    {"", 0, 1252, 1264},
    {"An-conceptually", 1265, 1266, 1363},
    {"", 0, 1364, 1428},
    {"An-conceptual", 1429, 1430, 1549},
    {"An-p-qualified-i", 1550, 1551, 1693},
    {"An-n-qualified-i", 1694, 1695, 1845},
    {"An-p-qualified-e", 1846, 1847, 1943},
    {"An-n-qualified-e", 1944, 1945, 2044},
};

// FirstFilled stays 1. So CheckBank needs slot 0 empty, the 31 groups chained from 1 to 2044, and
// each header stored at its HeaderIndex.
TEST(Lcm10, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 10;
    L.Groups = Groups;
    // The limits sit at the bank's extremes: entry 98, pinned below as the only longest entry, has
    // 11 words and 70 characters.
    L.MaxWords = 11;
    L.MaxChars = 70;
    // 2044 filled slots less the 387 repeats counted in TextsSharedAcrossGroups leave 1657
    // distinct texts.
    L.DistinctTexts = 1657;
    // Where hyphens may stand is checked group by group below.
    L.HyphenAllowed = [](const std::string& t) { return t.find(' ') != std::string::npos; };
    // Each quoted index must hold exactly this text after its blank. Adjacent pairs such as 37 and
    // 38 pin a text that stands twice in a row. The hyphenated entries at 128, 345, 368 and 371
    // are the verbs HyphensStandWhereTheyBelong expects.
    L.Quoted = {
        {2, "Believe in love"},
        {37, "Believe in change"},
        {38, "Believe in change"},
        {49, "Trust love"},
        {84, "Trust change"},
        {85, "Trust change"},
        {95, "Trust participation with others"},
        {128, "Not-maintain negative point of view"},
        {156, "Fulfill your desire"},
        {157, "Fulfill your desire"},
        {176, "Love yourself"},
        {179, "Trust others"},
        {204, "Remember your dreams"},
        {287, "Learn what is most important to you"},
        {293, "Remember your dreams"},
        {299, "Learn what is most important to you"},
        {338, "Embrace love"},
        {339, "Embrace love"},
        {342, "Love yourself"},
        {345, "Remember to not-take your life for granted"},
        {353, "Face your challenges"},
        {361, "Trust others"},
        {368, "Remember to be-yourself"},
        {371, "Let-go your limitations"},
        {372, "Face your challenges"},
        {393, "Only"},
        {394, "Only"},
        {396, "So that you will"},
        {404, "If you want to"},
        {411, "Because you really hope to"},
        {412, "Leads"},
        {413, "Addresses"},
        {414, "Reveals"},
        {424, "Infers"},
        {425, "Reminds"},
        {426, "Leads to"},
        {427, "Points to"},
        {428, "Leads to"},
        {429, "Points to"},
        {430, "Is related to"},
        {434, "Is connected with"},
        {435, "Can reveal"},
        {456, "Could help you shift your feelings to"},
        {458, "Does not reveal"},
        {468, "Does not open your mind to"},
        {469, "Is not related to"},
        {470, "Is not associated with"},
        {471, "Is not connected with"},
        {472, "Only partially identifies"},
        {484, "Is only indirectly connected with"},
        {485, "Suggests that you should consider"},
        {495, "Suggests that you should converse about"},
        {496, "Suggests that you should converse about"},
        {507, "Implies that you should converse about"},
        {508, "Implies that you should converse about"},
        {509, "Life"},
        {510, "Mental intention"},
        {817, "Educational fulfillment"},
        {819, "What helps you"},
        {820, "What helps you"},
        {826, "Who helps you"},
        {827, "Who helps you"},
        {833, "When you"},
        {834, "When you"},
        {839, "Where you"},
        {840, "Where you"},
        {845, "Why you"},
        {846, "Why you"},
        {851, "How you"},
        {852, "How you"},
        {856, "It"},
        {857, "It"},
        {859, "What helps you"},
        {860, "What helps you"},
        {865, "Who helps you"},
        {866, "Who helps you"},
        {871, "When do you"},
        {872, "When do you"},
        {876, "Where do you"},
        {877, "Where do you"},
        {881, "Why do you"},
        {882, "Why do you"},
        {886, "How do you"},
        {887, "How do you"},
        {915, "Examine"},
        {916, "Investigate"},
        {917, "Explore"},
        {945, "Mentally create"},
        {946, "Mentally conceive"},
        {1018, "Sense the affect of"},
        {1026, "Sense the influence of"},
        {1027, "Feel the affect of"},
        {1037, "Feel the influence of"},
        {1252, "Obscure"},
        {1253, "Obscure"},
        {1254, "Obscure"},
        {1266, "A personally-"},
        {1267, "A personally-"},
        {1270, "A sexually-"},
        {1271, "A sexually-"},
        {1272, "A sex-"},
        {1273, "A sex-"},
        {1276, "A physical-body-"},
        {1277, "A physical-body-"},
        {1278, "A body-image-"},
        {1299, "A money-"},
        {1363, "A hypothetically-"},
        {1364, "Circumstance"},
        {1365, "Inner reality"},
        {1372, "Alternate reality"},
        {1373, "Foreseeable eventuality"},
        {1377, "Unknown eventuality"},
        {1402, "Important circumstance"},
        {1410, "Untimely circumstance"},
        {1411, "Important situation"},
        {1421, "Untimely situation"},
        {1422, "Permanent living-environment"},
        {1426, "Current living-environment"},
        {1427, "Inner environment"},
        {1428, "Unknown inner environment"},
        {1430, "A personal"},
        {1435, "A sexual"},
        {1436, "A sexual"},
        {1461, "A money-related"},
        {1521, "An experimental"},
        {1522, "An experimental"},
        {1528, "A common"},
        {1529, "An uncommon"},
        {1546, "A seemingly-risky"},
        {1548, "A known"},
        {1549, "An unknown"},
        {1576, "A healthy"},
        {1587, "A responsible"},
        {1593, "An optimistic"},
        {1596, "An earnest"},
        {1606, "A sincere"},
        {1607, "An unassuming"},
        {1619, "A responsible"},
        {1624, "An optimistic"},
        {1629, "A sincere"},
        {1630, "An unassuming"},
        {1646, "An harmonious"},
        {1652, "An earnest"},
        {1657, "A healthy"},
        {1753, "A dishonest"},
        {1758, "A pessimistic"},
        {1768, "A hypocritical"},
        {1770, "A somber"},
        {1778, "A dishonest"},
        {1780, "A pessimistic"},
        {1785, "A hypocritical"},
        {1803, "A somber"},
        {1852, "A surprising"},
        {1871, "A surprising"},
        {1976, "An humiliating"},
        {2036, "A deteriorated"},
        {2039, "A deteriorated"},
        {2044, "A depleted"},
    };
    CheckBank(L);
}

TEST(Lcm10, LoadingTwiceGivesTheSameBank)
{
    CheckReloadGivesTheSameBank(10);
}

TEST(Lcm10, QuotedSamplesStandInTheirRanges)
{
    // A sample need only appear somewhere in its range, so reordering entries within a range keeps
    // this test passing. The Quoted list above fixes the exact slots.
    const auto t = BankTexts(10);
    // clang-format off
    CheckSamplesInRanges(t, {
        {"Believe in your uniqueness", 2, 48},
        {"Trust your imagination", 49, 95},
        {"Affirm the power of your choice", 96, 155},
        {"Affirm your self-worth", 96, 155},
        {"Learn the relationship between your feelings and what is now important", 96, 155},
        {"Decide a course of action", 182, 211},
        {"Reflect on the value of your past", 212, 233},
        {"Take a chance and make a change", 255, 276},
        {"Makes visible", 412, 425},
        {"Touches upon", 412, 425},
        {"Is indirectly related to", 430, 434},
        {"Does not reveal", 458, 468},
        {"Only touches upon", 472, 484},
        {"Only slightly examines", 472, 484},
        {"Is only indirectly related to", 472, 484},
        {"Implies that you should redirect your inquiry to", 497, 508},
        {"Mental intention", 510, 817},
        {"Financial well-being", 510, 817},
        {"What does help you", 819, 824},
        {"What may help you", 819, 824},
        {"Who helps you to", 826, 831},
        {"Who can help you", 826, 831},
        {"When you do", 833, 837},
        {"When you could", 833, 837},
        {"Where you can", 839, 843},
        {"Why you should", 845, 849},
        {"How you can", 851, 855},
        {"What helps you to", 859, 863},
        {"What can help you", 859, 863},
        {"Who may help you", 865, 869},
        {"When can you", 871, 874},
        {"Where could you", 876, 879},
        {"Why should you", 881, 884},
        {"How should you", 886, 889},
        {"Reflect upon", 891, 902},
        {"Contemplate", 915, 946},
        {"Correlate your feelings with", 915, 946},
        {"Visualize", 915, 946},
        {"Picture", 915, 946},
        {"Fantasize about", 915, 946},
        {"Sense the emotion in", 891, 946},
        {"Imagine a situation associated with", 948, 953},
        {"Feel the spontaneity personified by", 1027, 1037},
        {"Intuit the personal truth implied by", 1172, 1205},
        {"Impelled toward", 1207, 1221},
        {"Persisting with", 1207, 1221},
        {"Not turning away from", 1237, 1251},
        {"Muffle", 1255, 1264},
        {"Conceal", 1255, 1264},
        {"An intimately-", 1266, 1363},
        {"A physical-body-", 1266, 1363},
        {"A hypothetically-", 1266, 1363},
        {"A medically-", 1266, 1363},
        {"A medical-", 1266, 1363},
        {"A health-", 1266, 1363},
        {"Probable reality", 1365, 1372},
        {"Recurring daydreams", 1378, 1383},
        {"Temporary living-environment", 1422, 1426},
        {"A personally-involving", 1430, 1523},
        {"A fame-altering", 1430, 1523},
        {"A medical", 1430, 1523},
        {"A medically-meaningful", 1430, 1523},
        {"A health-related", 1430, 1523},
        {"A seemingly-risky", 1524, 1549},
        {"A timely", 1524, 1549},
        {"An untimely", 1524, 1549},
        {"A helpful", 1567, 1693},
        {"A useful", 1567, 1693},
        {"A unique", 1551, 1566},
        {"An honest", 1567, 1693},
        {"A prudent", 1567, 1693},
        {"An open-minded", 1567, 1693},
        {"A recharged", 1567, 1693},
        {"An enhanced", 1567, 1693},
        {"A renewed", 1567, 1693},
        {"A proof-demanding", 1711, 1845},
        {"A narrow-minded", 1711, 1845},
        {"A manipulative", 1711, 1845},
        {"A depleted", 1711, 1845},
        {"A degraded", 1711, 1845},
        {"A heartwarming", 1863, 1943},
        {"An enlightening", 1863, 1943},
        {"A flowing", 1863, 1943},
        {"A soothing", 1863, 1943},
        {"A nerve-wracking", 1961, 2044},
        {"An exhausting", 1961, 2044},
        {"A degenerated", 1961, 2044},
        {"A heartbreaking", 1961, 2044},
    });
    // clang-format on
}

TEST(Lcm10, LongestAndShortestEntries)
{
    const auto t = BankTexts(10);
    // The single longest entry sets the MaxChars of 70 in the layout test. Any other entry that
    // reaches 70 characters fails here.
    CheckOnlyLongest(t, 98, 70);
    // Each entry has at least two characters. One-word entries such as "It" at 856 are the
    // shortest the bank holds.
    for (int i = 1; i <= Last; ++i)
        EXPECT_GE(t[i].size(), 2u) << i;
    EXPECT_EQ(WordCount(t[98]), 11);
}

// Repeats of an earlier text of the same group, group by group.
TEST(Lcm10, RepeatsWithinEachGroup)
{
    const auto t = BankTexts(10);
    // Keyed by group start: the header index or, for a headerless group, its first phrase. The
    // counts sum to the 230 checked below.
    const std::map<int, int> repeats = {
        {1, 15},    {181, 4},   {393, 1},  {395, 4},  {412, 2},  {457, 2},   {509, 0},   {818, 1},
        {825, 1},   {832, 1},   {838, 1},  {844, 1},  {850, 1},  {856, 1},   {858, 1},   {864, 1},
        {870, 1},   {875, 1},   {880, 1},  {885, 1},  {890, 15}, {947, 111}, {1206, 15}, {1252, 2},
        {1265, 21}, {1364, 11}, {1429, 2}, {1550, 6}, {1694, 4}, {1846, 1},  {1944, 1},
    };
    int total = 0;
    for (const auto& g : Groups) {
        const int start = g.HeaderIndex ? g.HeaderIndex : g.First;
        std::set<std::string> seen;
        int n = 0;
        for (int i = start; i <= g.Last; ++i)
            n += !seen.insert(t[i]).second;
        EXPECT_EQ(n, repeats.at(start)) << "group at " << start;
        total += n;
    }
    EXPECT_EQ(total, 230);
}

// Texts that recur in a later group: the neutral sixteen, the adjectives
// shared by the positive and by the negative groups, the advice shared by
// the two advice groups, the "What" and "Who" openers, and the two timing
// adjectives. With the repeats inside groups they make the 387 repeats.
TEST(Lcm10, TextsSharedAcrossGroups)
{
    const auto t = BankTexts(10);
    auto textsOf = [&](int first, int last) {
        std::set<std::string> out;
        for (int i = first; i <= last; ++i)
            out.insert(t[i]);
        return out;
    };
    // Returns the texts of the second range that also stand in the first, as a set, so a shared
    // text counts once however often it recurs.
    auto shared = [&](int a1, int a2, int b1, int b2) {
        auto a = textsOf(a1, a2);
        std::set<std::string> out;
        for (const auto& s : textsOf(b1, b2))
            if (a.count(s))
                out.insert(s);
        return out;
    };
    // The neutral sixteen open all four qualified groups in the same order.
    for (int start : {1695, 1847, 1945})
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(t[start + k], t[1551 + k]) << start + k;
    EXPECT_EQ(t[1551], "A traditional");
    EXPECT_EQ(t[1566], "An extraordinary");

    // 48 texts of the positive i group recur in the positive e group, and 45 negative ones
    // likewise. No positive range shares a text with a negative one.
    EXPECT_EQ(shared(1567, 1693, 1863, 1943).size(), 48u);
    EXPECT_EQ(shared(1711, 1845, 1961, 2044).size(), 45u);
    EXPECT_TRUE(shared(1567, 1693, 1711, 1845).empty());
    EXPECT_TRUE(shared(1567, 1693, 1961, 2044).empty());
    EXPECT_TRUE(shared(1863, 1943, 1711, 1845).empty());

    const std::set<std::string> advice = {"Love yourself",  "Trust others",     "Love your life",
                                          "Trust yourself", "Forgive yourself", "Accept love from others"};
    // The two advice groups, 2-180 and 182-392, share exactly these six texts.
    EXPECT_EQ(shared(2, 180, 182, 392), advice);
    // "A timely" and "An untimely" are the only texts of 1430-1549 that recur in the qualified
    // groups. Each stands once, in the positive and the negative e group respectively.
    EXPECT_EQ(shared(1430, 1549, 1847, 2044), (std::set<std::string>{"A timely", "An untimely"}));
    EXPECT_EQ(textsOf(1863, 1943).count("A timely"), 1u);
    EXPECT_EQ(textsOf(1961, 2044).count("An untimely"), 1u);
    EXPECT_EQ(shared(819, 824, 859, 863).size(), 4u);
    EXPECT_EQ(shared(826, 831, 865, 869).size(), 4u);

    // Over the whole bank, each occurrence after a text's first adds one. 230 of the 387 fall
    // within groups and the other 157 across them.
    int repeats = 0;
    std::set<std::string> seen;
    for (int i = 1; i <= Last; ++i)
        repeats += !seen.insert(t[i]).second;
    EXPECT_EQ(repeats, 387);
}

TEST(Lcm10, AdviceOverOneObjectList)
{
    const auto t = BankTexts(10);
    // Entries 2-48 are "Believe in X" and 49-95 are "Trust X" for the same 47 objects in the same
    // order. substr(11) drops the eleven characters of "Believe in ", so t[13] "Believe in your
    // uniqueness" maps to t[60] "Trust your uniqueness".
    for (int k = 1; k <= 47; ++k) {
        ASSERT_TRUE(t[1 + k].starts_with("Believe in ")) << 1 + k;
        EXPECT_EQ(t[48 + k], "Trust " + t[1 + k].substr(11)) << 48 + k;
    }
    EXPECT_EQ(t[13], "Believe in your uniqueness");
    EXPECT_EQ(t[82], "Trust your imagination");
    // The last twelve entries of the third run, 144-155, repeat 115-126.
    for (int i = 144; i <= 155; ++i)
        EXPECT_EQ(t[i], t[i - 29]) << i;
}

TEST(Lcm10, OpenersAndPredicatesFollowTheirRuns)
{
    const auto t = BankTexts(10);
    // 400-403 repeat the four openers 396-399.
    for (int i = 400; i <= 403; ++i)
        EXPECT_EQ(t[i], t[i - 4]);
    const std::vector<std::string> hopes = {"want to", "really want to", "hope to", "really hope to"};
    // 404-407 and 408-411 take the four hopes in the same order, ending with "Because you really
    // hope to", which is quoted at 411.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(t[404 + k], "If you " + hopes[k]);
        EXPECT_EQ(t[408 + k], "Because you " + hopes[k]);
    }
    // 435-445 each open with "Can ", and 446-456 repeat them with "Could ". substr(4) drops "Can
    // ".
    for (int k = 0; k < 11; ++k) {
        ASSERT_TRUE(t[435 + k].starts_with("Can "));
        EXPECT_EQ(t[446 + k], "Could " + t[435 + k].substr(4));
    }
    // 485-496 and 497-508 share their tails. substr(25) drops the 25 characters of "Suggests that
    // you should ".
    for (int k = 0; k < 12; ++k) {
        ASSERT_TRUE(t[485 + k].starts_with("Suggests that you should "));
        EXPECT_EQ(t[497 + k], "Implies that you should " + t[485 + k].substr(25));
    }
    // Every denial "Does not V" and "Is not R" denies a predicate of the
    // plain vocabulary: "Vs", "Ves" or "Can V", and "Is R".
    std::set<std::string> plain(t.begin() + 412, t.begin() + 457);
    // 458-471 are the denials. Each "Is not R" needs "Is R" among the plain predicates 412-456.
    for (int i = 458; i <= 471; ++i) {
        SCOPED_TRACE(t[i]);
        if (t[i].starts_with("Is not ")) {
            EXPECT_TRUE(plain.count("Is " + t[i].substr(7)));
            continue;
        }
        ASSERT_TRUE(t[i].starts_with("Does not "));
        std::string verb = t[i].substr(9);
        std::string first = verb.substr(0, verb.find(' '));
        std::string rest = verb.substr(first.size());
        // Builds the third person of the verb's first word, adding "es" after ch or ss: "Does not
        // reveal" at 458 gives "Reveals", found at 414, and "touch" would give "Touches". The
        // capital comes from shifting the first byte, which must be a lowercase letter.
        std::string third = first + (first.ends_with("ch") || first.ends_with("ss") ? "es" : "s");
        third[0] = static_cast<char>(third[0] - 'a' + 'A');
        // The denial is satisfied by either the "Vs" form or the "Can V" form in the plain set,
        // with the rest of the phrase carried over unchanged.
        EXPECT_TRUE(plain.count(third + rest) || plain.count("Can " + verb));
    }
    // The qualified predicates 472-484 all begin with "Only" or "Is only".
    for (int i = 472; i <= 484; ++i)
        EXPECT_TRUE(t[i].starts_with("Only ") || t[i].starts_with("Is only ")) << t[i];
}

TEST(Lcm10, LifeDomainsAreTheFullProduct)
{
    const auto t = BankTexts(10);
    const std::vector<std::string> adjectives = {"Mental",    "Physical", "Spiritual",    "Sexual",
                                                 "Personal",  "Cultural", "Recreational", "Professional",
                                                 "Financial", "Social",   "Educational"};
    // Eleven adjectives × 28 nouns fill 510-817. Adjective a's block starts at 510 + 28a, so
    // Educational (a = 10) runs 790-817 and ends with "Educational fulfillment" at 817.
    for (int a = 0; a < 11; ++a) {
        EXPECT_EQ(t[510 + 28 * a], adjectives[a] + " intention");
        EXPECT_EQ(t[510 + 28 * a + 19], adjectives[a] + " well-being");
        EXPECT_EQ(t[510 + 28 * a + 27], adjectives[a] + " fulfillment");
        // Each block's text from its first blank on equals the first block's, so every adjective
        // takes the same 28 nouns in the same order.
        for (int n = 0; n < 28; ++n)
            EXPECT_EQ(t[510 + 28 * a + n].substr(t[510 + 28 * a + n].find(' ')),
                      t[510 + n].substr(t[510 + n].find(' ')));
    }
}

// Each question group is its statement group with the question word order.
TEST(Lcm10, SymbolGroupsPairStatementAndQuestion)
{
    const auto t = BankTexts(10);
    const struct {
        int statement, question;
        const char* word;
    } pairs[] = {{819, 859, "What"},  {826, 865, "Who"}, {833, 871, "When"},
                 {839, 876, "Where"}, {845, 881, "Why"}, {851, 886, "How"}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.word);
        const std::string w = p.word;
        // What and Who take six statements. Their five questions repeat the statements but skip
        // index 2, "does help you": k = 0, 1 map to 0, 1 and k = 2, 3, 4 map to 3, 4, 5.
        if (w == "What" || w == "Who") {
            const std::vector<std::string> s = {"helps you",    "helps you",    "does help you",
                                                "helps you to", "can help you", "may help you"};
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(t[p.statement + k], w + " " + s[k]);
            for (int k = 0; k < 5; ++k)
                EXPECT_EQ(t[p.question + k], t[p.statement + (k < 2 ? k : k + 1)]);
            continue;
        }
        // When and Where end on "could", Why and How on "should". The question moves the modal
        // before "you", so 876 + 3 = 879 holds "Where could you".
        const std::string last = w == "When" || w == "Where" ? "could" : "should";
        const std::vector<std::string> s = {"you", "you", "you do", "you can", "you " + last};
        const std::vector<std::string> q = {"do you", "do you", "can you", last + " you"};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(t[p.statement + k], w + " " + s[k]);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(t[p.question + k], w + " " + q[k]);
    }
}

TEST(Lcm10, FramesFollowTheirRuns)
{
    const auto t = BankTexts(10);
    const std::vector<std::string> twelve = {"Imagine",     "Imagine",    "Imagine",      "Remember",
                                             "Remember",    "Consider",   "Reflect upon", "Recognize",
                                             "Think about", "Focus upon", "Learn about",  "Understand"};
    // The twelve reflective frames stand at 891-902 and again at 903-914, with Imagine three times
    // and Remember twice.
    for (int k = 0; k < 12; ++k) {
        EXPECT_EQ(t[891 + k], twelve[k]);
        EXPECT_EQ(t[903 + k], twelve[k]);
    }
    const std::vector<std::string> objects = {"an experience", "a circumstance", "a situation"};
    // 948-953 pair Imagine and then Remember with the three objects in turn (k % 3), and 954-959
    // repeat them.
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(t[948 + k], (k < 3 ? "Imagine " : "Remember ") + objects[k % 3] + " associated with");
        EXPECT_EQ(t[954 + k], t[948 + k]);
    }
    // Image frames by verb, in runs of the stated lengths.
    const std::vector<std::pair<std::string, int>> verbs = {
        {"Visualize", 5}, {"Picture", 5}, {"Fantasize", 5}, {"Create", 5},  {"Form", 5},    {"View", 4},
        {"See", 4},       {"Picture", 4}, {"Perceive", 4},  {"Observe", 3}, {"Examine", 3}, {"Interpret", 3}};
    // The verb runs sum to 50 (five runs of 5, four of 4 and three of 3: 25 + 16 + 9). So the
    // image frames fill 960-1009 and i ends at 1010.
    int i = 960;
    for (const auto& [verb, n] : verbs)
        for (int k = 0; k < n; ++k, ++i)
            EXPECT_EQ(FirstWord(t[i]), verb) << i;
    EXPECT_EQ(i, 1010);
    // The second Picture run starts at 960 + 25 + 8 = 993. Its four entries must be four different
    // texts taken from the first Picture run, 965-969.
    std::set<std::string> firstPicture(t.begin() + 965, t.begin() + 970);
    for (int k = 993; k <= 996; ++k)
        EXPECT_TRUE(firstPicture.count(t[k])) << k;
    EXPECT_EQ(std::set<std::string>(t.begin() + 993, t.begin() + 997).size(), 4u);
    const std::vector<std::string> lived = {"Experience a fantasy stimulated by", "Experience a memory reminded by",
                                            "Experience the circumstance suggested by",
                                            "Experience the situation suggested by"};
    // 1010-1017 hold the four lived frames twice over.
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(t[1010 + k], lived[k % 4]);
    // Runs by lead: feeling frames, their repeat, then openness frames.
    const std::vector<std::pair<std::string, int>> leads = {{"Sense ", 9},
                                                            {"Feel ", 11},
                                                            {"", 20},
                                                            {"Experience ", 9},
                                                            {"Be sensitive to ", 6},
                                                            {"Be receptive to ", 6},
                                                            {"Be influenced by ", 8},
                                                            {"Be responsive to ", 8}};
    // The lead runs sum to 77 (9 + 11 + 20 + 9 + 6 + 6 + 8 + 8) and end at 1095. The twenty with
    // an empty lead, 1038-1057, match any text here and are pinned by the repeat check below.
    i = 1018;
    for (const auto& [lead, n] : leads)
        for (int k = 0; k < n; ++k, ++i)
            EXPECT_TRUE(t[i].starts_with(lead)) << i << ": " << t[i];
    EXPECT_EQ(i, 1095);
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(t[1038 + k], t[1018 + k]);
    // The whole 77-entry run from 1018 then stands again at 1095-1171.
    for (int k = 0; k < 77; ++k)
        EXPECT_EQ(t[1095 + k], t[1018 + k]);
    const std::vector<std::pair<std::string, int>> meaning = {
        {"Learn ", 4},   {"Recognize ", 7}, {"Identify with ", 3}, {"Think about ", 3},
        {"Realize ", 6}, {"Determine ", 5}, {"Intuit ", 6}};
    // The meaning frames, 4 + 7 + 3 + 3 + 6 + 5 + 6 = 34 of them, fill 1172-1205, the end of
    // Focus-allegory.
    i = 1172;
    for (const auto& [lead, n] : meaning)
        for (int k = 0; k < n; ++k, ++i)
            EXPECT_TRUE(t[i].starts_with(lead)) << i << ": " << t[i];
    EXPECT_EQ(i, 1206);
    // Every allegory frame ends in a word that awaits its object.
    for (int j = 948; j <= 1205; ++j) {
        // Takes the word after the last blank; a frame with no blank would yield its whole text.
        const std::string last = t[j].substr(t[j].rfind(' ') + 1);
        EXPECT_TRUE(
            (std::set<std::string>{"by", "from", "of", "in", "with", "through", "within", "behind", "to"}).count(last))
            << j << ": " << t[j];
    }
}

TEST(Lcm10, ParticiplesAndCircumstancesFollowTheirRuns)
{
    const auto t = BankTexts(10);
    EXPECT_EQ(t[1207], "Impelled toward");
    EXPECT_EQ(t[1221], "Perpetuating");
    // 1207-1221 hold fifteen participles, 1222-1236 repeat them, and 1237-1251 hold fifteen
    // negations, which fills P-choosing-pn.
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(t[1222 + k], t[1207 + k]);
        EXPECT_TRUE(t[1237 + k].starts_with("Not ")) << t[1237 + k];
    }
    EXPECT_EQ(t[1237], "Not denying");
    EXPECT_EQ(t[1251], "Not preventing");

    // Each entry must be exactly two words and end in the noun. "living-environment" counts as one
    // word, since WordCount splits at blanks only.
    auto endsAll = [&](int first, int last, const std::string& noun) {
        for (int i = first; i <= last; ++i)
            EXPECT_TRUE(t[i].ends_with(" " + noun) && WordCount(t[i]) == 2) << i << ": " << t[i];
    };
    endsAll(1365, 1372, "reality");
    endsAll(1373, 1377, "eventuality");
    endsAll(1402, 1410, "circumstance");
    endsAll(1411, 1421, "situation");
    endsAll(1422, 1426, "living-environment");
    // The six dream entries 1378-1383 sit between the eventualities that end at 1377 and the time
    // phrases that start at 1384.
    const std::vector<std::string> dreams = {"Recent dreams",    "Recent daydreams",    "Recent fantasies",
                                             "Recurring dreams", "Recurring daydreams", "Recurring fantasies"};
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(t[1378 + k], dreams[k]);
    const std::vector<std::string> times = {"Enduring past",     "Recent past",       "Altered past",
                                            "Immediate present", "Immediate present", "Immediate present",
                                            "Probable future",   "Near future",       "Changeable future"};
    // The nine time phrases stand at 1384-1392 and again at 1393-1401, just before the
    // circumstances at 1402.
    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(t[1384 + k], times[k]);
        EXPECT_EQ(t[1393 + k], times[k]);
    }
}

// An article opens exactly the phrases of the six "An-" groups, chosen by
// the sound of the next word, with two stated exceptions.
TEST(Lcm10, ArticlesFollowTheSoundOfTheNextWord)
{
    const auto t = BankTexts(10);
    std::set<int> articleGroups;
    for (const auto& g : Groups)
        if (g.Header.starts_with("An-"))
            for (int i = g.First; i <= g.Last; ++i)
                articleGroups.insert(i);
    // The six An- groups hold 98 + 120 + 143 + 151 + 97 + 100 = 709 phrases, from 1266-1363
    // through 1945-2044.
    EXPECT_EQ(articleGroups.size(), 709u);
    // "An harmonious" at 1646 and "An humiliating" at 1976 take "An" before a sounded h, against
    // the rule below.
    const std::set<int> exceptions = {1646, 1976};
    for (int i = 1; i <= Last; ++i) {
        const std::string article = FirstWord(t[i]);
        const bool hasArticle = t[i].starts_with("A ") || t[i].starts_with("An ");
        // An article must open every phrase of those groups and none elsewhere, so an "A" or "An"
        // opening in any other group fails.
        EXPECT_EQ(hasArticle, articleGroups.count(i) > 0) << i << ": " << t[i];
        if (!hasArticle)
            continue;
        const std::string next = t[i].substr(article.size() + 1);
        // A leading vowel letter counts as a vowel sound, except "uni", "use" and "usu", which
        // open with a y sound. "hon" and "hour" count as vowel sounds. So "A unique" and "An
        // honest" both pass.
        bool vowelSound = std::string("aeiou").find(next[0]) != std::string::npos;
        if (next.starts_with("uni") || next.starts_with("use") || next.starts_with("usu"))
            vowelSound = false;
        if (next.starts_with("hon") || next.starts_with("hour"))
            vowelSound = true;
        // For an exception the expected article flips: vowelSound is false, yet "An" is required.
        EXPECT_EQ(article == "An", vowelSound != (exceptions.count(i) > 0)) << i << ": " << t[i];
    }
}

// Hyphens: headers; the prefixes of 1266-1363, and only they, end in one;
// inside phrases they join compounds and the four two-word verbs; the
// clause openers, predicates, frames and participles hold none.
TEST(Lcm10, HyphensStandWhereTheyBelong)
{
    const auto t = BankTexts(10);
    // Only the prefixes 1266-1363, such as "A personally-", end in a hyphen.
    for (int i = 1; i <= Last; ++i)
        EXPECT_EQ(t[i].ends_with("-"), i >= 1266 && i <= 1363) << i << ": " << t[i];
    const std::set<std::string> verbs = {"Not-maintain", "not-take", "be-yourself", "Let-go"};
    const std::map<int, std::string> atIndex = {
        {128, "Not-maintain"}, {345, "not-take"}, {368, "be-yourself"}, {371, "Let-go"}};
    // Scans the advice groups 2-392 word by word, skipping the header at 181. A hyphenated word
    // must be one of the four verbs at its own index, or a "self-" compound.
    for (int i = 2; i <= 392; ++i) {
        if (i == 181)
            continue;
        std::string from = t[i];
        for (std::size_t at = 0, end; at < from.size(); at = end + 1) {
            // end is the next blank or the end of the text, and at = end + 1 steps past that
            // blank.
            end = std::min(from.find(' ', at), from.size());
            const std::string word = from.substr(at, end - at);
            if (word.find('-') == std::string::npos)
                continue;
            if (verbs.count(word)) {
                // A listed verb found at any other index is compared with "" and fails.
                EXPECT_EQ(atIndex.count(i) ? atIndex.at(i) : "", word) << i << ": " << t[i];
                continue;
            }
            EXPECT_TRUE(word.starts_with("self-")) << i << ": " << t[i];
        }
    }
    // Ranges whose phrases hold no hyphen at all. Headers inside them, being hyphenated tokens,
    // are skipped through the any_of check.
    for (const auto& [first, last] :
         std::vector<std::pair<int, int>>{{393, 394}, {396, 456}, {458, 508}, {818, 1251}, {1252, 1264}})
        for (int i = first; i <= last; ++i) {
            const bool header = std::any_of(Groups.begin(), Groups.end(),
                                            [i](const GroupLayout& g) { return g.HeaderIndex == i; });
            if (!header) {
                EXPECT_EQ(t[i].find('-'), std::string::npos) << i << ": " << t[i];
            }
        }
}

}  // namespace
}  // namespace kvr::test

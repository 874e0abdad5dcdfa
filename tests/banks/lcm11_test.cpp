/*
 * Tests the texts of bank 11 as BankTexts(11) loads them: a vector read from index 1, whose entry
 * 0 is empty, cut into eighteen groups by Layout. The last six groups hold 91 sayings each, each
 * behind a numbered label entry. One test hands the layout, the character and length limits and a
 * set of spot texts to CheckBank. The others read the loaded texts themselves and check repeats
 * within groups, the mirrored negative and positive groups, the words and article forms, and the
 * form and voice of the sayings. Several tests share Layout, SayingLabels and IsSaying, so a
 * change to the group bounds must be made in all of them.
 */
#include "tests/banks/bank_kit.h"

#include "banks/banks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {
namespace {

const std::string Apostrophe = "\xE2\x80\x99";  // U+2019 in UTF-8

// Words that keep their capital inside a saying.
const std::vector<std::string> ConceptWords = {
    "Natural Wisdom", "Miracle of Life", "Spirit of Life", "Universal", "Universe", "Source", "Earth", "Now", "It"};

// Every capital after the first letter opens or stands inside one of the
// concept words, which stand as whole words.
bool CapitalsAreConceptWords(const std::string& text)
{
    // covered[k] is set when byte k lies inside a whole-word match of a concept word. A capital
    // that no match covers fails the text.
    std::vector<bool> covered(text.size(), false);
    // The bound check makes a look one past the end count as a non-letter, so a match at the very
    // end of the text still passes the boundary test.
    auto isLetter = [&](std::size_t k) { return k < text.size() && std::isalpha(static_cast<unsigned char>(text[k])); };
    for (const auto& w : ConceptWords) {
        // The search restarts at at + 1, so overlapping and repeated matches are all marked. A
        // match only counts with no letter on either side: "It" passes in "know It well" but is
        // not covered inside "Italy".
        for (auto at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
            if ((at == 0 || !isLetter(at - 1)) && !isLetter(at + w.size()))
                std::fill(covered.begin() + at, covered.begin() + at + w.size(), true);
        }
    }
    // Starting at 1 lets the capital that opens the sentence through without any check.
    for (std::size_t k = 1; k < text.size(); ++k)
        if (text[k] >= 'A' && text[k] <= 'Z' && !covered[k])
            return false;
    return true;
}

// The labels step by 92, which is one label entry plus 91 sayings: 803, 895, …, 1263. The last
// group ends at 1263 + 91 = 1354.
constexpr int SayingLabels[] = {803, 895, 987, 1079, 1171, 1263};
constexpr int SayingsPerGroup = 91;
constexpr int FirstSaying = 804;

bool IsSaying(int i)
{
    // True for every entry from 804 upward that is not a label. For 895, (895 − 803) % 92 is 0, so
    // it is a label. For 896 the result is 1, so it is a saying. There is no upper bound, so
    // callers stop at 1354 themselves.
    return i >= FirstSaying && (i - 803) % 92 != 0;
}

std::vector<GroupLayout> Layout()
{
    // Each row gives a name, the entry that holds it (0 where the group has none), and the First
    // and Last entries of the group. Group indices run from 0 to 17, so the second and third
    // saying groups are 13 and 14.
    return {
        {"Conceptual", 1, 2, 121},
        {"Conceptually", 122, 123, 220},
        {"N-communicative", 221, 222, 328},
        {"", 0, 329, 385},
        {"", 0, 386, 441},
        {"Relationship-with", 442, 443, 469},
        {"P-communicative", 470, 471, 577},
        {"An-p-intention", 578, 579, 587},
        {"An-n-intention", 588, 589, 606},
        {"Being-i", 607, 608, 683},
        {"Being-e", 684, 685, 768},
        {"N-activity-with", 769, 770, 802},
        {"Inspiration1", 803, 804, 894},
        {"Inspiration2", 895, 896, 986},
        {"Inspiration3", 987, 988, 1078},
        {"Inspiration4", 1079, 1080, 1170},
        {"Inspiration5", 1171, 1172, 1262},
        {"Inspiration6", 1263, 1264, 1354},
    };
}

TEST(Lcm11, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 11;
    L.Groups = Layout();
    L.ExtraChars = "-,123456" + Apostrophe;  // digits only in the saying labels, checked below
    L.MaxWords = 24;
    L.MaxChars = 130;
    // 1178 = 1354 entries − 85 repeats within groups (the sum in RepeatsPerGroup) − 91 sayings of
    // the third group that copy the second.
    L.DistinctTexts = 1178;
    // Hyphens are allowed in any entry of this bank. Where they may stand is checked by
    // FormOutsideTheSayings.
    L.HyphenAllowed = [](const std::string&) { return true; };
    L.CapitalAllowed = CapitalsAreConceptWords;
    // These are pairs of entry index and text. Every group has at least one except the third
    // saying group (987–1078), whose texts are checked against the second group in
    // NoTextRecursAcrossGroupsButTheSecondSayings.
    L.Quoted = {
        {2, "Personal"},
        {33, "Money-related"},
        {118, "Seemingly-risky"},
        {123, "Personally-"},
        {135, "Body-image-"},
        {156, "Money-"},
        {222, "Superficial"},
        {248, "Patronizing"},
        {268, "Over-zealous"},
        {271, "Foolish"},
        {316, "Foolish"},
        {334, "Mitigate"},
        {351, "Make evident"},
        {385, "Prevail over"},
        {388, "Relevant"},
        {397, "Oriented"},
        {438, "Unchanging"},
        {450, "Partnership with"},
        {457, "Pursuit shared with"},
        {467, "Situation created by"},
        {471, "Genuine"},
        {472, "Supportive"},
        {500, "Diplomatic"},
        {520, "Wise"},
        {529, "Genuine"},
        {542, "Open-minded"},
        {565, "Wise"},
        {580, "An aspiration"},
        {586, "A resolve"},
        {591, "A fear-driven intent"},
        {597, "A proof-demanding need"},
        {605, "An evasive-intent"},
        {610, "Inclination"},
        {663, "Health-priority"},
        {680, "Motivation toward the probable future"},
        {681, "Motivation toward the possible future"},
        {727, "Quality of dreaming"},
        {752, "Hindsight"},
        {758, "State of the hearing-sense"},
        {770, "Apathy toward"},
        {776, "Disbelief in"},
        {799, "Refusal to learn about"},
        {806, "Life is your choice, not your destiny"},
        {873, "All that is now known was once unknown"},
        {900, "Humor is the natural antidote to fear"},
        {937, "True friendship is the solid foundation of all relationships"},
        {1087, "Trust yourself to know what you truly desire"},
        {1108, "Be original, and you will know your self"},
        {1189, "To know your true desires, know what you imagine"},
        {1198, "Fantasy helps you to see new possibilities"},
        {1295, "To change your life, you must make new choices"},
        {1327, "Avoidance denies your power to change"},
    };
    CheckBank(L);
}

TEST(Lcm11, LoadingTwiceGivesTheSameBank)
{
    CheckReloadGivesTheSameBank(11);
    auto t = BankTexts(11);
    // Entry 0 is empty and group names sit at their label entries, so the first group's own texts
    // start at 2.
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "Conceptual");
    EXPECT_EQ(t[122], "Conceptually");
    EXPECT_EQ(t[803], "Inspiration1");
}

// Bank 10's article-led adjective, as this bank stores it: no article, a
// capital first letter.
std::string WithoutArticle(const std::string& text)
{
    std::string rest;
    // rfind(x, 0) == 0 is a prefix test. A text with no article gives an empty result, which then
    // fails to match the stored entry.
    if (text.rfind("An ", 0) == 0)
        rest = text.substr(3);
    else if (text.rfind("A ", 0) == 0)
        rest = text.substr(2);
    if (!rest.empty())
        rest[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
    return rest;
}

// The adjectives and the first halves are bank 10's, as bank 10 is loaded.
TEST(Lcm11, TwinsFollowBankTenAsLoaded)
{
    const auto ten = BankTexts(10);
    const auto t = BankTexts(11);
    struct Twin {
        int first, last, offset;
    };
    // The offsets place entries 2–121 against bank 10 entries 1430–1549, and entries 123–220
    // against 1266–1363. For example, entry 2 matches bank 10 entry 1430 with its article dropped
    // and its first letter raised.
    for (auto [first, last, offset] : {Twin{2, 121, 1428}, Twin{123, 220, 1143}}) {
        for (int k = first; k <= last; ++k) {
            SCOPED_TRACE("entry " + std::to_string(k) + ", bank 10 entry " + std::to_string(k + offset));
            // ASSERT stops the whole test at the first empty bank 10 entry, so an unfilled bank 10
            // reports once instead of for every entry.
            ASSERT_FALSE(ten[k + offset].empty()) << "bank 10 is not filled";
            EXPECT_TRUE(ten[k + offset].rfind("A ", 0) == 0 || ten[k + offset].rfind("An ", 0) == 0);
            EXPECT_EQ(t[k], WithoutArticle(ten[k + offset]));
        }
    }
    // These are repeats that come from bank 10 and count among the two extras of 2–121.
    EXPECT_EQ(t[7], "Sexual");
    EXPECT_EQ(t[8], "Sexual");
    EXPECT_EQ(t[93], "Experimental");
    EXPECT_EQ(t[94], "Experimental");
    EXPECT_EQ(t[220], "Hypothetically-");
    // Eleven pairs of opposites close the adjectives; some first halves stand
    // twice.
    EXPECT_EQ(t[100], "Common");
    EXPECT_EQ(t[101], "Uncommon");
    EXPECT_EQ(t[120], "Known");
    EXPECT_EQ(t[121], "Unknown");
    // "Personally-" stands twice, at 123 and 124, as one of the 21 extras of 123–220.
    EXPECT_EQ(t[124], t[123]);
    EXPECT_EQ(t[133], "Physical-body-");
    EXPECT_EQ(t[134], "Physical-body-");
}

// Entries that repeat an earlier text of their own group.
int Extras(const std::vector<std::string>& t, int first, int last)
{
    // The set holds the distinct texts of entries first to last. For 329–385, 57 entries with 10
    // extras leave 47 distinct texts.
    std::set<std::string> seen(t.begin() + first, t.begin() + last + 1);
    return (last - first + 1) - static_cast<int>(seen.size());
}

TEST(Lcm11, RepeatsPerGroup)
{
    const auto t = BankTexts(11);
    struct Case {
        int first, last, extras;
    };
    const Case cases[] = {
        {2, 121, 2},   {123, 220, 21}, {222, 328, 1},  {329, 385, 10},  {386, 441, 19},  {443, 469, 4},
        {471, 577, 2}, {579, 587, 0},  {589, 606, 1},  {608, 683, 12},  {685, 768, 13},  {770, 802, 0},
        {804, 894, 0}, {896, 986, 0},  {988, 1078, 0}, {1080, 1170, 0}, {1172, 1262, 0}, {1264, 1354, 0},
    };
    // Group headings are outside every range, and the 91 copied sayings repeat across groups
    // rather than within one, so the saying groups all expect 0.
    for (auto [first, last, extras] : cases)
        EXPECT_EQ(Extras(t, first, last), extras) << "entries " << first << "-" << last;

    // Three "Overshadow" entries account for two of the ten extras of 329–385.
    for (int i : {329, 330, 331})
        EXPECT_EQ(t[i], "Overshadow");
    for (int i : {386, 387, 389})
        EXPECT_EQ(t[i], "Related");
    // The seven states open the experiential group twice.
    for (int k = 685; k <= 691; ++k)
        EXPECT_EQ(t[k + 7], t[k]);
    EXPECT_EQ(t[685], "State of being");
    EXPECT_EQ(t[691], "Experience");
}

// Texts recur across groups only where the third saying group repeats the
// second.
TEST(Lcm11, NoTextRecursAcrossGroupsButTheSecondSayings)
{
    const auto t = BankTexts(11);
    std::map<std::string, std::set<int>> groupsOf;
    const auto groups = Layout();
    // Only the entries from First to Last are gathered, so label texts take no part in the
    // cross-group check.
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (int i = groups[g].First; i <= groups[g].Last; ++i)
            groupsOf[t[i]].insert(static_cast<int>(g));
    for (const auto& [text, in] : groupsOf) {
        if (in.size() > 1) {
            // Groups 13 and 14 are Inspiration2 and Inspiration3.
            EXPECT_EQ(in, (std::set<int>{13, 14})) << "\"" << text << "\" stands in several groups";
        }
    }
    // The offset 92 is one saying group plus its label. It maps 988 to 896 and 1078 to 986.
    for (int k = 988; k <= 1078; ++k)
        EXPECT_EQ(t[k], t[k - 92]) << "entry " << k;
}

// Member k of the negative group and member k of the positive group are a
// pair of opposites; a text repeated in one group has its counterpart
// repeated at the same positions of the other. The positive group's second
// " Genuine" (member 59) is the one place where the counts of the two groups
// differ: its negative counterpart is a word of its own.
TEST(Lcm11, ConductGroupsPairByPosition)
{
    const auto t = BankTexts(11);
    // Member m is entry 221 + m or 470 + m, so 107 members cover 222–328 and 471–577.
    const int negative = 221, positive = 470, members = 107;
    for (int m = 1; m <= members; ++m)
        EXPECT_NE(t[negative + m], t[positive + m]) << "member " << m;
    for (int a = 1; a <= members; ++a) {
        for (int b = a + 1; b <= members; ++b) {
            bool nSame = t[negative + a] == t[negative + b];
            bool pSame = t[positive + a] == t[positive + b];
            // Positive entries 471 and 529 are both "Genuine", while negative 222 and 280 differ.
            // This is why the positive group has two extras and the negative group one.
            if (a == 1 && b == 59) {
                EXPECT_FALSE(nSame);
                EXPECT_TRUE(pSame);
            } else {
                EXPECT_EQ(nSame, pSame) << "members " << a << " and " << b;
            }
        }
    }
    // These mirror "Supportive" at 472 and "Diplomatic" at 500.
    EXPECT_EQ(t[223], "Unsupportive");
    EXPECT_EQ(t[251], "Tactless");
}

TEST(Lcm11, VerbAndRelationRuns)
{
    const auto t = BankTexts(11);
    const std::pair<int, const char*> heads[] = {
        {343, "Induce"},  {344, "Reveal"},  {345, "Reveal"}, {354, "Bring out"}, {362, "Magnify"},  {363, "Inhibit"},
        {364, "Inhibit"}, {365, "Inhibit"}, {373, "Lessen"}, {374, "Overcome"},  {375, "Overcome"}, {376, "Overcome"},
    };
    for (auto [i, text] : heads)
        EXPECT_EQ(t[i], text) << "entry " << i;
    for (int i = 443; i <= 469; ++i) {
        // Only 462, 465 and 467 end in " by". The size check also demands at least one character
        // before the ending.
        bool by = i == 462 || i == 465 || i == 467;
        std::string ending = by ? " by" : " with";
        EXPECT_TRUE(t[i].size() > ending.size() && t[i].ends_with(ending)) << i << ": " << t[i];
    }
}

TEST(Lcm11, NegativeAttitudesEndInTheirPrepositions)
{
    const auto t = BankTexts(11);
    std::map<std::string, int> endings;
    for (int i = 770; i <= 802; ++i)
        ++endings[t[i].substr(t[i].rfind(' ') + 1)];
    const std::map<std::string, int> expected = {{"with", 14}, {"of", 5}, {"toward", 3},  {"to", 3},
                                                 {"about", 3}, {"in", 2}, {"against", 2}, {"from", 1}};
    EXPECT_EQ(endings, expected);
    // Positions that bank 12's positive attitudes answer.
    EXPECT_EQ(t[775], "Mistrust of");
    EXPECT_EQ(t[795], "Distraction from");
}

TEST(Lcm11, IntentionsAndTimeFrames)
{
    const auto t = BankTexts(11);
    for (int i = 579; i <= 606; ++i) {
        // 588 is the label of the negative intentions and carries no article.
        if (i == 588)
            continue;
        EXPECT_TRUE(t[i].rfind("A ", 0) == 0 || t[i].rfind("An ", 0) == 0) << i << ": " << t[i];
        // The article follows the sound of the next word.
        char next = t[i][t[i].find(' ') + 1];
        bool vowel = std::string("aeiou").find(next) != std::string::npos;
        EXPECT_EQ(t[i].rfind("An ", 0) == 0, vowel) << i << ": " << t[i];
    }
    for (int i = 599; i <= 606; ++i)
        EXPECT_NE(t[i].find('-'), std::string::npos) << i;
    for (int i = 658; i <= 667; ++i)
        EXPECT_EQ(t[i].rfind("Health-", 0), 0u) << i;
    // Each noun of 668-683 takes the two frames of one tense.
    const std::pair<const char*, const char*> tenses[] = {{"the recent past", "the one-time past"},
                                                          {"the present", "the immediate present"},
                                                          {"the probable future", "the possible future"}};
    // The pairs run (668, 669) through (682, 683). The second text must be the first with its
    // tense frame swapped. For example, 680 "Motivation toward the probable future" gives the lead
    // "Motivation toward " plus "the possible future", which is entry 681.
    for (int i = 668; i <= 683; i += 2) {
        bool found = false;
        for (auto [a, b] : tenses) {
            std::string lead = t[i].substr(0, t[i].size() - std::string(a).size());
            found = found || (t[i].ends_with(a) && t[i + 1] == lead + b);
        }
        EXPECT_TRUE(found) << i << ": " << t[i] << " / " << t[i + 1];
    }
    // Experience, feeling and thought in the six frames, in order.
    const char* frames[] = {"the recent past",       "the one-time past",   "the present",
                            "the immediate present", "the probable future", "the possible future"};
    const char* nouns[] = {"Experience", "Feeling", "Thought"};
    // Experience fills 699–704, Feeling 705–710 and Thought 711–716, with the frames in the order
    // listed.
    for (int n = 0; n < 3; ++n)
        for (int f = 0; f < 6; ++f)
            EXPECT_EQ(t[699 + 6 * n + f], std::string(nouns[n]) + " of " + frames[f]);
}

// Hyphen endings, commas and lengths outside the sayings.
TEST(Lcm11, FormOutsideTheSayings)
{
    const auto t = BankTexts(11);
    std::size_t longest = 0;
    // The range takes in labels and group names too. Trailing hyphens belong only to the first
    // halves 123–220, and digits only to the six saying labels.
    for (int i = 1; i <= 1354; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + ": " + t[i]);
        EXPECT_EQ(t[i].back() == '-', i >= 123 && i <= 220);
        EXPECT_EQ(t[i].find('\''), std::string::npos);
        bool label = std::find(std::begin(SayingLabels), std::end(SayingLabels), i) != std::end(SayingLabels);
        EXPECT_EQ(t[i].find_first_of("0123456789") != std::string::npos, label);
        // Labels and group names also count as non-sayings here, so they must have no comma and no
        // inner capital.
        if (!IsSaying(i)) {
            EXPECT_EQ(t[i].find(','), std::string::npos);
            EXPECT_EQ(t[i].find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1), std::string::npos);
            longest = std::max(longest, t[i].size());
        }
    }
    EXPECT_EQ(longest, 37u);  // 38 with the leading blank
    // "Motivation toward the possible future" is 10+1+6+1+3+1+8+1+6 = 37 characters.
    EXPECT_EQ(t[681].size(), 37u);
}

// One sentence of 5 to 24 words and 28 to 130 characters, addressed to the
// reader, with its commas, hyphens, apostrophes and capitals where stated.
TEST(Lcm11, SayingsKeepTheirForm)
{
    const auto t = BankTexts(11);
    int withComma = 0, withHyphen = 0;
    std::set<int> withApostrophe;
    for (int label : SayingLabels) {
        // The range runs from label + 1 to label + 91, which is exactly the sayings of one group.
        for (int i = label + 1; i <= label + SayingsPerGroup; ++i) {
            const std::string& s = t[i];
            SCOPED_TRACE("entry " + std::to_string(i) + ": " + s);
            int words = WordCount(s);
            EXPECT_GE(words, 5);
            EXPECT_LE(words, 24);
            std::size_t chars = s.size();
            // Each right quote is three bytes but counts as one character. "life’s" takes 8 bytes
            // and counts as 6.
            for (auto at = s.find(Apostrophe); at != std::string::npos; at = s.find(Apostrophe, at + 1))
                chars -= Apostrophe.size() - 1;
            EXPECT_GE(chars, 28u);
            EXPECT_LE(chars, 130u);
            withComma += s.find(',') != std::string::npos;
            withHyphen += s.find('-') != std::string::npos;
            if (s.find(Apostrophe) != std::string::npos)
                withApostrophe.insert(i);
            EXPECT_EQ(s.find(" ,"), std::string::npos);
            EXPECT_EQ(s.find(",,"), std::string::npos);
            EXPECT_FALSE(s.ends_with(",") || s.ends_with("-"));
            // Concept words only; "It" for the Universe only where stated.
            bool itInside = s.find(" It ") != std::string::npos;
            // 995 is 903 + 92, the copy of 903 in the third group.
            EXPECT_EQ(itInside, i == 903 || i == 995);
        }
    }
    // These totals cover all six groups, including the 91 copied sayings, so each comma or hyphen
    // in the second group is counted twice.
    EXPECT_EQ(withComma, 198);
    EXPECT_EQ(withHyphen, 72);
    EXPECT_EQ(withApostrophe, (std::set<int>{828, 867, 868, 886, 908, 1000, 1107}));
    EXPECT_NE(t[828].find("one" + Apostrophe + "s"), std::string::npos);
    for (int i : {867, 868, 886, 908, 1000})
        EXPECT_NE(t[i].find("life" + Apostrophe + "s"), std::string::npos) << i;
    EXPECT_NE(t[1107].find("another" + Apostrophe + "s"), std::string::npos);
    CheckOnlyLongest(t, 1224, 130);
}

// The concept words the themes name are used; each saying speaks to the
// reader or of what the reader meets, never in the first person.
TEST(Lcm11, SayingsSpeakToTheReader)
{
    const auto t = BankTexts(11);
    // This is a plain substring search, so a match inside a longer word also counts.
    auto used = [&](const std::string& w, int first, int last) {
        for (int i = first; i <= last; ++i)
            if (t[i].find(w) != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(used("Universe", 804, 894));
    EXPECT_TRUE(used("Miracle of Life", 804, 894));
    EXPECT_TRUE(used("Natural Wisdom", 896, 986));
    EXPECT_NE(t[903].find("Universe"), std::string::npos);
    for (int i = FirstSaying; i <= 1354; ++i) {
        if (!IsSaying(i))
            continue;
        // The padding lets a pronoun at the start or end of the saying meet the blank-bounded
        // patterns. Matching is case-sensitive.
        std::string padded = " " + t[i] + " ";
        for (const char* w : {" I ", " me ", " my ", " we ", " our ", " us "})
            EXPECT_EQ(padded.find(w), std::string::npos) << i << ": " << t[i];
    }
    // The last saying of the bank is about frustration turned on oneself.
    EXPECT_NE(t[1354].find("frustrat"), std::string::npos);
    // "yourself" keeps the last saying addressed to the reader.
    EXPECT_NE(t[1354].find("yourself"), std::string::npos);
}

}  // namespace
}  // namespace kvr::test

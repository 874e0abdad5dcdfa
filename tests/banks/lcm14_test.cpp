/*
 * Checks phrase bank 14, as loaded through BankTexts, in two ways: its layout, quoted entries and
 * length limits go through the shared kit, and the remaining tests check where samples, hyphens,
 * repeats, copied runs, mirrored phrases, prepositions and leading words fall. Labels maps each
 * group's header index to its name. GroupOf turns any entry index into the header index of the
 * group that holds it, so the hyphen and repeat tests can judge entries by group. Entries are read
 * from 1 to 1728. The last test also loads bank 13 and compares its body and mind groups with the
 * spirit group.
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

// Header index and name of each group, in ascending index order. GroupOf relies on that order, and
// LabelledGroups turns the list into group ranges ending at entry 1728.
const std::vector<std::pair<int, std::string>> Labels = {
    {1, "My-spirit"},
    {227, "N-communicating-with"},
    {603, "P-belief-in"},
    {617, "N-belief-in"},
    {631, "P-believing-in"},
    {645, "N-believing-in"},
    {659, "The-power-of"},
    {733, "Inner-self"},
    {755, "P-creativity-with"},
    {853, "N-creativity-with"},
    {951, "P-communion-with"},
    {1048, "N-communion-with"},
    {1143, "P-communication-with"},
    {1257, "N-communication-with"},
    {1368, "Hbeing-e"},
    {1406, "P-alter"},
    {1479, "N-alter"},
    {1549, "P-active-with"},
    {1582, "N-acceptance-of"},
    {1598, "P-accepting-of"},
    {1615, "P-accepting-pn"},
    {1656, "N-accepting-pn"},
    {1696, "N-accepting-of"},
    {1713, "P-acceptance-of"},
};

// The only single-word hyphenated texts outside headers; both the layout's hyphen rule and the
// hyphen test accept them by exact match.
const std::set<std::string> SelfNames = {"Dreaming-self", "Spirit-self", "Source-self"};
// The one text for which CapitalAllowed returns true; it is also quoted as entry 96.
const std::string CapitalI = "Imprinting my dreams before I awaken";

// The group (by label index) that holds entry i.
int GroupOf(int i)
{
    // Keeps the last label at or before i, which is the nearest because Labels ascends:
    // GroupOf(700) is 659 and GroupOf(733) is 733. Any index below the first label falls back to
    // 1.
    int label = 1;
    for (const auto& [at, name] : Labels)
        if (at <= i)
            label = at;
    return label;
}

TEST(Lcm14, LayoutFormAndQuotedEntries)
{
    // Limits handed to CheckBank: block 14, groups built from Labels through entry 1728, at most
    // 11 words and 62 characters per entry, and 1361 distinct texts in all.
    BankLayout L;
    L.Block = 14;
    L.Groups = LabelledGroups(Labels, 1728);
    L.MaxWords = 11;
    L.MaxChars = 62;
    L.DistinctTexts = 1361;
    // Returns true for any text containing a space, so among single-word texts only the three self
    // names pass.
    L.HyphenAllowed = [](const std::string& t) { return t.find(' ') != std::string::npos || SelfNames.count(t) > 0; };
    L.CapitalAllowed = [](const std::string& t) { return t == CapitalI; };
    // Exact index-to-text pairs. 2 + 16 is entry 18, and one text may be quoted at several
    // indexes, as "Inner self" at 744, 745 and 746.
    L.Quoted = {
        {2 + 16, "Not-listening to spiritual hypocrisy"},
        {96, CapitalI},
        {169, "Not-needing proof"},
        {197, "Seeing the news as only the tiniest fraction of world activity"},
        {209, "My freedom from inner conflict"},
        {213, "My choice to remain healthy"},
        {216, "My not-taking life for granted"},
        {219, "My general state of health"},
        {226, "My choice to express myself"},
        {228, "Denying"},
        {233, "Rejecting"},
        {237, "Needing to justify"},
        {247, "Needing to deny"},
        {248, "Needing to justify"},
        {263, "Needing the acceptance of"},
        {300, "Rejecting"},
        {329, "Miscommunicating with"},
        {330, "Refusing my love of"},
        {602, "Mistrusting the healing of"},
        {647, "Denying"},
        {660, "The power of"},
        {676, "The decision-making abilities of"},
        {694, "The always-available support from"},
        {720, "The motivation impelled by"},
        {721, "The dual masculine-feminine aspects of"},
        {726, "The feminine dual of"},
        {734, "Loving self"},
        {743, "Immortal self"},
        {744, "Inner self"},
        {745, "Inner self"},
        {746, "Inner self"},
        {747, "Innermost self"},
        {748, "Innermost self"},
        {750, "Dreaming-self"},
        {751, "Spirit-self"},
        {753, "Source-self"},
        {754, "Inner identity"},
        {756, "Creativity with"},
        {787, "Eagerness with"},
        {849, "Eagerness with"},
        {852, "Self-appreciation with"},
        {854, "Lack of creativity with"},
        {855, "Mindlessness with"},
        {856, "Superficiality with"},
        {950, "Self-denial with"},
        {952, "Creativity in"},
        {973, "Accommodation in"},
        {1012, "Accommodation in"},
        {986, "Eagerness in"},
        {1044, "Eagerness in"},
        {1035, "Trust in"},
        {1036, "Trust in"},
        {1047, "Magnetism in"},
        {1049, "Lack of creativity in"},
        {1142, "Lack of magnetism in"},
        {1144, "Creativity with"},
        {1185, "Eagerness with"},
        {1253, "Eagerness with"},
        {1256, "Magnetism toward"},
        {1258, "Lack of creativity with"},
        {1367, "Lack of magnetism toward"},
        {1369, "State of being"},
        {1405, "Reality"},
        {1407, "Magnify"},
        {1420, "Maintain"},
        {1435, "Inhibit"},
        {1448, "Demagnify"},
        {1449, "Reveal"},
        {1458, "Magnify"},
        {1469, "Obscure"},
        {1471, "Hide"},
        {1478, "Conceal"},
        {1480, "Overcome"},
        {1492, "Prevent"},
        {1519, "Overshadow"},
        {1528, "Reverse"},
        {1583, "Denial of"},
        {1584, "Denial of"},
        {1599, "Accepting"},
        {1600, "Accepting"},
        {1616, "Prioritizing"},
        {1624, "Perpetuating"},
        {1643, "Not denying"},
        {1655, "Not preventing"},
        {1657, "Not overcoming"},
        {1669, "Not preventing"},
        {1683, "Prioritizing"},
        {1695, "Perpetuating"},
        {1697, "Denying"},
        {1698, "Denying"},
        {1714, "Acceptance of"},
        {1715, "Acceptance of"},
        {1728, "Determination with"},
    };
    // CheckBank from the shared kit applies these limits and quotes to bank 14.
    CheckBank(L);
}

TEST(Lcm14, LoadingTwiceGivesTheSameBank)
{
    // Bank 14 must come out unchanged when loaded a second time.
    CheckReloadGivesTheSameBank(14);
}

TEST(Lcm14, SamplesStandInTheirGroups)
{
    auto t = BankTexts(14);
    // Returns the First and Last entry of the group whose header index is label. An unknown label
    // yields the inverted range (0, -1).
    auto in = [](int label) {
        auto groups = LabelledGroups(Labels, 1728);
        for (const auto& g : groups)
            if (g.HeaderIndex == label)
                return std::make_pair(g.First, g.Last);
        return std::make_pair(0, -1);
    };
    std::vector<SampleRange> samples;
    // Each sample must stand inside the group listed with it, e.g. "Belief in" within the group
    // headed at 603 and "Disbelief in" within the one at 617.
    const std::vector<std::pair<int, std::vector<const char*>>> table = {
        {1,
         {"My depth of relaxation", "Exploring the meaning of life", "Spiritually-nourishing art",
          "Spiritually-nourishing music", "Not-listening to life-degrading music", "Expressing myself"}},
        {227,
         {"Needing the approval of", "Withholding my cooperation with", "Blaming the indifference of",
          "Mistrusting the love of", "Withholding my help to"}},
        {603, {"Appreciation of", "Belief in", "Open-mindedness toward"}},
        {617, {"Trivialization of", "Disbelief in", "Narrow-mindedness toward"}},
        {631, {"Appreciating", "Believing in", "Open-minded about"}},
        {645, {"Trivializing", "Disbelieving in", "Narrow-minded about"}},
        {659, {"The healing creativity of", "The reassurance provided by", "The spiritual nourishment given by"}},
        {733, {"Timeless self"}},
        {755, {"Diplomacy with"}},
        {853, {"Lethargy with"}},
        {951, {"Grace in"}},
        {1048, {"Sarcasm in", "Lack of magnetism in"}},
        {1143,
         {"Encouragement toward", "Wisdom of", "Supportiveness toward", "Dedication to", "Comprehension of",
          "Self-esteem with"}},
        {1257, {"Refusal to respond to", "Bias against"}},
        {1368, {"State of growth", "Hindsight", "Eventuality"}},
        {1406, {"Lead to", "Make evident"}},
        {1479, {"Predominate over", "Redeem", "Neutralize"}},
        {1549, {"Experimental with", "Focused upon", "Earnest with", "Active with", "Open-minded to"}},
        {1582, {"Refusal of", "Withdrawal from", "Ambivalence with"}},
        {1598, {"Embracing", "Maintaining", "Devoted to"}},
        {1615, {"Approving", "Perpetuating", "Not turning away from"}},
        {1656, {"Succumbing to", "Acquiescing to", "Submitting to"}},
        {1696, {"Refusing", "Withdrawing from", "Ambivalent with"}},
        {1713, {"Maintenance of"}},
    };
    for (const auto& [label, texts] : table) {
        auto [first, last] = in(label);
        for (const char* s : texts)
            samples.push_back({s, first, last});
    }
    // Every collected text is looked up against its own group's range.
    CheckSamplesInRanges(t, samples);
}

TEST(Lcm14, ShortestAndLongestEntries)
{
    auto t = BankTexts(14);
    // Entry 197, the quoted news sentence, is named as the sole longest entry at 62 characters,
    // the same bound as MaxChars.
    CheckOnlyLongest(t, 197, 62);
    // All other entries must be longer than four characters. Entry 1471 is skipped because its
    // quoted text "Hide" has exactly four.
    for (int i = 1; i <= 1728; ++i)
        if (i != 1471) {
            EXPECT_GT(t[i].size(), 4u) << i << ": " << t[i];
        }
}

TEST(Lcm14, HyphensStandWhereTheyJoinCompoundsAndNegations)
{
    auto t = BankTexts(14);
    int hyphenated = 0, notDash = 0;
    for (int i = 1; i <= 1728; ++i) {
        // Adding the bool counts 1 for each text with a hyphen anywhere; the total must be 143.
        hyphenated += t[i].find('-') != std::string::npos;
        // Joined "Not-" negations belong only to the spirit group, which spans entries 1 to 226,
        // and there must be exactly 37 of them.
        if (t[i].starts_with("Not-")) {
            ++notDash;
            EXPECT_LE(i, 226) << "a spirit item's negation outside the spirit group: " << t[i];
        }
        // A spaced "Not " lead may occur only in the groups headed at 1615 and 1656.
        if (t[i].starts_with("Not ")) {
            EXPECT_TRUE(GroupOf(i) == 1615 || GroupOf(i) == 1656) << i << ": " << t[i];
        }
        // GroupOf(i) equals i only at a header index, so headers are left out. Any other single
        // hyphenated word must be one of the self names.
        if (t[i].find(' ') == std::string::npos && t[i].find('-') != std::string::npos && GroupOf(i) != i) {
            EXPECT_TRUE(SelfNames.count(t[i])) << i << ": " << t[i];
        }
    }
    EXPECT_EQ(hyphenated, 143);
    EXPECT_EQ(notDash, 37);
}

// The bank speaks in the first person where it names the speaker and never
// addresses the user.
TEST(Lcm14, NoPhraseAddressesTheUser)
{
    auto t = BankTexts(14);
    for (int i = 1; i <= 1728; ++i) {
        // The padding spaces let a whole-word search also match at the start or end, so "Your
        // belief" is caught and "Young" is not.
        std::string words = " " + t[i] + " ";
        // Lower-casing catches a capitalized "Your" at the start. The unsigned char parameter
        // keeps std::tolower defined for bytes above 127.
        std::transform(words.begin(), words.end(), words.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* you : {" you ", " your ", " yours ", " yourself "}) {
            EXPECT_EQ(words.find(you), std::string::npos) << i << ": " << t[i];
        }
    }
}

// Each group's count of entries that repeat an earlier text of the same
// group, and the count of those that repeat a text of an earlier group.
TEST(Lcm14, RepeatsInsideAndAcrossGroups)
{
    auto t = BankTexts(14);
    const std::map<int, int> inGroup = {{227, 8},  {659, 23},  {733, 3},   {755, 1},   {951, 3},
                                        {1143, 1}, {1368, 8},  {1406, 30}, {1479, 30}, {1582, 1},
                                        {1598, 1}, {1615, 18}, {1656, 16}, {1696, 1},  {1713, 1}};
    // Every index at which each text has appeared so far; operator[] creates an empty list the
    // first time a text is seen.
    std::map<std::string, std::vector<int>> seen;
    std::map<int, int> within;
    int across = 0;
    for (int i = 1; i <= 1728; ++i) {
        auto& at = seen[t[i]];
        if (!at.empty()) {
            // A repeat counts as within its group if any earlier copy shares the group, and as
            // across otherwise. "Denying" stands at 228, 647, 1697 and 1698: 647 and 1697 meet
            // only copies in other groups and count across, while 1698 meets 1697 in group 1696,
            // giving that group its single in-group repeat.
            bool same = std::any_of(at.begin(), at.end(), [&](int j) { return GroupOf(j) == GroupOf(i); });
            if (same)
                ++within[GroupOf(i)];
            else
                ++across;
        }
        at.push_back(i);
    }
    for (const auto& [label, name] : Labels) {
        // Groups absent from inGroup must have no in-group repeats; within[label] reads 0 for
        // them.
        auto want = inGroup.count(label) ? inGroup.at(label) : 0;
        EXPECT_EQ(within[label], want) << name;
    }
    EXPECT_EQ(across, 222);
    // These lists fix where some repeats fall. "Hide" stands only once, at 1471.
    EXPECT_EQ(seen["Denying"], (std::vector<int>{228, 647, 1697, 1698}));
    EXPECT_EQ(seen["Magnify"], (std::vector<int>{1407, 1421, 1457, 1458, 1467, 1468, 1506, 1547, 1548}));
    EXPECT_EQ(seen["Creativity with"], (std::vector<int>{756, 1144}));
    EXPECT_EQ(seen["Hide"], (std::vector<int>{1471}));
}

// Runs that the groups repeat, within a group and from one group to another.
TEST(Lcm14, RunsRepeatTheirSources)
{
    auto t = BankTexts(14);
    // from is the first source entry, to the first copied entry, and count the run length; entry
    // to + k must equal entry from + k for every k below count.
    struct Copy {
        int from, to, count;
    };
    // clang-format off
    const Copy copies[] = {
        {660, 677, 17},   {721, 727, 6},                      // the power frames
        {1407, 1421, 14}, {1449, 1459, 10},                   // strengthening, revealing
        {1480, 1493, 13}, {1407, 1506, 13},                   // overcoming; strengthening less its last verb
        {1519, 1529, 10}, {1449, 1539, 10},                   // neutralizing; revealing
        {1616, 1625, 9},  {1616, 1634, 9},                    // the plain accepting run three times
        {1657, 1670, 13},                                     // the negated countering run twice
        {609, 1722, 2},   {612, 1724, 5},                     // acceptance attitudes, less confidence
        {623, 1591, 2},   {626, 1593, 5},
        {637, 1608, 2},   {640, 1610, 5},                     // accepting attitudes
        {651, 1706, 2},   {654, 1708, 5},
    };
    // clang-format on
    for (const auto& c : copies)
        for (int k = 0; k < c.count; ++k) {
            EXPECT_EQ(t[c.to + k], t[c.from + k]) << "entry " << c.to + k << " copies " << c.from + k;
        }
    // Entry 1420 is the 14th entry of the run from 1407. The 14-long copy at 1421 includes it, but
    // the 13-long copy at 1506 does not. Entry 1518 sits just before the run copied from 1519.
    EXPECT_EQ(t[1420], "Maintain");
    EXPECT_EQ(t[1519 - 1], "Sustain");
    // A noun of the states group stands twice only at adjacent indexes.
    for (int i = 1369; i <= 1405; ++i)
        for (int j = i + 2; j <= 1405; ++j) {
            EXPECT_NE(t[j], t[i]) << i << " and " << j;
        }
    const std::set<std::string> twins = {"State of being", "Feeling", "Thought",      "Awareness",
                                         "Experience",     "Event",   "Circumstance", "Situation"};
    std::set<std::string> doubled;
    // Starting at 1370 keeps the header at 1368 out of the comparison. The texts equal to their
    // predecessor must be exactly the eight twins.
    for (int i = 1370; i <= 1405; ++i)
        if (t[i] == t[i - 1])
            doubled.insert(t[i]);
    EXPECT_EQ(doubled, twins);
    for (const char* s : {"Prioritizing", "Obsessed with", "Reinforcing"}) {
        int pairs = 0;
        // i - 1 reaches back to 1683, so pairs are checked across entries 1683 to 1695. Each text
        // must form exactly one adjacent pair, and a run of three would count as two.
        for (int i = 1684; i <= 1695; ++i)
            pairs += t[i] == s && t[i - 1] == s;
        EXPECT_EQ(pairs, 1) << s;
    }
}

TEST(Lcm14, MirrorGroupsAnswerPositionByPosition)
{
    auto t = BankTexts(14);
    // The head of each "-of" accepting group is the second phrase of the
    // belief or believing group of its sign and form.
    EXPECT_EQ(t[1583], t[619]);
    EXPECT_EQ(t[1599], t[633]);
    EXPECT_EQ(t[1697], t[647]);
    EXPECT_EQ(t[1714], t[605]);
    // These are the confidence phrases of the four belief and believing groups. The copied runs in
    // RunsRepeatTheirSources skip them by starting at 612, 626, 640 and 654.
    EXPECT_EQ(t[611], "Confidence with");
    EXPECT_EQ(t[625], "Insecurity with");
    EXPECT_EQ(t[639], "Confident with");
    EXPECT_EQ(t[653], "Insecure with");
    // Positive and negative forms sit fourteen entries apart, e.g. 604 against 618 and 606 against
    // 620.
    const std::vector<std::pair<int, std::string>> pairs = {
        {604, "Appreciation of"},    {618, "Trivialization of"}, {606, "Belief in"},    {620, "Disbelief in"},
        {616, "Determination with"}, {630, "Ambivalence with"},  {634, "Believing in"}, {648, "Disbelieving in"},
        {641, "Devoted to"},         {642, "Dedicated to"},      {613, "Devotion to"},  {614, "Dedication with"},
        {1718, "Maintenance of"},    {1587, "Abandonment of"},   {1603, "Embracing"},   {1701, "Neglecting"},
    };
    for (const auto& [i, text] : pairs) {
        EXPECT_EQ(t[i], text) << i;
    }
}

TEST(Lcm14, PrepositionsAndLeadingWords)
{
    auto t = BankTexts(14);
    auto endings = [&](int first, int last) {
        std::map<std::string, int> n;
        for (int i = first; i <= last; ++i)
            ++n[t[i].substr(t[i].rfind(' ') + 1)];
        return n;
    };
    auto lackOf = [&](int first, int last) {
        int n = 0;
        for (int i = first; i <= last; ++i)
            n += t[i].starts_with("Lack of ");
        return n;
    };
    // Each map's counts sum to the size of its range, e.g. 57 + 14 + 2 = 73 for entries 660 to
    // 732, so every entry's ending is accounted for.
    EXPECT_EQ(endings(660, 732), (std::map<std::string, int>{{"of", 57}, {"by", 14}, {"from", 2}}));
    EXPECT_EQ(endings(756, 852), (std::map<std::string, int>{{"with", 97}}));
    EXPECT_EQ(endings(854, 950), (std::map<std::string, int>{{"with", 97}}));
    EXPECT_EQ(endings(952, 1047), (std::map<std::string, int>{{"in", 96}}));
    EXPECT_EQ(endings(1049, 1142), (std::map<std::string, int>{{"in", 94}}));
    EXPECT_EQ(endings(1144, 1256), (std::map<std::string, int>{{"with", 75}, {"toward", 24}, {"to", 7}, {"of", 7}}));
    EXPECT_EQ(endings(1258, 1367),
              (std::map<std::string, int>{
                  {"with", 73}, {"toward", 18}, {"of", 9}, {"to", 5}, {"over", 2}, {"against", 2}, {"about", 1}}));
    EXPECT_EQ(lackOf(854, 950), 20);
    EXPECT_EQ(lackOf(1049, 1142), 24);
    EXPECT_EQ(lackOf(1258, 1367), 24);

    // FirstWordCounts returns a map keyed by leading word, so each lead in 330 to 602 is checked
    // on its own.
    auto words = FirstWordCounts(t, 330, 602);
    EXPECT_EQ(words["Blaming"], 66);
    EXPECT_EQ(words["Acting"], 53);
    EXPECT_EQ(words["Mistrusting"], 35);
    EXPECT_EQ(words["Submitting"], 27);
    EXPECT_EQ(words["Behaving"], 22);
    EXPECT_EQ(words["Misbehaving"], 19);
    // 17 is the full size of 247 to 263, and the neighbours at 246 and 264 lead with other words,
    // so the "Needing" run has exactly these bounds.
    EXPECT_EQ(FirstWordCounts(t, 247, 263)["Needing"], 17);
    EXPECT_NE(FirstWord(t[246]), "Needing");
    EXPECT_NE(FirstWord(t[264]), "Needing");
    EXPECT_EQ(FirstWordCounts(t, 124, 133)["Balancing"], 10);
    // Equal counts in 124 to 133 and in the whole spirit group place every "Balancing" lead inside
    // that ten-entry run.
    EXPECT_EQ(FirstWordCounts(t, 1, 226)["Balancing"], 10);
    // 13 and 26 are the sizes of these ranges, so each of their entries opens with "Not", while
    // the two ranges after them contain none.
    EXPECT_EQ(FirstWordCounts(t, 1643, 1655)["Not"], 13);
    EXPECT_EQ(FirstWordCounts(t, 1657, 1682)["Not"], 26);
    EXPECT_EQ(FirstWordCounts(t, 1616, 1642)["Not"], 0);
    EXPECT_EQ(FirstWordCounts(t, 1683, 1695)["Not"], 0);
    // Every entry of the power group, 660 to 732, opens with "The".
    for (int i = 660; i <= 732; ++i) {
        EXPECT_EQ(FirstWord(t[i]), "The") << i;
    }
}

// The spirit group shares 58 texts with the body and mind groups of bank 13
// as loaded: a run in the body group's order, a run in the mind group's
// order, and closing phrases.
TEST(Lcm14, SpiritTextsSharedWithBank13)
{
    auto t = BankTexts(14);
    auto b13 = BankTexts(13);
    // Returns the first bank-13 index in first to last whose text equals s, or 0 when none does;
    // callers test the result with > 0.
    auto where = [&](const std::string& s, int first, int last) {
        for (int i = first; i <= last; ++i)
            if (b13[i] == s)
                return i;
        return 0;
    };
    int body = 0, mind = 0, both = 0;
    std::set<int> shared;
    for (int i = 2; i <= 226; ++i) {
        // Body group texts lie at 1278 to 1499 of bank 13, mind group texts at 1576 to 1758.
        bool inBody = where(t[i], 1278, 1499) > 0, inMind = where(t[i], 1576, 1758) > 0;
        body += inBody;
        mind += inMind;
        both += inBody && inMind;
        if (inBody || inMind)
            shared.insert(i);
    }
    EXPECT_EQ(body, 36);
    EXPECT_EQ(mind, 29);
    EXPECT_EQ(both, 7);
    // 36 + 29 - 7 = 58: a text found in both groups enters the shared set once.
    EXPECT_EQ(shared.size(), 58u);
    // Each spirit entry in first to last must be found in bank 13 strictly after the match of the
    // entry before it, so the run follows bank 13's order.
    auto inOrder = [&](int first, int last, int from, int to) {
        int prev = from - 1;
        for (int i = first; i <= last; ++i) {
            int at = where(t[i], prev + 1, to);
            EXPECT_GT(at, prev) << "spirit entry " << i << " \"" << t[i] << "\" not next in bank 13 " << from;
            prev = at;
        }
    };
    inOrder(99, 123, 1278, 1499);
    inOrder(75, 86, 1576, 1758);
    // Entries 2, 213 and 219 must each be found in both groups.
    for (int i : {2, 213, 219}) {
        EXPECT_GT(where(t[i], 1278, 1499), 0) << i;
        EXPECT_GT(where(t[i], 1576, 1758), 0) << i;
    }
}

}  // namespace
}  // namespace kvr::test

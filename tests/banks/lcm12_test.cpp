/*
 * Checks bank 12 through the shared kit. One test fills a BankLayout with group ranges, character
 * and size limits, hyphen and capital rules and quoted entries, then hands it to CheckBank. The
 * other tests read the texts through BankTexts(12), and through BankTexts(11) where the two banks
 * are compared, and check counts, repeats, apostrophes, articles and prepositions entry by entry.
 * SayingGroups and Groups give the index ranges the tests walk. IsSaying separates the saying
 * ranges from every other entry, and ConceptCapitalsOnly is the capital rule given to the layout.
 */
#include "tests/banks/bank_kit.h"

#include "banks/banks.h"
#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {
namespace {

// The typographic apostrophe U+2019 as a UTF-8 string; the concept words, the allowed characters
// and the apostrophe counts all build on it, so a plain ASCII apostrophe is not counted by these
// tests.
const std::string Apostrophe = "\u2019";

// The four saying groups: header index, first and last saying.
struct SayingGroup {
    const char* Header;
    // Index is the header entry; First..Last, both inclusive, are the sayings after it, so
    // Inspiration7 holds 2..92, 91 sayings, and Inspiration10 holds 278..369, 92.
    int Index, First, Last;
};
const std::vector<SayingGroup> SayingGroups = {
    {"Inspiration7", 1, 2, 92},
    {"Inspiration8", 93, 94, 184},
    {"Inspiration9", 185, 186, 276},
    {"Inspiration10", 277, 278, 369},
};

// Linear scan of the four ranges; the headers 1, 93, 185 and 277 and every index from 370 on give
// false.
bool IsSaying(int i)
{
    for (const auto& g : SayingGroups)
        if (i >= g.First && i <= g.Last)
            return true;
    return false;
}

// Every group in index order, with the number of its entries whose text
// already stands earlier in the same group.
struct Group {
    GroupLayout Layout;
    // The number RepeatsWithinEachGroup expects: entries in First..Last whose text already stood
    // earlier there, so three equal texts give 2; the header at Index is not counted.
    int Extra;
};
// Together the ranges cover 1..1768 without gaps; the runs 1357..1376 and 1767..1768 have an empty
// header and index 0.
const std::vector<Group> Groups = {
    {{"Inspiration7", 1, 2, 92}, 0},
    {{"Inspiration8", 93, 94, 184}, 0},
    {{"Inspiration9", 185, 186, 276}, 0},
    {{"Inspiration10", 277, 278, 369}, 0},
    {{"P-modifier-i", 370, 371, 476}, 5},
    {{"An-p-modifier-i", 477, 478, 583}, 5},
    {{"N-modifier-i", 584, 585, 691}, 0},
    {{"An-n-modifier-i", 692, 693, 799}, 0},
    {{"P-modifier-p", 800, 801, 941}, 2},
    {{"An-p-modifier-p", 942, 943, 1083}, 2},
    {{"N-modifier-p", 1084, 1085, 1220}, 2},
    {{"An-n-modifier-p", 1221, 1222, 1356}, 2},
    {{"", 0, 1357, 1376}, 2},
    {{"N-choosing-pn", 1377, 1378, 1413}, 12},
    {{"An-person", 1414, 1415, 1559}, 44},
    {{"Person", 1560, 1561, 1731}, 44},
    {{"P-activity-with", 1732, 1733, 1766}, 1},
    {{"", 0, 1767, 1768}, 1},
};

// Words of a saying that keep their capital: the concept words.
bool ConceptCapitalsOnly(const std::string& text)
{
    // Static, so the set is built once; the possessives use the typographic apostrophe, and "Life"
    // is left out because it passes only after "Miracle of".
    static const std::set<std::string> concepts = {"Nature", "Nature" + Apostrophe + "s", "Now",
                                                   "Man" + Apostrophe + "s", "Miracle"};
    std::vector<std::string> words;
    std::size_t from = 0;
    // Splits on single blanks: "a b" gives "a", then, with npos replaced by the size 3, "b", after
    // which from is 4 and the loop stops. An empty text gives one empty word, and a double or
    // trailing blank gives an empty word that the check below skips.
    while (from <= text.size()) {
        std::size_t end = text.find(' ', from);
        if (end == std::string::npos)
            end = text.size();
        std::string w = text.substr(from, end - from);
        if (!w.empty() && w.back() == ',')
            w.pop_back();
        words.push_back(w);
        from = end + 1;
    }
    // Starting at the second word lets the first word of a saying always keep its capital; a
    // trailing comma was already dropped, so "Nature," is looked up as "Nature".
    for (std::size_t k = 1; k < words.size(); ++k) {
        const std::string& w = words[k];
        if (w.empty() || w[0] < 'A' || w[0] > 'Z')
            continue;
        // "Life" passes only as the last word of "Miracle of Life".
        bool ofTheMiracle = w == "Life" && k >= 2 && words[k - 1] == "of" && words[k - 2] == "Miracle";
        if (!concepts.count(w) && !ofTheMiracle)
            return false;
        // "Miracle" passes only when "of Life" follows, so "the Miracle of Life" passes while "the
        // Miracle" alone returns false.
        if (w == "Miracle" && (k + 2 >= words.size() || words[k + 1] != "of" || words[k + 2] != "Life"))
            return false;
    }
    return true;
}

TEST(Lcm12, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 12;
    for (const auto& g : Groups)
        L.Groups.push_back(g.Layout);
    // Besides the digits, the hyphen, the comma and the typographic apostrophe are the extra
    // characters.
    L.ExtraChars = "-,0123456789" + Apostrophe;  // digits: the saying headers only
    // 22 words and 126 characters are the same limits SayingsAreSentencesOfTheirSize checks saying
    // by saying.
    L.MaxWords = 22;
    L.MaxChars = 126;
    L.DistinctTexts = 1518;
    // Hyphens in the sayings and in compound words; the compounds that stand
    // alone are the ones the bank's lists name.
    L.HyphenAllowed = [](const std::string& t) {
        static const std::set<std::string> alone = {"Open-minded",   "Closed-minded", "Nerve-wracking",
                                                    "Nerve-wracked", "Self-absorbed", "Co-worker",
                                                    "Co-creator",    "Co-participant"};
        // Any text with a blank may carry a hyphen; a one-word text may carry one only if it is
        // listed, so "Nerve-wracking" passes.
        return t.find(' ') != std::string::npos || alone.count(t) > 0;
    };
    L.CapitalAllowed = ConceptCapitalsOnly;
    // Index and text pairs, not kept in index order (1148 comes before 1146), with some texts
    // repeated at different indices; the four saying headers are quoted too.
    L.Quoted = {
        {1, "Inspiration7"},
        {60, "No one but yourself can tell you the truth of your own existence"},
        {85, "Cooperation is essential to be in harmony with your environment"},
        {93, "Inspiration8"},
        {107, "Communication is essential to cooperation"},
        {130, "To remember your dreams, make them important to you"},
        {150, "Being spontaneous keeps you fresh and open to new ideas"},
        {185, "Inspiration9"},
        {213, "Humor always promotes your health"},
        {250, "To remember your dreams, make them important to you"},
        {252, "Value your dreams as another way to know yourself"},
        {277, "Inspiration10"},
        {308, "Progress is made by careful steps, not by wild leaps"},
        {325, "Sometimes a door must close before another can open"},
        {370, "P-modifier-i"},
        {371, "Creative"},
        {413, "Heartwarming"},
        {454, "Understated"},
        {478, "A creative"},
        {504, "An honest"},
        {553, "A unique"},
        {585, "Uncreative"},
        {636, "Nerve-wracking"},
        {678, "Imitative"},
        {693, "An uncreative"},
        {763, "An hypnotic"},
        {799, "A dull"},
        {801, "Supportive"},
        {875, "Comforted"},
        {926, "Independent"},
        {943, "A supportive"},
        {1016, "An exuberant"},
        {1085, "Unsupportive"},
        {1126, "Repellent"},
        {1148, "Repellent"},
        {1146, "Frightened"},
        {1177, "Frightened"},
        {1159, "Heartbroken"},
        {1208, "Melodramatic"},
        {1211, "Unconscious"},
        {1222, "An unsupportive"},
        {1305, "A nerve-wracked"},
        {1347, "An imbalanced"},
        {1348, "A mediocre"},
        {1357, "Transform"},
        {1358, "Create"},
        {1359, "Cause"},
        {1360, "Create"},
        {1361, "Cause"},
        {1362, "Bring about"},
        {1376, "Contribute to"},
        {1378, "Not overriding"},
        {1382, "Not turning away from"},
        {1389, "Not preventing"},
        {1402, "Compelled toward"},
        {1411, "Persisting with"},
        {1413, "Perpetuating"},
        {1454, "A confidant"},
        {1510, "A co-creator"},
        {1531, "A group of friends"},
        {1534, "A group of relatives"},
        {1535, "A group of family members"},
        {1542, "A group of individuals"},
        {1543, "A set of close friends"},
        {1546, "A set of individuals"},
        {1547, "A family"},
        {1559, "An entity"},
        {1560, "Person"},
        {1561, "Counterpart"},
        {1600, "Confidant"},
        {1664, "Person"},
        {1667, "Person"},
        {1689, "Type of personality"},
        {1715, "Fellowship"},
        {1733, "Curiosity with"},
        {1734, "Open-mindedness toward"},
        {1754, "Activity with"},
        {1755, "Activity with"},
        {1758, "Concentration upon"},
        {1763, "Lesson with"},
        {1767, "Be"},
        {1768, "Be"},
    };
    CheckBank(L);
}

TEST(Lcm12, LoadingTwiceGivesTheSameBank)
{
    CheckReloadGivesTheSameBank(12);
}

TEST(Lcm12, RepeatsWithinEachGroup)
{
    auto t = BankTexts(12);
    for (const auto& g : Groups) {
        std::set<std::string> seen;
        int extra = 0;
        // insert().second is false when the text is already in seen, so each repeat adds 1 and the
        // first copy adds nothing.
        for (int i = g.Layout.First; i <= g.Layout.Last; ++i)
            extra += seen.insert(t[i]).second ? 0 : 1;
        EXPECT_EQ(extra, g.Extra) << "group from " << g.Layout.First;
    }
}

// Stored texts: one byte a character, the leading blank included.
TEST(Lcm12, LongestEntries)
{
    // Reads Banks.Lcm12 directly after LoadLcm12 rather than through BankTexts, so the sizes are
    // the stored byte counts.
    LoadLcm12(Banks);
    const auto& bank = Banks.Lcm12;
    // Entry 7 must be the one longest text, and 1535, "A group of family members" plus its blank,
    // the one longest outside the sayings.
    EXPECT_EQ(bank[7].size(), 127u);
    EXPECT_EQ(bank[1535].size(), 26u);
    for (int i = 1; i <= 1768; ++i) {
        if (i != 7) {
            EXPECT_LT(bank[i].size(), 127u) << i;
        }
        // Headers count as non-sayings here, so the four header texts must also stay below 26
        // bytes.
        if (!IsSaying(i) && i != 1535) {
            EXPECT_LT(bank[i].size(), 26u) << i;
        }
    }
}

TEST(Lcm12, SayingsAreSentencesOfTheirSize)
{
    auto t = BankTexts(12);
    // Each saying adds at most 1 to each count however many commas or hyphens it holds, so 185
    // counts sayings out of 365, not commas.
    int withComma = 0, withHyphen = 0;
    for (const auto& g : SayingGroups) {
        for (int i = g.First; i <= g.Last; ++i) {
            SCOPED_TRACE(std::to_string(i) + ": " + t[i]);
            int words = WordCount(t[i]);
            EXPECT_GE(words, 5);
            EXPECT_LE(words, 22);
            // The length is taken on the Utf8ToCp1252 form, not on the UTF-8 bytes, in which the
            // typographic apostrophe alone takes three bytes.
            std::size_t chars = Utf8ToCp1252(t[i]).size();
            EXPECT_GE(chars, 33u);
            EXPECT_LE(chars, 126u);
            withComma += t[i].find(',') != std::string::npos;
            withHyphen += t[i].find('-') != std::string::npos;
        }
    }
    EXPECT_EQ(withComma, 185);
    EXPECT_EQ(withHyphen, 39);
    // Commas stand in sayings only, digits in the saying headers only, and
    // no entry ends in a hyphen.
    for (int i = 1; i <= 1768; ++i) {
        if (!IsSaying(i)) {
            EXPECT_EQ(t[i].find(','), std::string::npos) << i;
        }
        if (i != 1 && i != 93 && i != 185 && i != 277) {
            EXPECT_EQ(t[i].find_first_of("0123456789"), std::string::npos) << i;
        }
        EXPECT_NE(t[i].back(), '-') << i;
    }
}

TEST(Lcm12, ApostrophesStandAtTheirSayings)
{
    auto t = BankTexts(12);
    // Index to apostrophe count; unlisted indices must have none, and the counts add up to the 18
    // checked at the end.
    const std::map<int, int> expected = {{10, 1},  {43, 1},  {61, 2},  {82, 1},  {83, 1},  {154, 1},
                                         {175, 1}, {176, 1}, {183, 1}, {303, 1}, {320, 1}, {321, 1},
                                         {322, 1}, {347, 1}, {353, 1}, {360, 2}};
    const std::set<std::string> words = {"Nature", "person", "others", "body", "life", "Man"};
    int total = 0;
    for (int i = 1; i <= 1768; ++i) {
        int n = 0;
        // Each search resumes one byte past the last match, so both apostrophes at 61 and at 360
        // are counted.
        for (std::size_t at = t[i].find(Apostrophe); at != std::string::npos; at = t[i].find(Apostrophe, at + 1)) {
            ++n;
            // The word runs from after the previous blank to the apostrophe; with no blank, start
            // is npos, npos + 1 wraps to 0, and the word is the first at bytes.
            std::size_t start = t[i].rfind(' ', at);
            std::string word = t[i].substr(start == std::string::npos ? 0 : start + 1, at - (start + 1));
            EXPECT_TRUE(words.count(word)) << i << ": " << word;
        }
        auto e = expected.find(i);
        EXPECT_EQ(n, e == expected.end() ? 0 : e->second) << i << ": " << t[i];
        total += n;
    }
    EXPECT_EQ(total, 18);
}

// A capital inside a saying marks a concept word: each saying that holds
// one inside it keeps the capital there ("Nature" as a word of its own, not
// the first part of "Nature’s").
TEST(Lcm12, ConceptWordsStandInsideSayings)
{
    auto t = BankTexts(12);
    struct Case {
        int saying;
        std::string word;
    };
    const Case cases[] = {
        {51, "Nature"},
        {167, "Nature"},
        {184, "Miracle of Life"},
        {293, "Now"},
        {294, "Now"},
        {360, "Man" + Apostrophe + "s"},
        {360, "Nature" + Apostrophe + "s"},
        {369, "Now"},
    };
    for (const Case& c : cases) {
        const std::string& s = t[c.saying];
        bool inside = false;
        // The leading blank in the search skips a word at the very start of the saying; only inner
        // occurrences count.
        for (std::size_t at = s.find(" " + c.word); at != std::string::npos; at = s.find(" " + c.word, at + 1)) {
            const std::size_t end = at + 1 + c.word.size();
            // An occurrence counts only when the word ends the text or is followed by a blank or a
            // comma, so inside "Nature’s" the apostrophe after "Nature" rules out the plain
            // "Nature" case.
            inside = inside || end == s.size() || s[end] == ' ' || s[end] == ',';
        }
        EXPECT_TRUE(inside) << c.saying << " holds no \"" << c.word << "\" inside: " << s;
    }
}

// No saying of bank 12 repeats a saying of bank 11, and within bank 12 only
// the saying at 130 stands twice.
TEST(Lcm12, SayingsStandOnce)
{
    // Bank 11's sayings are read from 804..1354, skipping 895, 987, 1079, 1171 and 1263, where i -
    // 803 is a multiple of 92; that leaves six runs of 91.
    auto eleven = BankTexts(11);
    std::set<std::string> earlier;
    for (int i = 804; i <= 1354; ++i)
        if ((i - 803) % 92 != 0)
            earlier.insert(eleven[i]);
    auto t = BankTexts(12);
    std::map<std::string, std::vector<int>> where;
    for (const auto& g : SayingGroups) {
        for (int i = g.First; i <= g.Last; ++i) {
            EXPECT_FALSE(earlier.count(t[i])) << i << " repeats a saying of bank 11: " << t[i];
            where[t[i]].push_back(i);
        }
    }
    for (const auto& [text, at] : where) {
        if (text == t[130]) {
            // The one repeated saying must stand exactly at 130 and 250, both quoted with the same
            // text in the layout test.
            EXPECT_EQ(at, (std::vector<int>{130, 250}));
        } else {
            EXPECT_EQ(at.size(), 1u) << text;
        }
    }
}

// The article goes by the sound of the word after it; these are the twins
// where the first letter alone would mislead, " An hypnotic" kept as it is.
TEST(Lcm12, ArticleTwinsFollowTheirLists)
{
    auto t = BankTexts(12);
    struct Twin {
        // First..Last hold the entries with an article, and Offset leads back to the bare word:
        // 478 - 107 = 371 pairs "A creative" with "Creative".
        int First, Last, Offset, Skip;
    };
    // The offset drops from 137 to 136 at 1348 because the bare word at 1211 has no twin: 1347 -
    // 137 = 1210 and 1348 - 136 = 1212.
    const std::vector<Twin> twins = {
        {478, 583, 107, 0}, {693, 799, 108, 0}, {943, 1083, 142, 0}, {1222, 1347, 137, 0}, {1348, 1356, 136, 0},
    };
    const std::set<std::string> bySound = {"An honest", "A unique", "A useful", "A useless", "An hypnotic"};
    std::set<std::string> unusual;
    for (const auto& w : twins) {
        for (int k = w.First; k <= w.Last; ++k) {
            SCOPED_TRACE(std::to_string(k) + ": " + t[k]);
            std::string source = t[k - w.Offset];
            // The text before the first blank is the article and the rest is the word, so "A
            // nerve-wracked" splits into "A" and "nerve-wracked".
            std::size_t blank = t[k].find(' ');
            ASSERT_NE(blank, std::string::npos);
            std::string article = t[k].substr(0, blank);
            std::string word = t[k].substr(blank + 1);
            ASSERT_TRUE(article == "A" || article == "An");
            // Lowercases by ASCII shifting, which needs the bare word to start with A..Z:
            // "Creative" becomes "creative".
            source[0] = static_cast<char>(source[0] - 'A' + 'a');
            EXPECT_EQ(word, source);
            // Only the first letter decides: "An honest" (h with "An") and "A unique" (u with "A")
            // land in unusual, while "An uncreative" does not.
            bool vowelLetter = std::string("aeiou").find(word[0]) != std::string::npos;
            if (vowelLetter != (article == "An"))
                unusual.insert(t[k]);
        }
    }
    // Set equality: all five by-sound texts must appear, and no other twin may break the letter
    // rule.
    EXPECT_EQ(unusual, bySound);
    // " Unconscious" alone has no twin.
    for (int k = 1222; k <= 1356; ++k) {
        EXPECT_NE(t[k], "An unconscious") << k;
    }
}

TEST(Lcm12, PersonsWithoutArticle)
{
    auto t = BankTexts(12);
    // Drops everything up to the first blank and capitalizes the rest: "A friend" becomes
    // "Friend". A text with no blank stays whole, since npos + 1 is 0.
    auto bare = [](const std::string& s) {
        std::string w = s.substr(s.find(' ') + 1);
        w[0] = static_cast<char>(w[0] - 'a' + 'A');
        return w;
    };
    // 1561..1676 copy 1415..1530 without the article, and 1691..1719 copy 1531..1559; the gaps
    // 1677..1690 and 1720..1731 hold the Kind of and Type of entries.
    for (int k = 1561; k <= 1676; ++k) {
        EXPECT_EQ(t[k], bare(t[k - 146])) << k;
    }
    for (int k = 1691; k <= 1719; ++k) {
        EXPECT_EQ(t[k], bare(t[k - 160])) << k;
    }
    // rfind from position 0 tests only the start, and only the first and last index of each Kind
    // of and Type of run are checked.
    for (int k : {1677, 1683, 1720, 1725}) {
        EXPECT_EQ(t[k].rfind("Kind of ", 0), 0u) << k;
    }
    for (int k : {1684, 1690, 1726, 1731}) {
        EXPECT_EQ(t[k].rfind("Type of ", 0), 0u) << k;
    }
    for (int k = 1415; k <= 1559; ++k) {
        EXPECT_TRUE(t[k].rfind("A ", 0) == 0 || t[k].rfind("An ", 0) == 0) << k;
    }
    // Counts cover the article group 1415..1559; with at most 6 allowed, no text repeats more than
    // "A friend".
    std::map<std::string, int> counts;
    for (int k = 1415; k <= 1559; ++k)
        ++counts[t[k]];
    EXPECT_EQ(counts["A friend"], 6);
    EXPECT_EQ(counts["A companion"], 5);
    for (const char* four : {"A parent", "A sibling", "A family member", "An individual", "A person"}) {
        EXPECT_EQ(counts[four], 4) << four;
    }
    for (const auto& [text, n] : counts) {
        EXPECT_LE(n, 6) << text;
    }
}

TEST(Lcm12, AttitudesEndInTheirPrepositions)
{
    auto t = BankTexts(12);
    std::map<std::string, int> counts;
    // Takes the last word after the final blank, or the whole text if it has no blank; the
    // expected counts add up to 34, every entry of 1733..1766.
    for (int k = 1733; k <= 1766; ++k)
        ++counts[t[k].substr(t[k].rfind(' ') + 1)];
    const std::map<std::string, int> expected = {{"with", 18}, {"of", 5},    {"toward", 3}, {"in", 2},
                                                 {"to", 2},    {"about", 2}, {"for", 1},    {"upon", 1}};
    EXPECT_EQ(counts, expected);
    // The negated run of not letting go stands twice in a row.
    for (int k = 1378; k <= 1389; ++k) {
        EXPECT_EQ(t[k].rfind("Not ", 0), 0u) << k;
        // 1378..1389 must equal 1390..1401 entry for entry, the twelve repeats counted for
        // N-choosing-pn in Groups.
        EXPECT_EQ(t[k + 12], t[k]) << k;
    }
}

// The first thirty attitudes stand at the positions of their negative
// counterparts in bank 11, as loaded; these are the pairs named for them.
TEST(Lcm12, AttitudesFaceTheirCounterpartsInBankEleven)
{
    auto t = BankTexts(12);
    auto eleven = BankTexts(11);
    // Bank 11's header at 769 anchors the offset: 1733 - 963 = 770, the entry right after it.
    EXPECT_EQ(eleven[769], "N-activity-with");
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"Apathy toward", "Curiosity with"}, {"Mistrust of", "Trust of"}, {"Distraction from", "Concentration upon"}};
    for (const auto& [negative, positive] : pairs) {
        int k = 1733;
        // Only the first thirty attitudes, 1733..1762, are searched; the assertion stops the test
        // if the positive text is not among them.
        while (k <= 1762 && t[k] != positive)
            ++k;
        ASSERT_LE(k, 1762) << positive;
        EXPECT_EQ(eleven[k - 963], negative) << "bank 11 entry " << k - 963 << " against bank 12 entry " << k;
    }
}

}  // namespace
}  // namespace kvr::test

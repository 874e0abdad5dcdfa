/*
 * Tests for the text bank of block 3. Bank3 reads the texts once and caches them. Small helpers
 * build the expected values: Opening for opening keys, Lower for continuing phrases, Range and
 * Join for slot lists, and BareSlot to map a direction at 2 to 285 onto its bare form at 287 to
 * 569. The tests check the layout and sample texts, slots that repeat other slots, how often each
 * direction opening occurs, how bare forms derive from directions, clause openings in 722 to 1017,
 * and the negated twins among the lead phrases.
 */
#include "tests/banks/bank_kit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace kvr::test {
namespace {

const std::vector<std::string>& Bank3()
{
    // A function-local static, filled on the first call. Later calls return the same vector.
    static const std::vector<std::string> texts = BankTexts(3);
    return texts;
}

std::string Opening(const std::string& text)
{
    // Treats "Do not" as one opening. Without this, every "Do not ..." direction would be counted
    // under "Do" in DirectionOpenings.
    return text.starts_with("Do not ") ? "Do not" : FirstWord(text);
}

// The text with its first letter lower-cased, as a continuing phrase.
std::string Lower(std::string text)
{
    // Goes through unsigned char because std::tolower needs a value in that range. The text must
    // not be empty.
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

std::vector<int> Range(int first, int last)
{
    // Both ends are included, so Range(76, 81) gives six slots. When first > last the result is
    // empty.
    std::vector<int> r;
    for (int i = first; i <= last; ++i)
        r.push_back(i);
    return r;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    // Keeps the parts in the order given, duplicates included. DirectionOpenings relies on this to
    // build an ascending list.
    std::vector<int> r;
    for (const auto& p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

// The slot of a direction's bare form; direction 62 has none.
int BareSlot(int direction)
{
    // Direction 2 maps to 287, the first text of "Direction-q", and direction 61 maps to 346. From
    // 63 on the offset drops by one, so 63 maps to 347 and 285 maps to 569. The 283 directions
    // other than 62 then fill 287 to 569 exactly.
    return direction < 62 ? direction + 285 : direction + 284;
}

TEST(Lcm3, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 3;
    // As in block 2, each group stores its name at the first slot and its texts from the second
    // slot to the third. The groups tile slots 1 to 1227.
    L.Groups = {{"Direction-s", 1, 2, 285},
                {"Direction-q", 286, 287, 569},
                {"But-given", 570, 571, 720},
                {"Suggesting-meaning", 721, 722, 1031},
                {"Change-focus-of", 1032, 1033, 1168},
                {"Lead-touch", 1169, 1170, 1227}};
    L.MaxWords = 16;
    L.MaxChars = 95;
    L.DistinctTexts = 914;
    // Hyphens stand inside words of longer phrases ("self-knowledge", "Not-focus on ...").
    L.HyphenAllowed = [](const std::string& t) { return t.find(' ') != std::string::npos; };
    // Pairs such as 2/287 and 285/569 hold equal texts because 287 = BareSlot(2) and 569 =
    // BareSlot(285).
    L.Quoted = {
        {2, "Evoke a valuable experience of self-knowledge"},
        {50, "Evoke a positive interpretation"},
        {55, "Prevent implying a judgment"},
        {62, "Lead yourself toward a more significant realization"},
        {63, "Reinforce a positive viewpoint"},
        {161, "Break the rigidity of your expectation"},
        {179, "Break the intransigence of your viewpoint"},
        {193, "Resolve the conflict in your viewpoint"},
        {211, "Experience the meaning of this answer"},
        {236, "Strengthen your belief in your desire"},
        {238, "Use this to strengthen your belief in your desire"},
        {240, "Help yourself to desire what is believable"},
        {285, "Accept that this tells you nothing beyond your understanding"},
        {287, "Evoke a valuable experience of self-knowledge"},
        {346, "Prevent implying a judgment"},
        {347, "Reinforce a positive viewpoint"},
        {351, "Not-focus on your cultural belief"},
        {472, "Examine your belief"},
        {503, "Continue to explore what you not-understand"},
        {504, "Understand the meaning of this"},
        {511, "Not-dismiss what you do not understand in this"},
        {522, "Strengthen your belief in your desire"},
        {524, "Desire what is believable"},
        {529, "Believe what is desirable"},
        {569, "Accept that this tells you nothing beyond your understanding"},
        {571, "Yet this is given"},
        {577, "Yet this is given"},
        {621, "But this is given"},
        {671, "Although this is given"},
        {720, "Although signify this answer"},
        {722, "To evoke a valuable experience of self-knowledge"},
        {770, "If you evoke a positive interpretation"},
        {776, "Only to evoke a positive interpretation"},
        {782, "Meant to lead you toward a more significant realization"},
        {803, "If you remind yourself that this is stimulation and not information"},
        {804, "For stimulation and not information"},
        {1010, "If you accept that this tells you nothing beyond your power to change"},
        {1014, "Although this tells you nothing beyond your power to change"},
        {1017, "Although this tells you nothing beyond your understanding"},
        {1018, "Considering"},
        {1031, "That acknowledged"},
        {1033, "Pursue"},
        {1054, "Lead your thoughts into"},
        {1070, "Converse about"},
        {1100, "Deepen your conversation into"},
        {1101, "Deepen your conversation into"},
        {1128, "Open your mind to"},
        {1133, "Open your heart to"},
        {1168, "Evolve your questioning into"},
        {1170, "Address"},
        {1187, "Not address"},
        {1189, "Not make visible"},
        {1203, "Not point to"},
        {1204, "Suggest that you consider"},
        {1227, "Not suggest that you converse about"},
    };
    CheckBank(L);
}

TEST(Lcm3, RepeatedEntriesHoldTheSameText)
{
    const auto& b = Bank3();
    struct Repeat {
        int first, again, count;
    };
    // Each entry reads first, again, count: slots again to again + count − 1 must equal first
    // onward. For example, {50, 56, 6} makes 56 to 61 copy 50 to 55, so 61 repeats the text of 55.
    // Spans may overlap: with {520, 522, 2}, 522 equals 520 and 523 equals 521.
    const Repeat repeats[] = {
        {50, 56, 6},     {161, 162, 1},   {179, 180, 1},   {193, 194, 1},   {211, 212, 1},   {335, 341, 6},
        {445, 446, 1},   {463, 464, 1},   {477, 478, 1},   {495, 496, 1},   {459, 462, 1},   {520, 522, 2},
        {525, 527, 2},   {530, 533, 3},   {536, 539, 3},   {571, 577, 6},   {621, 627, 6},   {671, 677, 6},
        {1019, 1024, 5}, {1100, 1101, 1}, {1104, 1111, 1}, {1106, 1113, 1}, {1058, 1123, 1}, {1063, 1143, 1},
        {1183, 1185, 2}, {1200, 1202, 2}, {1214, 1215, 1}, {1226, 1227, 1},
    };
    for (const auto& r : repeats)
        for (int k = 0; k < r.count; ++k)
            EXPECT_EQ(b[r.again + k], b[r.first + k]) << "entries " << r.first + k << " and " << r.again + k;
    // 459 is BareSlot(175), the bare form of a "Be willing to" direction, and it matches direction
    // 178's own text.
    EXPECT_EQ(b[459], "Change your viewpoint");
    EXPECT_EQ(b[178], "Change your viewpoint");
}

// The catalogue's openings: the rewritten ones stand at exactly these
// directions, and the most frequent openings have their stated counts.
TEST(Lcm3, DirectionOpenings)
{
    const auto& b = Bank3();
    // The search collects matching directions in ascending order and compares the whole list. Each
    // list must therefore be ascending and complete. The "Do not " pieces add up to 44, the same
    // count listed under frequent. The "Make an effort to understand" key has no trailing space.
    const std::map<std::string, std::vector<int>> rewritten = {
        {"Do not ", Join({{67, 74},
                          Range(76, 81),
                          Range(85, 90),
                          {94, 96, 98},
                          Range(100, 102),
                          {104, 105},
                          {109, 110, 115, 116, 119, 120, 122},
                          Range(158, 160),
                          {164, 184, 185, 190},
                          Range(195, 197),
                          {213, 227, 233, 234, 259}})},
        {"Be willing to ", {175, 176, 177, 181, 182, 188, 189}},
        {"Use this to ", {238, 239, 243, 244, 249, 250, 251, 255, 256, 257}},
        {"Help yourself to ", {240, 245}},
        {"Make an effort to understand", {220, 221, 224}},
    };
    for (const auto& [opening, where] : rewritten) {
        std::vector<int> found;
        for (int d = 2; d <= 285; ++d)
            if (b[d].starts_with(opening))
                found.push_back(d);
        EXPECT_EQ(found, where) << "opening \"" << opening << "\"";
    }
    // 137 starts "Make an effort to" but not "…understand", so it stays out of that list.
    EXPECT_TRUE(b[137].starts_with("Make an effort to search"));

    std::map<std::string, int> counts;
    for (int d = 2; d <= 285; ++d)
        ++counts[Opening(b[d])];
    // A listed opening must match its count exactly. Any other opening must occur fewer than 11
    // times, below the least frequent listed one.
    const std::map<std::string, int> frequent = {{"Do not", 44}, {"Realize", 36}, {"Accept", 34},
                                                 {"Learn", 15},  {"Use", 13},     {"Evoke", 11}};
    for (const auto& [word, n] : counts) {
        if (frequent.count(word)) {
            EXPECT_EQ(n, frequent.at(word)) << word;
        } else {
            EXPECT_LT(n, 11) << word << " is as frequent as the listed openings";
        }
    }
}

// Each direction's bare form: its opening rewritten, or one of the stated
// departures, or the direction itself.
TEST(Lcm3, BareFormsMirrorTheDirections)
{
    const auto& b = Bank3();
    // These directions do not follow the rewrite rules. They are tested first, so a departure
    // never falls through to the rules below.
    const std::map<int, std::string> departures = {
        {18, "Become aware of your own knowledge"},
        {28, "Learn the knowledge of self-creation"},
        {83, "Remember that this is stimulation and not information"},
        {138, "Accept the possibility that this answer can change"},
        {139, "Change the answer once you recognize its hidden meaning"},
        {154, "Accept that your viewpoint can change over time"},
        {219, "Continue to explore what you not-understand"},
        {222, "Care about your life by making the effort to understand"},
    };
    EXPECT_EQ(b[18], "Remind yourself of your own self-knowledge");
    EXPECT_EQ(b[28], "Encourage yourself to learn the knowledge of self-creation");
    EXPECT_EQ(b[83], "Remind yourself that this is stimulation and not information");
    EXPECT_EQ(b[138], "Allow the possibility that this answer can change");
    EXPECT_EQ(b[139], "Change this answer once you recognize its hidden meaning");
    EXPECT_EQ(b[154], "Allow your viewpoint to change over time");
    EXPECT_EQ(b[219], "Continue to explore what you do not understand");
    EXPECT_EQ(b[222], "Care about yourself by making the effort to understand");

    // 283 directions are checked (2 to 285 without 62). Eight are departures and 66 are rewritten
    // (44 + 7 + 10 + 2 + 3), which leaves the 209 expected unchanged.
    int unchanged = 0;
    for (int d = 2; d <= 285; ++d) {
        if (d == 62)
            continue;
        const std::string& dir = b[d];
        const std::string& bare = b[BareSlot(d)];
        SCOPED_TRACE("direction " + std::to_string(d) + ": " + dir);
        if (departures.count(d)) {
            EXPECT_EQ(bare, departures.at(d));
        } else if (dir.starts_with("Do not ")) {
            // substr(7) drops "Do not ", so "Do not X" becomes "Not-X".
            EXPECT_EQ(bare, "Not-" + dir.substr(7));
        } else if (dir.starts_with("Make an effort to understand")) {
            // "Make an effort to understand" is 28 characters long, so the rest keeps its leading
            // space.
            EXPECT_EQ(bare, "Understand" + dir.substr(28));
        } else if (dir.starts_with("Be willing to ") || dir.starts_with("Use this to ") ||
                   dir.starts_with("Help yourself to ")) {
            // For example, "Use this to strengthen your belief in your desire" at 238 gives
            // "Strengthen your belief in your desire", the text quoted at 522 = BareSlot(238).
            std::string rest = dir.substr(dir.find(" to ") + 4);
            EXPECT_EQ(bare, static_cast<char>(std::toupper(rest[0])) + rest.substr(1));
        } else {
            EXPECT_EQ(bare, dir);
            ++unchanged;
        }
    }
    EXPECT_EQ(unchanged, 209);
    // Each "Use this to" direction restates a plain one two or three places earlier.
    for (auto [d, plain] : std::map<int, int>{{238, 236},
                                              {239, 237},
                                              {243, 241},
                                              {244, 242},
                                              {249, 246},
                                              {250, 247},
                                              {251, 248},
                                              {255, 252},
                                              {256, 253},
                                              {257, 254}})
        EXPECT_EQ(b[d], "Use this to " + Lower(b[plain])) << d;
}

TEST(Lcm3, SentenceLengthsAndClauseOpenings)
{
    const auto& b = Bank3();
    CheckSentenceSpans(b, {{2, 285, 3, 15, 8.0}, {722, 1017, 4, 16, 9.0}});

    const std::map<std::string, int> expected = {
        {"If", 95},         {"Meant", 47},     {"For", 39},  {"Not", 29},       {"Although", 27},
        {"To", 23},         {"Only", 19},      {"While", 5}, {"Reflecting", 5}, {"Presented", 2},
        {"Interpreted", 1}, {"Considered", 1}, {"Even", 1},  {"Qualified", 1},  {"Accepted", 1},
    };
    // The counts add up to 296, the number of slots from 722 to 1017.
    EXPECT_EQ(FirstWordCounts(b, 722, 1017), expected);
}

TEST(Lcm3, LeadPhrasesAndTheirTwins)
{
    const auto& b = Bank3();
    // Slots 1170 to 1186 are followed by their 17 negated twins at 1187 to 1203. For example,
    // "Address" at 1170 pairs with "Not address" at 1187.
    for (int i = 1170; i <= 1186; ++i)
        EXPECT_EQ(b[i + 17], "Not " + Lower(b[i])) << i;
    // The 12 "Suggest that you" phrases at 1204 to 1215 have their negated twins at 1216 to 1227,
    // so 1227 is the twin of 1215.
    for (int i = 1204; i <= 1215; ++i) {
        EXPECT_TRUE(b[i].starts_with("Suggest that you ")) << i;
        EXPECT_EQ(b[i + 12], "Not " + Lower(b[i])) << i;
    }
    // The second "Expand" run borrows "Deepen" at two places.
    for (int i = 1107; i <= 1120; ++i)
        EXPECT_EQ(FirstWord(b[i]), (i == 1111 || i == 1113) ? "Deepen" : "Expand") << i;
    EXPECT_EQ(b[1111], "Deepen your exploration into");
    EXPECT_EQ(b[1113], "Deepen your investigation into");
    // Covers the texts of "Change-focus-of" from 1033 to 1168.
    for (int i = 1033; i <= 1168; ++i)
        EXPECT_LE(WordCount(b[i]), 4) << i;
}

}  // namespace
}  // namespace kvr::test

// Phrase bank 1: layout, form and distinct total through the shared kit,
// then the runs and mirrored groups that the bank must keep exactly.
#include "banks/banks.h"
#include "tests/banks/bank_kit.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace kvr::test {
namespace {

// Splits on any run of whitespace, so leading, trailing and repeated spaces disappear, and Join
// rebuilds single-spaced text.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    std::string w;
    while (in >> w)
        out.push_back(w);
    return out;
}

// Joins words from index from onward with single spaces; a from at or past the end yields an empty
// string.
std::string Join(const std::vector<std::string>& words, std::size_t from = 0)
{
    std::string out;
    for (std::size_t k = from; k < words.size(); ++k)
        out += (out.empty() ? "" : " ") + words[k];
    return out;
}

// Whole words only: "know" and "not" are not the word "no".
std::string SwapYesNo(const std::string& text)
{
    // Only exact lower-case words are swapped, so "Yes" or "no," with a comma stay unchanged. "Do
    // you expect a yes answer" becomes "Do you expect a no answer".
    auto w = Words(text);
    for (auto& x : w)
        x = x == "yes" ? "no" : x == "no" ? "yes" : x;
    return Join(w);
}

// Replaces each whole word "no"; the replacement may itself contain spaces, as "the opposite of
// yes" does.
std::string ReplaceNo(const std::string& text, const std::string& by)
{
    auto w = Words(text);
    for (auto& x : w)
        if (x == "no")
            x = by;
    return Join(w);
}

int CountWord(const std::string& text, const std::string& word)
{
    int n = 0;
    for (const auto& w : Words(text))
        n += w == word;
    return n;
}

// Shifts a leading capital A to Z to lower case by offset, so "Your" becomes "your". The string
// must not be empty.
std::string Lower(std::string w)
{
    w[0] = static_cast<char>(w[0] - 'A' + 'a');
    return w;
}

// The question form of a statement lead: "It is as" -> "Is it as",
// "Your answer is what" -> "Is your answer what",
// "The response validates what" -> "Does the response validate what".
std::string QuestionOf(const std::string& statement)
{
    // Needs at least three words. A second word "is" marks an "It is" lead, and a third word "is"
    // marks a two-word subject. Otherwise the third word is a verb and only its last letter is
    // dropped, so "illuminates" gives "illuminate".
    auto w = Words(statement);
    if (w[1] == "is")
        return "Is it " + Join(w, 2);
    if (w[2] == "is")
        return "Is " + Lower(w[0]) + " " + w[1] + " " + Join(w, 3);
    std::string verb = w[2].substr(0, w[2].size() - 1);
    return "Does " + Lower(w[0]) + " " + w[1] + " " + verb + " " + Join(w, 3);
}

// Each group gives a name and three indexes, e.g. 53, 54 and 154 for Expect-yes: 53 holds "
// Expect-yes" in the reload test and 54 holds the group's first quoted text.
BankLayout Lcm1Layout()
{
    BankLayout L;
    L.Block = 1;
    // Entry 1 stays empty, as the reload test expects, and content starts at 2.
    L.FirstFilled = 2;
    L.Groups = {
        {"", 0, 2, 52},
        {"Expect-yes", 53, 54, 154},
        {"Expect-no", 155, 156, 256},
        {"Consider-no", 257, 258, 477},
        {"Will-you", 478, 479, 531},
        {"Imagine-best-answer", 532, 533, 795},
        {"Temporally", 796, 797, 1140},
        {"Cond-lead", 1141, 1142, 1147},
        {"Cond-lag", 1148, 1149, 1154},
        {"It-is-what", 1155, 1156, 1229},
        {"Is-it-what", 1230, 1231, 1304},
        {"You-believe", 1305, 1306, 1424},
        {"Your-belief", 1425, 1426, 1481},
        {"If-you-associate", 1482, 1483, 1602},
    };
    L.DistinctTexts = 1049;
    L.Quoted = {
        {2, "Yes"},
        {54, "Do you expect a yes answer"},
        {156, "Do you expect a no answer"},
        {258, "Accept the answer as no"},
        {279, "Explore the possibilities as if the answer were no"},
        {797, "Currently"},
        {1142, "Although"},
        {1143, "Although"},
        {1144, "Even though"},
        {1145, "Because"},
        {1146, "Because"},
        {1147, "Only because"},
        {1149, "Although"},
        {1150, "But"},
        {1151, "However"},
        {1152, "Because"},
        {1153, "Because"},
        {1154, "Only because"},
        {1156, "It is as"},
        {1231, "Is it as"},
    };
    // Every hyphenated word must be "not-yes" or "not-positive"; a text without hyphens passes.
    L.HyphenAllowed = [](const std::string& text) {
        for (const auto& w : Words(text))
            if (w.find('-') != std::string::npos && w != "not-yes" && w != "not-positive")
                return false;
        return true;
    };
    return L;
}

TEST(Lcm1, LayoutFormAndDistinctTotal)
{
    CheckBank(Lcm1Layout());
}

TEST(Lcm1, QuotedSamplesStandInTheirRanges)
{
    const auto t = BankTexts(1);
    // clang-format off
    CheckSamplesInRanges(t, {
        {"Perhaps not", 2, 28},
        {"The answer could be both yes and no", 29, 32},
        {"A yes answer would create an undesirable bias", 33, 52},
        {"Do you hope for a yes answer", 54, 154},
        {"Would a yes answer strengthen or weaken your belief", 54, 154},
        {"What future would you imagine if the answer is yes", 54, 154},
        {"Will you refuse no for an answer", 156, 256},
        {"Act as if the answer means no", 258, 279},
        {"Interpret the answer to be not-yes", 346, 367},
        {"Choose whichever answer is less likely", 445, 477},
        {"Could you", 479, 502},
        {"Might you", 479, 502},
        {"Are you willing to", 503, 516},
        {"Are you permitting yourself to", 503, 516},
        {"Can you choose to", 517, 531},
        {"Should you make an effort to", 517, 531},
        {"Imagine your deepest desire", 533, 720},
        {"Trust your most believable thought", 533, 720},
        {"So that you recognize what", 758, 793},
        {"For the time being", 797, 804},
        {"While your lesson is valued", 941, 1050},
        {"Until this message no longer evokes a fantasy", 1051, 1090},
        {"It is just as", 1156, 1191},
        {"Your response is what", 1192, 1215},
        {"The answer illuminates what", 1216, 1222},
        {"The response validates what", 1223, 1229},
        {"Is it just what", 1231, 1266},
        {"Is your answer as", 1267, 1290},
        {"Does the response reveal what", 1298, 1304},
        {"Does the response validate what", 1298, 1304},
        {"You unconsciously choose to believe", 1306, 1424},
        {"Your inner self already knows", 1306, 1424},
        {"Your dreams reveal", 1306, 1424},
        {"Your hidden belief", 1426, 1481},
        {"Your conviction", 1426, 1481},
        {"Your philosophy", 1426, 1481},
        {"If it makes visible", 1483, 1518},
        {"If it hints at", 1483, 1518},
        {"If it is related to", 1519, 1536},
        {"If you connect it with", 1537, 1554},
        {"If you interrelate it with", 1537, 1554},
        {"If you learn its implication with", 1555, 1578},
        {"If you learn how it may be associated with", 1579, 1602},
        {"If you discover why it may bias your involvement with", 1579, 1602},
    });
    // clang-format on
}

TEST(Lcm1, RepeatedAnswersAndFramesStandWhereTheyBelong)
{
    const auto t = BankTexts(1);
    struct Repeat {
        const char* text;
        int count, first, last;
    };
    // Each text must occur exactly count times, every occurrence within first to last. The scan
    // covers the whole bank, index 0 included.
    const Repeat repeats[] = {
        {"Maybe", 11, 2, 28},
        {"Currently", 36, 797, 940},
    };
    for (const auto& r : repeats) {
        int n = 0;
        for (int i = 0; i < static_cast<int>(t.size()); ++i) {
            if (t[i] != r.text)
                continue;
            ++n;
            EXPECT_TRUE(i >= r.first && i <= r.last) << r.text << " at " << i;
        }
        EXPECT_EQ(n, r.count) << r.text;
    }
}

TEST(Lcm1, ExpectNoAsksTheYesQuestionsWithYesAndNoExchanged)
{
    const auto t = BankTexts(1);
    // Both groups hold 101 entries, so 54 + k pairs with 156 + k. Each yes entry names yes at
    // least once, and its partner is the same text with yes and no exchanged.
    for (int k = 0; k < 101; ++k) {
        const std::string& yes = t[54 + k];
        EXPECT_GE(CountWord(yes, "yes"), 1) << "entry " << 54 + k << " does not name yes: " << yes;
        EXPECT_EQ(t[156 + k], SwapYesNo(yes)) << "entry " << 156 + k;
    }
}

// The exchange reads well only where yes and no stand as answers: "no one"
// or "no longer" in a yes question would come out as "yes one". Each group
// names the other answer only where it sets the two side by side.
TEST(Lcm1, ExpectGroupsNameYesAndNoOnlyAsAnswers)
{
    const auto t = BankTexts(1);
    const std::set<std::string> idiomTails = {"one", "longer", "matter", "doubt", "more", "less", "way", "sooner"};
    for (int i = 54; i <= 256; ++i) {
        // Entry 155 is the Expect-no header, so it sits between the two groups the loop covers.
        if (i == 155)
            continue;
        const auto w = Words(t[i]);
        for (std::size_t k = 0; k + 1 < w.size(); ++k)
            if (w[k] == "yes" || w[k] == "no") {
                EXPECT_FALSE(idiomTails.count(w[k + 1])) << "entry " << i << ": " << t[i];
            }
        // A yes entry may name no only in " than no", and a no entry may name yes only in " than
        // yes".
        const std::string other = i < 155 ? "no" : "yes";
        if (CountWord(t[i], other) > 0) {
            EXPECT_NE(t[i].find(" than " + other), std::string::npos) << "entry " << i << ": " << t[i];
        }
    }
}

// A "You-believe" lead is followed directly by a clause, so it cannot end in
// a verb that needs "whether", "if" or "that" first, or in an object.
TEST(Lcm1, BeliefLeadsTakeAClauseDirectly)
{
    const auto t = BankTexts(1);
    const std::set<std::string> badEnds = {"wonder", "wondering", "granted", "ask", "asking", "it", "doubt"};
    for (int i = 1306; i <= 1424; ++i) {
        const auto w = Words(t[i]);
        // w.back() needs a non-empty entry; each entry in 1306 to 1424 is assumed to hold at least
        // one word.
        EXPECT_FALSE(badEnds.count(w.back())) << "entry " << i << ": " << t[i];
    }
}

TEST(Lcm1, ConsiderNoRunsRepeatExactly)
{
    const auto t = BankTexts(1);
    EXPECT_EQ(t[258], "Accept the answer as no");
    EXPECT_EQ(t[279], "Explore the possibilities as if the answer were no");
    // The 22 entries from 258 form the base run. It repeats unchanged at 280, 302 and 324, then at
    // 346 and 368 with no replaced by not-yes, and at 390 with "the opposite of yes", filling 258
    // to 411.
    for (int k = 0; k < 22; ++k) {
        const std::string& base = t[258 + k];
        SCOPED_TRACE(base);
        // Exactly one "no" per base entry, so each replacement changes a single word.
        EXPECT_EQ(CountWord(base, "no"), 1);
        for (int run = 1; run < 4; ++run)
            EXPECT_EQ(t[258 + 22 * run + k], base);
        EXPECT_EQ(t[346 + k], ReplaceNo(base, "not-yes"));
        EXPECT_EQ(t[368 + k], ReplaceNo(base, "not-yes"));
        EXPECT_EQ(t[390 + k], ReplaceNo(base, "the opposite of yes"));
    }
    for (int k = 0; k < 33; ++k) {
        const std::string& accept = t[412 + k];
        // ASSERT ends the test on an entry without the prefix, before substr relies on it.
        ASSERT_EQ(accept.rfind("Accept ", 0), 0u) << accept;
        // substr(6) drops the six letters of "Accept" and keeps the space after them, so "Accept
        // the answer as no" would become "Choose the answer as no".
        EXPECT_EQ(t[445 + k], "Choose" + accept.substr(6));
    }
}

TEST(Lcm1, ShortTimeFramesStandEighteenTimes)
{
    const auto t = BankTexts(1);
    const char* frames[] = {"Currently",      "Currently",          "For now",        "Right now", "In this moment",
                            "At this moment", "For the time being", "For the present"};
    // 797 to 940 is 144 entries, eighteen passes of the eight frames. "Currently" fills two slots
    // in each pass, giving the 36 expected in the repeat test.
    for (int i = 797; i <= 940; ++i)
        EXPECT_EQ(t[i], frames[(i - 797) % 8]) << "entry " << i;
    // The next run begins at 941, so the cycle ends exactly at 940.
    EXPECT_NE(t[941], "Currently");
}

TEST(Lcm1, ComparisonAndReasonLeadsCloseTheImagineGroup)
{
    const auto t = BankTexts(1);
    for (int i = 721; i <= 757; ++i)
        EXPECT_TRUE(t[i] == "As" || t[i] == "Just as") << "entry " << i << ": " << t[i];
    for (int i = 758; i <= 793; ++i) {
        auto w = Words(t[i]);
        EXPECT_EQ(w.back(), "what") << "entry " << i << ": " << t[i];
    }
    EXPECT_EQ(t[794], "Because");
    EXPECT_EQ(t[795], "Because");
}

TEST(Lcm1, ItIsWhatLeadsFollowTheirRuns)
{
    const auto t = BankTexts(1);
    const std::vector<std::string> six = {"as", "as", "just as", "what", "what", "just what"};
    // Six runs of the six forms fill 1156 to 1191, and six forms for each of four subjects fill
    // 1192 to 1215, so i must reach 1216.
    int i = 1156;
    for (int run = 0; run < 6; ++run)
        for (const auto& f : six)
            EXPECT_EQ(t[i++], "It is " + f);
    for (const char* subject : {"The answer", "Your answer", "The response", "Your response"})
        for (const auto& f : six)
            EXPECT_EQ(t[i++], std::string(subject) + " is " + f);
    ASSERT_EQ(i, 1216);
    // Entries 1216 to 1222 are four-word "The answer ...s what" leads, and entry 1223 + k uses the
    // same verb after "The response".
    for (int k = 0; k < 7; ++k) {
        auto onAnswer = Words(t[1216 + k]);
        ASSERT_EQ(onAnswer.size(), 4u) << t[1216 + k];
        EXPECT_EQ(Join({onAnswer[0], onAnswer[1]}), "The answer");
        EXPECT_EQ(onAnswer.back(), "what");
        EXPECT_EQ(t[1223 + k], "The response " + onAnswer[2] + " what");
        EXPECT_EQ(onAnswer[2].back(), 's') << t[1216 + k];
    }
}

TEST(Lcm1, IsItWhatHoldsTheQuestionFormOfEachLeadInOrder)
{
    const auto t = BankTexts(1);
    // The 74 questions at 1231 to 1304 follow the 74 leads at 1156 to 1229 in order; "It is as" at
    // 1156 gives "Is it as" at 1231.
    for (int k = 0; k < 74; ++k)
        EXPECT_EQ(t[1231 + k], QuestionOf(t[1156 + k])) << "entry " << 1231 + k;
}

TEST(Lcm1, AssociationLeadsOpenWithTheirSubject)
{
    const auto t = BankTexts(1);
    for (int i = 1483; i <= 1602; ++i) {
        // Entries up to 1536 open with "If it ", and the rest up to 1602 with "If you ".
        const char* lead = i <= 1536 ? "If it " : "If you ";
        EXPECT_EQ(t[i].rfind(lead, 0), 0u) << "entry " << i << ": " << t[i];
    }
}

TEST(Lcm1, ReloadReplacesEarlierContent)
{
    // Works on the shared Banks object. After a first load, entries are overwritten, one is
    // appended and LcmCount is set to 9. A second load must restore the exact content and size and
    // set LcmCount back to 1.
    LoadLcm1(Banks);
    const auto first = Banks.Lcm1;
    Banks.Lcm1[1] = " stale";
    Banks.Lcm1[700] = " stale";
    Banks.Lcm1.push_back(" extra");
    Banks.LcmCount = 9;
    LoadLcm1(Banks);
    EXPECT_EQ(Banks.LcmCount, 1);
    EXPECT_EQ(Banks.Lcm1, first);
    // As stored, entries 0 and 1 are empty strings and filled entries keep a leading space, as 53
    // and 1602 show.
    EXPECT_TRUE(Banks.Lcm1[0].empty());
    EXPECT_TRUE(Banks.Lcm1[1].empty());
    EXPECT_EQ(Banks.Lcm1[53], " Expect-yes");
    EXPECT_EQ(Banks.Lcm1[1602], " If you discover why it may bias your involvement with");
}

}  // namespace
}  // namespace kvr::test

/*
 * Checks the Lcm8 phrase bank, whose texts BankTexts(8) gives at indexes 1 to 1169: first its
 * layout through CheckBank, then patterns among its entries. Nine single-token labels split it
 * into three redirection groups of 248 entries, plus request and response groups of 96, 64 and 48.
 * Within a redirection group the tests read 64 objects in runs of 16, then eight runs of ten
 * leads, then four runs of 26 verdicts. Replaced and Objects build the texts that the mirror and
 * sharing tests compare.
 */
#include "tests/banks/bank_kit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {
namespace {

// The tests take each group as the entries between one label and the next. So 1 and 250 enclose
// 2–249 (248 entries), 748 and 845 enclose 96 entries, and the last group runs from 1122 to 1169.
const std::vector<std::pair<int, std::string>> Labels = {
    {1, "No-request-q"},       {250, "No-request-s"},      {499, "No-request-p"},
    {748, "The-request-val"},  {845, "The-request-spc"},   {910, "The-request-mot"},
    {959, "The-response-val"}, {1056, "The-response-spc"}, {1121, "The-response-mot"},
};

// Replaces every occurrence of `from` in `text` by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Searching resumes just past the inserted text, so text brought in by `to` is never matched
    // again, even when it contains `from`.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(Lcm8, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 8;
    L.Groups = LabelledGroups(Labels, 1169);
    L.MaxChars = 71;
    L.DistinctTexts = 974;
    // Hyphens only inside the few compound words the phrases use.
    L.HyphenAllowed = [](const std::string& t) {
        static const std::set<std::string> compounds = {"self-query",        "self-deceptive", "object-oriented",
                                                        "outwardly-focused", "self-knowledge", "what-is"};
        std::size_t from = 0;
        while (from < t.size()) {
            std::size_t end = t.find(' ', from);
            if (end == std::string::npos)
                end = t.size();
            std::string word = t.substr(from, end - from);
            if (word.find('-') != std::string::npos && !compounds.count(word))
                return false;
            from = end + 1;
        }
        return true;
    };
    L.Quoted = {
        {2, "Recognize your motivation behind that question"},
        {10, "Recognize what is most relevant"},
        {65, "Uncover what is most timely"},
        {66, "Ask about another more relevant question"},
        {73, "There is another more relevant question"},
        {145, "There is another more timely question"},
        {146, "The subject of that question can lead you to a more relevant issue"},
        {159, "The subject of that question is not your highest priority"},
        {172, "That particular subject can lead you to a more relevant issue"},
        {192, "That particular subject is self-deceptive"},
        {249, "That particular question cannot create a satisfying response"},
        {259, "Recognize what is most relevant"},
        {315, "Reflect upon another more relevant subject"},
        {408, "The subject of that statement is self-deceptive"},
        {421, "That particular subject can lead you to a more relevant issue"},
        {434, "That particular subject is self-deceptive"},
        {508, "Recognize what is most relevant"},
        {564, "Ask about another more relevant subject"},
        {652, "The subject of that self-query is too specific"},
        {668, "The subject of that self-query cannot evoke enlightening self-knowledge"},
        {670, "That particular subject can lead you to a more relevant issue"},
        {690, "That particular subject is self-deceptive"},
        {747, "That particular self-query cannot evoke satisfying self-knowledge"},
        {749, "To accept your belief"},
        {844, "To recognize what you can choose to believe is real"},
        {862, "To stimulate an experience of your belief"},
        {918, "To motivate an acceptance of what-is"},
        {960, "Your exploration of your belief"},
        {1120, "An imagined creation from what you can choose to believe is real"},
        {1122, "A motivation to create a change"},
        {1169, "An impetus to create a new choice to believe"},
    };
    CheckBank(L);
}

TEST(Lcm8, LoadingTwiceGivesTheSameBank)
{
    CheckReloadGivesTheSameBank(8);
}

TEST(Lcm8, OnlyTheLabelsAreSingleTokens)
{
    auto t = BankTexts(8);
    std::vector<int> single;
    // Labels is in ascending order, so the scan must find exactly those indexes; any other entry
    // without a space, or a label with one, fails.
    for (int i = 1; i <= 1169; ++i)
        if (t[i].find(' ') == std::string::npos)
            single.push_back(i);
    std::vector<int> labels;
    for (const auto& [i, label] : Labels)
        labels.push_back(i);
    EXPECT_EQ(single, labels);
}

TEST(Lcm8, LongestEntryIsSixSixtyEight)
{
    // Entry 668, "The subject of that self-query cannot evoke enlightening self-knowledge", is
    // exactly 71 characters long, the layout's MaxChars.
    CheckOnlyLongest(BankTexts(8), 668, 71);
}

// "There is another more ..." stands three times in a row for each degree.
TEST(Lcm8, ThereIsPhrasesComeInThrees)
{
    auto t = BankTexts(8);
    for (int label : {1, 250, 499}) {
        for (int a = 0; a < 8; ++a) {
            // A degree's leads start at label + 65 in runs of ten, so + 8 lands on the eighth
            // entry of run a. For label 1 and a = 0 this gives 1 + 64 + 0 + 8 = 73, quoted as
            // "There is another more relevant question"; a = 1 gives 83.
            int first = label + 64 + 10 * a + 8;
            SCOPED_TRACE("entry " + std::to_string(first));
            EXPECT_EQ(t[first].rfind("There is another more ", 0), 0u);
            EXPECT_EQ(t[first + 1], t[first]);
            EXPECT_EQ(t[first + 2], t[first]);
            // The differing entry just before shows that the three repeats start exactly at the
            // eighth entry of the run.
            EXPECT_NE(t[first - 1], t[first]);
        }
    }
    EXPECT_EQ(t[83], "There is another more valuable question");
}

// The self-query group is the question group with its noun changed, except
// for its own verdicts 9, 10, 11, 17, 18 and 23 to 26; the statement group
// differs from the question group in its own objects, leads 1, 3, 4, 5 and
// verdicts 14, 15, 17, 18 and 21.
TEST(Lcm8, RedirectionGroupsMirrorTheQuestionGroup)
{
    auto t = BankTexts(8);
    struct Case {
        int label;
        std::string run1Noun, run2Noun, run3Noun;
        std::set<int> ownObjects, ownLeads, ownVerdicts;
    };
    const Case cases[] = {
        {499, "self-query", "subject", "self-query", {}, {}, {9, 10, 11, 17, 18, 23, 24, 25, 26}},
        // The statement group's objects are its own as written, not the question's with a new noun.
        {250, "question", "subject", "statement", {1, 2, 3, 4, 5, 6, 7, 8}, {1, 3, 4, 5}, {14, 15, 17, 18, 21}},
    };
    for (const auto& c : cases) {
        for (int j = 0; j < 248; ++j) {
            const std::string& q = t[2 + j];
            const std::string& other = t[c.label + 1 + j];
            bool own;
            std::string expected;
            // Each j pairs question entry 2 + j with entry label + 1 + j. For example, j = 8 is
            // object 9; entry 10, "Recognize what is most relevant", holds no "question", so 259
            // and 508 must repeat it, as quoted.
            if (j < 64) {
                own = c.ownObjects.count(j % 16 + 1) > 0;
                expected = Replaced(q, "question", c.run1Noun);
            } else if (j < 144) {
                own = c.ownLeads.count((j - 64) % 10 + 1) > 0;
                expected = Replaced(q, "question", c.run2Noun);
            } else {
                // For example, j = 157 is verdict 14, which the statement group owns, so entry
                // 408, "The subject of that statement is self-deceptive", must differ from entry
                // 159 with "question" replaced.
                own = c.ownVerdicts.count((j - 144) % 26 + 1) > 0;
                expected = Replaced(q, "question", c.run3Noun);
            }
            SCOPED_TRACE("entry " + std::to_string(c.label + 1 + j));
            if (own)
                EXPECT_NE(other, expected);
            else
                EXPECT_EQ(other, expected);
        }
    }
}

TEST(Lcm8, HundredTextsRecurAcrossRedirectionGroups)
{
    auto t = BankTexts(8);
    std::map<std::string, std::set<int>> groupsOf;
    // The groups are 2–249, 251–498 and 500–747. A text counts once however many entries hold it,
    // and it recurs when two or three groups hold it.
    for (int g = 0; g < 3; ++g)
        for (int i = 2 + 249 * g; i <= 249 + 249 * g; ++i)
            groupsOf[t[i]].insert(g);
    int recurring = 0;
    for (const auto& [text, groups] : groupsOf)
        recurring += groups.size() > 1;
    EXPECT_EQ(recurring, 100);
}

// The object of each phrase: what follows the lead that all sixteen phrases
// of its run share.
std::vector<std::string> Objects(const std::vector<std::string>& t, int first, int count)
{
    std::vector<std::string> out;
    for (int run = first; run < first + count; run += 16) {
        std::string lead = t[run];
        for (int i = run; i < run + 16; ++i) {
            std::size_t n = 0;
            while (n < lead.size() && n < t[i].size() && lead[n] == t[i][n])
                ++n;
            lead.resize(n);
        }
        // Cutting back to just past the last space keeps the lead to whole words. Entry 918, "To
        // motivate an acceptance of what-is", is expected to give the lead "To motivate " and the
        // object checked below. A prefix without a space gives npos + 1, which wraps to 0, so the
        // whole text becomes the object.
        lead.resize(lead.rfind(' ') + 1);
        for (int i = run; i < run + 16; ++i)
            out.push_back(t[i].substr(lead.size()));
    }
    return out;
}

// A request group and the response group of the same ending have the same
// objects, in the same order, under the same number of leads.
TEST(Lcm8, RequestAndResponseGroupsShareTheirObjects)
{
    auto t = BankTexts(8);
    struct Case {
        int request, response, count;
    };
    // Each group starts one past its label (748, 845 and 910 for requests; 959, 1056 and 1121 for
    // responses). The counts cover six, four and three runs of 16, so Objects stays inside each
    // group.
    for (auto [request, response, count] : {Case{749, 960, 96}, Case{846, 1057, 64}, Case{911, 1122, 48}}) {
        auto rq = Objects(t, request, count);
        EXPECT_EQ(rq, Objects(t, response, count)) << "groups at " << request - 1 << " and " << response - 1;
        // Every later run must repeat the first run's sixteen objects in order; for example,
        // rq[16], from entry 765, must equal rq[0] from entry 749.
        for (int j = 16; j < count; ++j)
            EXPECT_EQ(rq[j], rq[j % 16]) << "entry " << request + j;
    }
    EXPECT_EQ(Objects(t, 749, 16)[15], "what you can choose to believe is real");
    EXPECT_EQ(Objects(t, 911, 16)[7], "an acceptance of what-is");
}

}  // namespace
}  // namespace kvr::test

/*
 * Checks the Lcm9 phrase bank, whose texts BankTexts(9) gives at indexes 1 to 881. It covers the
 * layout through CheckBank, the single-token labels and the exact places of repeated texts. It
 * also checks the statement group as a word-for-word rewording of the question group and the
 * quotas of the sentences between the No-conversation and No-response-q labels. Words splits a
 * text on whitespace and serves the hyphen rule, the label test and the mirror test.
 */
#include "banks/banks.h"
#include "tests/banks/bank_kit.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {
namespace {

// With the next label closing each group, the tests read the question group as 156–339 and the
// statement group as 341–524, 184 entries each. The no-conversation sentences are read as 51–154.
const std::vector<std::pair<int, std::string>> Labels = {
    {1, "The-request-sup"}, {50, "No-conversation"}, {155, "No-response-q"},
    {340, "No-response-s"}, {525, "Consider-yes"},   {746, "Can-change"},
};

// Reading with >> skips runs of whitespace, so no word is ever empty and an all-blank text gives
// none.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

TEST(Lcm9, LayoutFormAndQuotedEntries)
{
    BankLayout L;
    L.Block = 9;
    L.Groups = LabelledGroups(Labels, 881);
    L.MaxWords = 18;
    L.MaxChars = 100;
    L.DistinctTexts = 626;
    // Hyphens only inside the compounds the phrases use, never as a lone token.
    L.HyphenAllowed = [](const std::string& t) {
        static const std::set<std::string> compounds = {"self-knowledge", "self-separate", "not-no",
                                                        "not-negative",   "not-answered",  "not-addressed"};
        auto words = Words(t);
        if (words.size() < 2)
            return false;
        for (const auto& w : words)
            if (w.find('-') != std::string::npos && !compounds.count(w))
                return false;
        return true;
    };
    L.Quoted = {
        {2, "To suppose ideas from your own self-knowledge"},
        {8, "To suppose possible answers from your own self-knowledge"},
        {14, "To suppose ideas from your natural wisdom"},
        {49, "To accept possible answers from your inner self"},
        {51, "You are not focusing upon your conversation as an experience of self-knowledge"},
        {52, "The conversation cannot continue when you see it as a self-separate source of information"},
        {154, "You must never use the conversation to make a decision for you"},
        {156, "The answer cannot be given"},
        {161, "The answer to that question cannot be made explicit"},
        {352, "The response to that particular statement must be withheld"},
        {180, "An answer cannot reveal what you must discover"},
        {227, "An answer to that particular question cannot evoke your personal truth"},
        {365, "A response cannot reveal what you must discover"},
        {233, "That particular question is best not-answered"},
        {415, "That statement is best not-addressed"},
        {252, "You must create the answer to that question yourself"},
        {259, "You must create your own answer to that question"},
        {293, "You have already created the answer to that particular question within yourself"},
        {437, "You must create a response to that statement yourself"},
        {294, "An answer to that particular question might create an undesirable influence"},
        {317, "An explicit answer to that particular question might create an undesirable influence"},
        {479, "A response to that particular statement might create an undesirable influence"},
        {524, "An explicit response to that particular statement might become a judgment"},
        {706, "Accept the answer you expect"},
        {739, "Choose the answer you expect"},
        {881, "Might evolve very rapidly"},
    };
    CheckBank(L);
}

TEST(Lcm9, OnlyTheLabelsAreSingleTokens)
{
    auto t = BankTexts(9);
    std::vector<int> single;
    // The two-word test also catches an empty or all-blank entry, which would then break the match
    // with the label indexes.
    for (int i = 1; i <= 881; ++i)
        if (Words(t[i]).size() < 2)
            single.push_back(i);
    std::vector<int> labels;
    for (const auto& [i, label] : Labels)
        labels.push_back(i);
    EXPECT_EQ(single, labels);
}

TEST(Lcm9, RepeatedTextsStandAtEachOfTheirIndexes)
{
    auto t = BankTexts(9);
    // Each text is searched across the whole bank, so the lists give every place it stands, in
    // ascending order. The "Accept the answer as ..." cases step by 22 from 526: "yes" four times
    // (526 to 592), "not-no" twice (614, 636), and "the opposite of no" once at 658.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"The answer must be withheld", {158, 159, 170, 171}},
        {"The response must be withheld", {343, 344, 355, 356}},
        {"An answer cannot reveal what you must learn", {181, 182}},
        {"A response cannot reveal what you must learn", {366, 367}},
        {"That question cannot be answered", {228, 234, 240, 246}},
        {"That statement cannot be addressed", {413, 419, 425, 431}},
        {"Accept the answer as yes", {526, 548, 570, 592}},
        {"Accept the answer as not-no", {614, 636}},
        {"Accept the answer as the opposite of no", {658}},
        {"Could change", {747, 750, 753, 756, 759, 762, 765, 792, 795, 798, 801, 804, 807, 810}},
    };
    for (const auto& [text, at] : cases) {
        std::vector<int> found;
        for (int i = 1; i <= 881; ++i)
            if (t[i] == text)
                found.push_back(i);
        EXPECT_EQ(found, at) << text;
    }
    // Entries 684–687 repeat the entries four places before them, and so do 717–720.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(t[684 + k], t[680 + k]);
        EXPECT_EQ(t[717 + k], t[713 + k]);
    }
}

// The statement group is the question group in other words, entry for entry.
TEST(Lcm9, StatementGroupMirrorsTheQuestionGroup)
{
    auto t = BankTexts(9);
    const std::map<std::string, std::string> other = {
        {"answer", "response"},
        {"question", "statement"},
        {"answered", "addressed"},
        {"not-answered", "not-addressed"},
    };
    for (int k = 1; k <= 184; ++k) {
        // Question entry 155 + k pairs with statement entry 340 + k. Each phrase below is
        // rewritten only at its first occurrence and case-sensitively, so "The answer to" is left
        // to the word map.
        std::string q = t[155 + k];
        // "An answer" and the article before "answer" change with the noun.
        for (auto [from, to] : std::vector<std::pair<std::string, std::string>>{{"An answer", "A response"},
                                                                                {"the answer to", "a response to"}})
            if (auto at = q.find(from); at != std::string::npos)
                q.replace(at, from.size(), to);
        // Mapping whole words keeps "answered" and "not-answered" apart from "answer", and the
        // words are rejoined with single spaces. For example, entry 252, "You must create the
        // answer to that question yourself", becomes "You must create a response to that statement
        // yourself", as quoted at 437.
        std::string mirrored;
        for (const auto& w : Words(q)) {
            auto it = other.find(w);
            mirrored += (mirrored.empty() ? "" : " ") + (it != other.end() ? it->second : w);
        }
        EXPECT_EQ(t[340 + k], mirrored) << "entry " << 340 + k;
    }
}

// The sentences on why the conversation cannot continue: their count, length
// and the quotas of their two shapes.
TEST(Lcm9, NoConversationSentences)
{
    auto t = BankTexts(9);
    // These are the texts of every entry outside 51–154, so no sentence of the range may also
    // stand elsewhere in the bank.
    std::set<std::string> elsewhere;
    for (int i = 1; i <= 881; ++i)
        if (i < 51 || i > 154)
            elsewhere.insert(t[i]);
    std::set<std::string> seen;
    int words = 0, youMust = 0, cannotContinue = 0;
    bool never = false, always = false;
    for (int i = 51; i <= 154; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + ": " + t[i]);
        // The upper bound of 18 words matches the layout's MaxWords.
        int n = WordCount(t[i]);
        EXPECT_GE(n, 8);
        EXPECT_LE(n, 18);
        words += n;
        EXPECT_TRUE(seen.insert(t[i]).second) << "repeated";
        EXPECT_FALSE(elsewhere.count(t[i]));
        if (t[i].starts_with("You must ")) {
            ++youMust;
            never = never || t[i].starts_with("You must never ");
            always = always || t[i].starts_with("You must always ");
        }
        if (t[i].find("cannot continue") != std::string::npos) {
            ++cannotContinue;
            EXPECT_TRUE(t[i].starts_with("The conversation cannot continue when ") ||
                        t[i].starts_with("Conversation cannot continue when "));
        }
    }
    // 104 distinct texts means every entry from 51 to 154 differs from the others.
    EXPECT_EQ(seen.size(), 104u);
    EXPECT_EQ(youMust, 15);
    EXPECT_TRUE(never);
    EXPECT_TRUE(always);
    EXPECT_EQ(cannotContinue, 32);
    // Thirteen words on average.
    EXPECT_GE(words * 2, 25 * 104);
    EXPECT_LT(words * 2, 27 * 104);
}

}  // namespace
}  // namespace kvr::test

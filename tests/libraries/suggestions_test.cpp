#include "libraries/suggestions.h"
#include "tests/support/program_state.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace kvr {
namespace {

struct Parts {
    std::string title, text;
};

class LoadedSuggestions : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetProgramState();
        LoadSuggestions1(Suggestions);
        LoadSuggestions2(Suggestions);
    }
    void TearDown() override { test::ResetProgramState(); }

    static Parts Split(int k)
    {
        const std::string& s = Suggestions.SuggestionText[static_cast<std::size_t>(k)];
        const std::size_t cut = s.find("\r\n\t");
        if (cut == std::string::npos)
            return {};
        return {s.substr(0, cut), s.substr(cut + 3)};
    }
};

// Printable Windows-1252: no control characters, no undefined byte.
bool Printable(unsigned char c)
{
    if (c < 0x20 || c == 0x7F)
        return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

TEST_F(LoadedSuggestions, EveryEntryIsATitleCrLfTabAndOneParagraph)
{
    EXPECT_EQ(Suggestions.SuggestionCount, 289);
    EXPECT_TRUE(Suggestions.SuggestionText[0].empty());
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        SCOPED_TRACE(k);
        const std::string& s = Suggestions.SuggestionText[static_cast<std::size_t>(k)];
        const Parts p = Split(k);
        ASSERT_FALSE(p.title.empty());
        EXPECT_EQ(s.size(), p.title.size() + 3 + p.text.size());
        for (const std::string* part : {&p.title, &p.text})
            for (unsigned char c : *part)
                EXPECT_TRUE(Printable(c)) << int(c);
        // Typographic quotation marks and apostrophes only.
        EXPECT_EQ(s.find_first_of("\"'"), std::string::npos);
        EXPECT_GE(p.title.size(), 8u);
        EXPECT_LE(p.title.size(), 33u);
        EXPECT_GE(p.text.size(), 82u);
        EXPECT_LE(p.text.size(), 179u);
        EXPECT_GE(s.size(), 102u);
        EXPECT_LE(s.size(), 209u);
        EXPECT_NE(p.title.front(), ' ');
        EXPECT_TRUE(p.text.front() >= 'A' && p.text.front() <= 'Z');
        EXPECT_NE(std::string(".?!\x94").find(p.text.back()), std::string::npos);
        EXPECT_EQ(p.text.find("  "), std::string::npos);
    }
}

TEST_F(LoadedSuggestions, LengthExtremesAndTrailingBlanksSitAtTheirEntries)
{
    std::map<std::size_t, std::set<int>> byWhole, byText;
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        byWhole[Suggestions.SuggestionText[static_cast<std::size_t>(k)].size()].insert(k);
        byText[Split(k).text.size()].insert(k);
    }
    EXPECT_EQ(byWhole.begin()->first, 102u);
    EXPECT_EQ(byWhole.begin()->second, std::set<int>{183});
    EXPECT_EQ(byWhole.rbegin()->first, 209u);
    EXPECT_EQ(byWhole.rbegin()->second, std::set<int>{71});
    EXPECT_EQ(byText.begin()->first, 82u);
    EXPECT_EQ(byText.begin()->second, std::set<int>{183});
    EXPECT_EQ(byText.rbegin()->first, 179u);
    EXPECT_EQ(byText.rbegin()->second, std::set<int>{114});

    for (int k = 1; k <= SuggestionsTotal; ++k) {
        const bool blankEnd = Split(k).title.back() == ' ';
        EXPECT_EQ(blankEnd, k == 33 || k == 193) << k;
    }
    EXPECT_EQ(Split(33).title, "Experiencing the Answer ");
    EXPECT_EQ(Split(193).title, "No Separate Answers ");
    EXPECT_EQ(Split(199).title, "No Tests");
    EXPECT_EQ(Split(256).title, "Be Responsible to Your Creativity");
    EXPECT_EQ(Split(289).title, "Value Your Fulfillment");
}

TEST_F(LoadedSuggestions, TheThreeQuotedSuggestionsStandWhole)
{
    const std::map<int, std::string> whole = {
        {1, "Reveal What Is Hidden\r\n\tUse the Converse method to create new ideas or reveal what is hidden "
            "within you. Do not try to verify what you already know."},
        {162, "Responses Not Random\r\n\tYour life is not randomly created. So the Ismerel\x92s responses are not "
              "randomly created."},
        {183, "Worth into Wisdom\r\n\tAlways remember... The power of your inspiration is in the worth that you give "
              "it."},
    };
    for (const auto& [k, s] : whole)
        EXPECT_EQ(Suggestions.SuggestionText[static_cast<std::size_t>(k)], s) << k;
}

TEST_F(LoadedSuggestions, OnlyTheListedPairsShareATitleAndNoTwoTextsAreAlike)
{
    const std::set<std::pair<int, int>> shared = {{26, 240},  {42, 114},  {96, 259},  {123, 186}, {130, 265},
                                                  {161, 198}, {163, 189}, {199, 216}, {222, 236}};
    std::map<std::string, int> firstWithTitle;
    std::set<std::pair<int, int>> found;
    std::set<std::string> texts;
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        const Parts p = Split(k);
        const auto [it, fresh] = firstWithTitle.emplace(p.title, k);
        if (!fresh)
            found.insert({it->second, k});
        EXPECT_TRUE(texts.insert(p.text).second) << k;
    }
    EXPECT_EQ(found, shared);
}

TEST_F(LoadedSuggestions, QuotationMarksAndTheAimsRunAsStated)
{
    int doubleQuoted = 0, singleQuoted = 0, endingInQuote = 0;
    for (int k = 1; k <= SuggestionsTotal; ++k) {
        const std::string text = Split(k).text;
        doubleQuoted += text.find('\x93') != std::string::npos;
        singleQuoted += text.find('\x91') != std::string::npos;
        endingInQuote += text.back() == '\x94';
        if (text.back() == '\x94') {
            EXPECT_EQ(text.substr(text.size() - 2), ".\x94") << k;
        }
        int opens = 0, closes = 0;
        for (char c : text) {
            opens += c == '\x93';
            closes += c == '\x94';
        }
        EXPECT_EQ(opens, closes) << k;
        const bool aim = text.rfind("Converse with the Ismerel to help you ", 0) == 0;
        EXPECT_EQ(aim, k >= 220 && k <= 226) << k;
    }
    EXPECT_EQ(doubleQuoted, 35);
    EXPECT_EQ(singleQuoted, 5);
    EXPECT_EQ(endingInQuote, 1);
}

}  // namespace
}  // namespace kvr

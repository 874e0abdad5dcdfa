/*
 * Implements the checks the bank tests share. CheckBank loads one bank through its loader and
 * walks it against a BankLayout: first the size and the empty leading slots, then the exact
 * entries, the chain of groups and their headers, then the form of each other filled entry through
 * CheckForm, and last the distinct total and the quoted texts. BankTexts gives the other helpers a
 * loaded bank as UTF-8 without its leading blank. Failures go through gtest expectations, so one
 * call reports each fault it meets, except where an ASSERT ends the current function.
 */
#include "tests/banks/bank_kit.h"

#include "banks/banks.h"
#include "platform/base/cp1252.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kvr::test {

void CheckSamplesInRanges(const std::vector<std::string>& texts, const std::vector<SampleRange>& samples)
{
    // A sample passes if any entry from First to Last equals it, and the loop stops at the first
    // match. texts.at throws if the range runs past the end, and gtest reports that as a failure.
    for (const auto& s : samples) {
        bool found = false;
        for (int i = s.First; i <= s.Last && !found; ++i)
            found = texts.at(i) == s.Text;
        EXPECT_TRUE(found) << "\"" << s.Text << "\" not in " << s.First << "-" << s.Last;
    }
}

int WordCount(const std::string& text)
{
    std::istringstream in(text);
    std::string w;
    int n = 0;
    // Extraction by >> skips runs of blanks, so "a  b" counts 2 and an empty or all-blank text
    // counts 0.
    while (in >> w)
        ++n;
    return n;
}

std::string FirstWord(const std::string& text)
{
    // With no blank, find gives npos and substr keeps the whole text, so "Trust others" and
    // "Trust" both give "Trust".
    return text.substr(0, text.find(' '));
}

std::map<std::string, int> FirstWordCounts(const std::vector<std::string>& texts, int first, int last)
{
    std::map<std::string, int> counts;
    // first..last must lie inside texts, since the indexing is unchecked. A text that stands twice
    // in the range adds 2 to its first word.
    for (int i = first; i <= last; ++i)
        ++counts[FirstWord(texts[i])];
    return counts;
}

std::vector<GroupLayout> LabelledGroups(const std::vector<std::pair<int, std::string>>& labels, int last)
{
    std::vector<GroupLayout> groups;
    for (std::size_t g = 0; g < labels.size(); ++g) {
        int label = labels[g].first;
        // A group's phrases run from the slot after its label to the slot before the next label.
        // Labels (1, "A") and (10, "B") with last 20 give {"A", 1, 2, 9} and {"B", 10, 11, 20}.
        int end = g + 1 < labels.size() ? labels[g + 1].first - 1 : last;
        groups.push_back({labels[g].second, label, label + 1, end});
    }
    return groups;
}

void CheckReloadGivesTheSameBank(int block)
{
    // Loaders are indexed from 0 and blocks from 1, so block 10 uses BankLoaders[9]. The copy
    // keeps the first load's content for the comparison after the second load.
    BankLoaders[block - 1](Banks);
    const auto first = *BankOfBlock(block);
    // With the count cleared, the expectation below holds only if this single reload sets the
    // count to the block number.
    Banks.LcmCount = 0;
    BankLoaders[block - 1](Banks);
    EXPECT_EQ(Banks.LcmCount, block);
    EXPECT_EQ(*BankOfBlock(block), first);
}

void CheckOnlyLongest(const std::vector<std::string>& texts, int longest, std::size_t size)
{
    EXPECT_EQ(texts[longest].size(), size) << longest << ": " << texts[longest];
    for (int i = 1; i < static_cast<int>(texts.size()); ++i) {
        if (i != longest) {
            EXPECT_LT(texts[i].size(), size) << i << ": " << texts[i];
        }
    }
}

void CheckSentenceSpans(const std::vector<std::string>& texts, const std::vector<SentenceSpan>& spans)
{
    for (const auto& s : spans) {
        int total = 0;
        for (int i = s.First; i <= s.Last; ++i) {
            int w = WordCount(texts[i]);
            EXPECT_GE(w, s.MinWords) << i << ": " << texts[i];
            EXPECT_LE(w, s.MaxWords) << i << ": " << texts[i];
            total += w;
        }
        // The mean is taken over Last - First + 1 entries and may miss MeanWords by one word
        // either way. For example, 30 words over 4 entries give 7.5, which passes for a MeanWords
        // of 7 or 8.
        EXPECT_NEAR(double(total) / (s.Last - s.First + 1), s.MeanWords, 1.0) << "entries " << s.First;
    }
}

std::vector<std::string> BankTexts(int block)
{
    BankLoaders[block - 1](Banks);
    std::vector<std::string> out;
    for (const auto& e : *BankOfBlock(block))
        out.push_back(Cp1252ToUtf8(e.empty() || e[0] != ' ' ? e : e.substr(1)));
    return out;
}

namespace {

bool IsHeaderForm(const std::string& t)
{
    return t.find(' ') == std::string::npos;
}

void CheckForm(const BankLayout& L, int i, const std::string& stored, bool header)
{
    SCOPED_TRACE("bank " + std::to_string(L.Block) + " entry " + std::to_string(i) + ": \"" + Cp1252ToUtf8(stored) +
                 "\"");
    // The entry needs the blank and at least one letter. The ASSERT returns from CheckForm only,
    // so CheckBank goes on with the next entry.
    ASSERT_GE(stored.size(), 2u);
    EXPECT_EQ(stored[0], ' ');
    EXPECT_NE(stored[1], ' ');
    EXPECT_TRUE(stored[1] >= 'A' && stored[1] <= 'Z') << "no capital after the blank";
    EXPECT_NE(stored.back(), ' ');
    EXPECT_EQ(stored.find("  "), std::string::npos) << "double blank";
    std::string text = stored.substr(1);
    // ExtraChars is written in UTF-8 and converted here so it compares byte by byte with the
    // stored Windows-1252 text.
    std::string allowed = Utf8ToCp1252(L.ExtraChars);
    for (std::size_t k = 0; k < text.size(); ++k) {
        unsigned char c = text[k];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        EXPECT_TRUE(letter || c == ' ' || allowed.find(static_cast<char>(c)) != std::string::npos)
            << "character " << int(c) << " not allowed";
        // Each capital after the first character of a phrase asks the bank's CapitalAllowed about
        // the whole phrase. Headers skip this test.
        if (k > 0 && c >= 'A' && c <= 'Z' && !header) {
            EXPECT_TRUE(L.CapitalAllowed(Cp1252ToUtf8(text))) << "capital inside the phrase";
        }
    }
    if (header) {
        EXPECT_TRUE(IsHeaderForm(text)) << "a header is one token";
        return;
    }
    std::string utf8 = Cp1252ToUtf8(text);
    // A phrase that is a single token holding a hyphen passes only where HyphenAllowed accepts it.
    EXPECT_FALSE(IsHeaderForm(utf8) && utf8.find('-') != std::string::npos && !L.HyphenAllowed(utf8))
        << "a phrase is a single hyphenated token only where the bank says so";
    if (utf8.find('-') != std::string::npos) {
        EXPECT_TRUE(L.HyphenAllowed(utf8)) << "hyphen in a phrase";
    }
    int words = WordCount(utf8);
    EXPECT_GE(words, 1);
    EXPECT_LE(words, L.MaxWords);
    // The limit counts stored bytes after the blank, so a Windows-1252 accented letter counts as
    // one character.
    EXPECT_LE(static_cast<int>(text.size()), L.MaxChars);
}

}  // namespace

void CheckBank(const BankLayout& L)
{
    BankLoaders[L.Block - 1](Banks);
    BankLoaders[L.Block - 1](Banks);  // a second run yields the same content
    // After two runs the count must equal the block itself, not a sum over both runs.
    ASSERT_EQ(Banks.LcmCount, L.Block);
    const auto& bank = *BankOfBlock(L.Block);
    // LcmLastIndex is indexed by the block directly, unlike BankLoaders.
    const int last = LcmLastIndex[L.Block];
    ASSERT_EQ(static_cast<int>(bank.size()), last + 1);
    for (int i = 0; i < L.FirstFilled; ++i)
        EXPECT_TRUE(bank[i].empty()) << "slot " << i << " must stay empty";

    std::set<int> exact;
    // Exact entries are compared in Windows-1252 and kept out of the form check below.
    for (const auto& [i, t] : L.Exact) {
        EXPECT_EQ(bank[i], Utf8ToCp1252(t)) << "entry " << i;
        exact.insert(i);
    }
    std::set<int> headers;
    int expectNext = L.FirstFilled;
    for (const auto& g : L.Groups) {
        // Groups must tile FirstFilled..last with no gap or overlap. Each starts at its header if
        // it has one, else at its first phrase, and one past the previous group's end. So after a
        // group ending at 392, the next must start at 393.
        int start = g.HeaderIndex ? g.HeaderIndex : g.First;
        EXPECT_EQ(start, expectNext) << "group " << g.Header << " does not follow the previous one";
        if (g.HeaderIndex) {
            EXPECT_EQ(g.First, g.HeaderIndex + 1);
            // The header is stored with its leading blank. Recording its index makes CheckForm
            // treat that entry as a single token.
            EXPECT_EQ(bank[g.HeaderIndex], " " + g.Header) << "header at " << g.HeaderIndex;
            headers.insert(g.HeaderIndex);
        }
        expectNext = g.Last + 1;
    }
    EXPECT_EQ(expectNext, last + 1) << "groups do not reach the last index";

    std::set<std::string> distinct;
    for (int i = L.FirstFilled; i <= last; ++i) {
        // The ASSERT ends the whole check at the first empty slot in the filled range.
        ASSERT_FALSE(bank[i].empty()) << "bank " << L.Block << " slot " << i << " is empty";
        distinct.insert(bank[i]);
        if (!exact.count(i))
            CheckForm(L, i, bank[i], headers.count(i) > 0);
    }
    if (L.DistinctTexts) {
        EXPECT_EQ(static_cast<int>(distinct.size()), L.DistinctTexts);
    }
    for (const auto& [i, t] : L.Quoted)
        EXPECT_EQ(Cp1252ToUtf8(bank[i]), " " + t) << "quoted entry " << i;
}

}  // namespace kvr::test

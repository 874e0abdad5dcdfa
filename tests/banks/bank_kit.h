#pragma once
// Table-driven checks of one phrase bank against its layout: bounds, empty
// slots, headers at their indices, group extents, the form of every entry,
// word and length limits, quoted entries and the number of distinct texts.
// A bank's own test fills a BankLayout and calls CheckBank; checks of runs,
// twins and patterns particular to a bank stay in that bank's test. The
// smaller checks below serve the banks that share them.
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {

struct GroupLayout {
    std::string Header;   // "" for a group without a header entry
    int HeaderIndex = 0;  // index of the header (0 when none)
    int First = 0;        // first phrase
    int Last = 0;         // last phrase
};

struct BankLayout {
    int Block = 0;
    int FirstFilled = 1;
    std::vector<GroupLayout> Groups;  // in index order, covering FirstFilled..last
    // Characters a phrase may hold besides a-z, A-Z and the blank (UTF-8 or
    // single Windows-1252 bytes, as stored).
    std::string ExtraChars = "-";
    int MaxWords = 14;
    int MaxChars = 75;      // after the leading blank
    int DistinctTexts = 0;  // 0: not checked
    // Entries whose form differs (punctuation entries, dashes): index -> exact stored text.
    std::vector<std::pair<int, std::string>> Exact;
    // Quoted entries: index -> text without its leading blank (UTF-8).
    std::vector<std::pair<int, std::string>> Quoted;
    // Phrases (not headers) may hold a hyphen only where this says yes.
    std::function<bool(const std::string& text)> HyphenAllowed = [](const std::string&) { return false; };
    // Phrases may hold capitals after the first letter only where this says yes.
    std::function<bool(const std::string& text)> CapitalAllowed = [](const std::string&) { return false; };
};

// Loads the bank with its loader and checks it; reports through gtest.
void CheckBank(const BankLayout& layout);

// The bank's entries as UTF-8 without the leading blank, index by index.
std::vector<std::string> BankTexts(int block);

// A quoted sample that the layout places somewhere in a range of entries.
struct SampleRange {
    const char* Text;  // without its leading blank
    int First, Last;
};
// Each sample stands at least once within its range.
void CheckSamplesInRanges(const std::vector<std::string>& texts, const std::vector<SampleRange>& samples);

// Number of words of a text (blank-separated).
int WordCount(const std::string& text);

// The first word of a text (up to its first blank).
std::string FirstWord(const std::string& text);

// How often each first word opens the entries first..last.
std::map<std::string, int> FirstWordCounts(const std::vector<std::string>& texts, int first, int last);

// Groups that each open with a label at its index and run to the entry
// before the next label; the last group runs to `last`.
std::vector<GroupLayout> LabelledGroups(const std::vector<std::pair<int, std::string>>& labels, int last);

// Loads the bank, clears LcmCount and loads it again: the count is the
// block's once more and the content is unchanged.
void CheckReloadGivesTheSameBank(int block);

// Entry `longest` of the texts has `size` characters; every other entry
// from 1 on is shorter.
void CheckOnlyLongest(const std::vector<std::string>& texts, int longest, std::size_t size);

// A run of sentences: each within the word bounds, their mean within one
// word of `MeanWords`.
struct SentenceSpan {
    int First = 0, Last = 0, MinWords = 0, MaxWords = 0;
    double MeanWords = 0;
};
void CheckSentenceSpans(const std::vector<std::string>& texts, const std::vector<SentenceSpan>& spans);

}  // namespace kvr::test

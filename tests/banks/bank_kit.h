#pragma once
// Table-driven checks of one phrase bank against its layout: bounds, empty
// slots, headers at their indices, group extents, the form of every entry,
// word and length limits, quoted entries and the number of distinct texts.
// A bank's own test fills a BankLayout and calls CheckBank; checks of runs,
// twins and patterns particular to a bank stay in that bank's test.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kvr::test {

struct GroupLayout {
    std::string Header;  // "" for a group without a header entry
    int HeaderIndex = 0; // index of the header (0 when none)
    int First = 0;       // first phrase
    int Last = 0;        // last phrase
};

struct BankLayout {
    int Block = 0;
    int FirstFilled = 1;
    std::vector<GroupLayout> Groups;  // in index order, covering FirstFilled..last
    // Characters a phrase may hold besides a-z, A-Z and the blank (UTF-8 or
    // single Windows-1252 bytes, as stored).
    std::string ExtraChars = "-";
    int MaxWords = 14;
    int MaxChars = 75;  // after the leading blank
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

// Number of words of a text (blank-separated).
int WordCount(const std::string& text);

}  // namespace kvr::test

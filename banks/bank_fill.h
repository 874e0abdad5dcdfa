#pragma once
// What every bank loader shares: creating the bank anew and storing phrases
// in ascending slots. Phrase texts are written in UTF-8 in the sources and
// stored as Windows-1252.
#include "banks/banks.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

class BankFill {
public:
    // Sets the LcmCount of `banks` to the block and creates its bank of the
    // block with slots 0..last, all empty; the next slot filled is `first`.
    BankFill(BankState& banks, int block, int first = 1);
    // Stores one phrase in the next slot.
    BankFill& Add(std::string_view utf8);
    BankFill& Add(std::initializer_list<std::string_view> utf8);
    BankFill& Add(std::span<const std::string_view> utf8);
    // Stores a text after the one leading blank every entry carries.
    BankFill& AddText(std::string_view utf8);
    BankFill& AddTexts(std::span<const std::string_view> utf8);
    BankFill& AddTexts(std::initializer_list<std::string_view> utf8);
    // Stores one phrase already in its stored (Windows-1252) form, as taken
    // from another bank.
    BankFill& AddStored(std::string cp1252);
    // Stores the same phrase `times` times.
    BankFill& Repeat(std::string_view utf8, int times);
    // Stores the phrases in order, the whole run `times` times in a row.
    BankFill& Repeat(std::initializer_list<std::string_view> utf8, int times);
    BankFill& Repeat(std::span<const std::string_view> utf8, int times);
    // The next slot to be filled.
    int Next() const { return next_; }
    // The bank as filled so far.
    const std::vector<std::string>& Bank() const { return bank_; }

private:
    std::vector<std::string>& bank_;
    int next_;
};

// The bank of an earlier block in `banks` as its loader fills it, for a
// bank that stores some of that bank's texts in another form, so the two
// cannot drift apart. BuildBanks has loaded it already; a bank loaded on its
// own (as in the tests) has its source loaded first. Call it before making
// the BankFill of the dependent bank, which sets LcmCount.
const std::vector<std::string>& SourceBank(BankState& banks, int block);

}  // namespace kvr

#pragma once
// Expansion of a phrase pattern into a run of bank entries. A pattern names
// its slots in braces, "{name}"; every combination of the slots' values is
// stored in turn, counting like the digits of a number.
#include "banks/bank_fill.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kvr {

// One slot of a pattern: its name and its values in stored order. The slot
// refers to the texts of its values, which must outlive the expansion.
struct Slot {
    Slot(std::string_view name, std::initializer_list<std::string_view> values);
    Slot(std::string_view name, std::span<const std::string_view> values);
    Slot(std::string_view name, std::span<const std::string> values);

    std::string_view Name;
    std::vector<std::string_view> Values;
};

// Stores `pattern` once for every combination of slot values, each "{name}"
// replaced by the current value of its slot. Slots are listed slowest first:
// the last one changes from each entry to the next, the first only after all
// the others have run through. A value may itself name slots, which are then
// filled in turn; an empty value takes the blank before it away. The whole
// run is stored `times` times in a row; a `limit` of zero or more ends each
// run after that many entries.
void Expand(BankFill& fill, std::string_view pattern, const std::vector<Slot>& slots, int times = 1, int limit = -1);

}  // namespace kvr

/*
 * Holds the global phrase banks and the code that fills them. BankIn maps a block number from 1 to
 * 14 to its Lcm vector, BankLoaders lists the loaders in block order, and BankFill writes
 * converted phrases into consecutive slots of one bank. SourceBank ties these together by running
 * a block's loader whenever its bank lacks its full slot count.
 */
#include "banks/bank_fill.h"

#include "platform/base/cp1252.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kvr {

// The global state that the one-argument BankOfBlock reads.
BankState Banks;

namespace {

// The bank of a block 1..14 in `banks`, writable where `banks` is.
template <typename State>
auto BankIn(State& banks, int block) -> decltype(&banks.Lcm1)
{
    // The returned pointer keeps State's constness, so a const BankState yields a read-only bank.
    // Any block outside 1 to 14 yields nullptr.
    switch (block) {
    case 1: return &banks.Lcm1;
    case 2: return &banks.Lcm2;
    case 3: return &banks.Lcm3;
    case 4: return &banks.Lcm4;
    case 5: return &banks.Lcm5;
    case 6: return &banks.Lcm6;
    case 7: return &banks.Lcm7;
    case 8: return &banks.Lcm8;
    case 9: return &banks.Lcm9;
    case 10: return &banks.Lcm10;
    case 11: return &banks.Lcm11;
    case 12: return &banks.Lcm12;
    case 13: return &banks.Lcm13;
    case 14: return &banks.Lcm14;
    default: return nullptr;
    }
}

}  // namespace

const std::vector<std::string>* BankOfBlock(const BankState& banks, int block)
{
    return BankIn(banks, block);
}

const std::vector<std::string>* BankOfBlock(int block)
{
    return BankIn(Banks, block);
}

// Indexed by block - 1, so the loader at index k - 1 fills bank k. SourceBank relies on this
// order.
const std::array<BankLoader, MaxDataBlocks> BankLoaders = {
    LoadLcm1, LoadLcm2, LoadLcm3,  LoadLcm4,  LoadLcm5,  LoadLcm6,  LoadLcm7,
    LoadLcm8, LoadLcm9, LoadLcm10, LoadLcm11, LoadLcm12, LoadLcm13, LoadLcm14,
};

// block must be between 1 and 14, because BankIn's result is dereferenced. Slots before first stay
// as empty strings.
BankFill::BankFill(BankState& banks, int block, int first) : bank_(*BankIn(banks, block)), next_(first)
{
    banks.LcmCount = static_cast<std::int16_t>(block);
    // Reassigning discards any earlier contents, so every slot from 0 to LcmLastIndex[block]
    // starts empty.
    bank_.assign(LcmLastIndex[block] + 1, std::string());
}

BankFill& BankFill::Add(std::string_view utf8)
{
    // Callers supply their own leading space. Unlike AddText, Add stores the converted text
    // exactly as given.
    return AddStored(Utf8ToCp1252(utf8));
}

BankFill& BankFill::AddText(std::string_view utf8)
{
    // AddText adds the leading space itself, so its callers pass bare text.
    std::string stored;
    stored.reserve(utf8.size() + 1);
    stored += ' ';
    AppendCp1252(stored, utf8);
    return AddStored(std::move(stored));
}

BankFill& BankFill::AddTexts(std::span<const std::string_view> utf8)
{
    for (auto s : utf8)
        AddText(s);
    return *this;
}

BankFill& BankFill::AddTexts(std::initializer_list<std::string_view> utf8)
{
    return AddTexts(std::span<const std::string_view>(utf8));
}

BankFill& BankFill::AddStored(std::string cp1252)
{
    // A bank overrun is a defect in the bank's source, never a user condition.
    if (next_ >= static_cast<int>(bank_.size()))
        throw std::logic_error("phrase bank overrun at slot " + std::to_string(next_));
    bank_[next_++] = std::move(cp1252);
    return *this;
}

const std::vector<std::string>& SourceBank(BankState& banks, int block)
{
    // The reference stays bound to the same vector object while the loader reassigns its contents.
    const std::vector<std::string>& bank = *BankIn(banks, block);
    // A bank of any other size, such as one never filled, is loaded now. Once the loader's
    // BankFill sets the full size, later calls skip loading.
    if (bank.size() != static_cast<std::size_t>(LcmLastIndex[block] + 1))
        BankLoaders[block - 1](banks);
    return bank;
}

BankFill& BankFill::Add(std::initializer_list<std::string_view> utf8)
{
    return Add(std::span<const std::string_view>(utf8));
}

BankFill& BankFill::Add(std::span<const std::string_view> utf8)
{
    for (auto s : utf8)
        Add(s);
    return *this;
}

BankFill& BankFill::Repeat(std::string_view utf8, int times)
{
    // Converted once, then copied into each slot. A times of zero or less stores nothing.
    const std::string stored = Utf8ToCp1252(utf8);
    for (int i = 0; i < times; ++i)
        AddStored(stored);
    return *this;
}

BankFill& BankFill::Repeat(std::initializer_list<std::string_view> utf8, int times)
{
    return Repeat(std::span<const std::string_view>(utf8), times);
}

BankFill& BankFill::Repeat(std::span<const std::string_view> utf8, int times)
{
    // Adds the whole list once per round, so {a, b} with times 2 stores a, b, a, b.
    for (int i = 0; i < times; ++i)
        Add(utf8);
    return *this;
}

}  // namespace kvr

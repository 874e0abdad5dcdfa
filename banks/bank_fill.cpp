#include "banks/bank_fill.h"

#include "platform/base/cp1252.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace kvr {

BankState Banks;

const std::vector<std::string>* BankOfBlock(int block)
{
    switch (block) {
    case 1: return &Banks.Lcm1;
    case 2: return &Banks.Lcm2;
    case 3: return &Banks.Lcm3;
    case 4: return &Banks.Lcm4;
    case 5: return &Banks.Lcm5;
    case 6: return &Banks.Lcm6;
    case 7: return &Banks.Lcm7;
    case 8: return &Banks.Lcm8;
    case 9: return &Banks.Lcm9;
    case 10: return &Banks.Lcm10;
    case 11: return &Banks.Lcm11;
    case 12: return &Banks.Lcm12;
    case 13: return &Banks.Lcm13;
    case 14: return &Banks.Lcm14;
    default: return nullptr;
    }
}

const std::array<BankLoader, MaxDataBlocks> BankLoaders = {
    LoadLcm1, LoadLcm2, LoadLcm3,  LoadLcm4,  LoadLcm5,  LoadLcm6,  LoadLcm7,
    LoadLcm8, LoadLcm9, LoadLcm10, LoadLcm11, LoadLcm12, LoadLcm13, LoadLcm14,
};

BankFill::BankFill(std::vector<std::string>& bank, int block, int first) : bank_(bank), next_(first)
{
    Banks.LcmCount = static_cast<std::int16_t>(block);
    bank_.assign(LcmLastIndex[block] + 1, std::string());
}

BankFill& BankFill::Add(std::string_view utf8)
{
    return AddStored(Utf8ToCp1252(utf8));
}

BankFill& BankFill::AddText(std::string_view utf8)
{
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

const std::vector<std::string>& SourceBank(int block)
{
    const std::vector<std::string>& bank = *BankOfBlock(block);
    if (bank.size() != static_cast<std::size_t>(LcmLastIndex[block] + 1))
        BankLoaders[block - 1]();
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
    for (int i = 0; i < times; ++i)
        Add(utf8);
    return *this;
}

}  // namespace kvr

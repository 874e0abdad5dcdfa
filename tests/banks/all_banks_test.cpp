#include "banks/banks.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kvr::test {
namespace {

// The last index of each bank, by block: each bank holds slots 0 to it.
constexpr std::array<int, 15> kLastIndex = {0,    1602, 1221, 1227, 2098, 1796, 1954, 1273,
                                            1169, 881,  2044, 1354, 1768, 2110, 1728};

// Loading all fourteen banks in block order, as the engine does, leaves no
// slot empty between each bank's first phrase and its last index. Bank 1
// leaves its slot 1 unassigned.
TEST(AllBanks, NoFilledSlotIsEmpty)
{
    for (BankLoader load : BankLoaders)
        load(Banks);
    for (int block = 1; block < static_cast<int>(kLastIndex.size()); ++block) {
        const std::vector<std::string>& bank = *BankOfBlock(block);
        const int last = kLastIndex[static_cast<std::size_t>(block)];
        ASSERT_EQ(bank.size(), static_cast<std::size_t>(last + 1)) << "bank " << block;
        std::vector<int> empty;
        for (int i = block == 1 ? 2 : 1; i <= last; ++i)
            if (bank[i].empty())
                empty.push_back(i);
        EXPECT_TRUE(empty.empty()) << "bank " << block << ": " << empty.size() << " empty slots, the first at "
                                   << empty.front();
    }
    EXPECT_EQ(Banks.LcmCount, 14);
}

}  // namespace
}  // namespace kvr::test

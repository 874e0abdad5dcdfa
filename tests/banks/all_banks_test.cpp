#include "banks/banks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kvr::test {
namespace {

// Loading all fourteen banks in block order, as the engine does, leaves no
// slot empty between each bank's first phrase and its last index. Bank 1
// leaves its slot 1 unassigned.
TEST(AllBanks, NoFilledSlotIsEmpty)
{
    for (BankLoader load : BankLoaders)
        load(Banks);
    for (int block = 1; block <= MaxDataBlocks; ++block) {
        const std::vector<std::string>& bank = *BankOfBlock(block);
        ASSERT_EQ(bank.size(), static_cast<std::size_t>(LcmLastIndex[block] + 1)) << "bank " << block;
        std::vector<int> empty;
        for (int i = block == 1 ? 2 : 1; i <= LcmLastIndex[block]; ++i)
            if (bank[i].empty())
                empty.push_back(i);
        EXPECT_TRUE(empty.empty()) << "bank " << block << ": " << empty.size() << " empty slots, the first at "
                                   << empty.front();
    }
    EXPECT_EQ(Banks.LcmCount, MaxDataBlocks);
}

}  // namespace
}  // namespace kvr::test

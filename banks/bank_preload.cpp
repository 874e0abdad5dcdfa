/*
 * BuildBanks runs each BankLoaders entry in order on one fresh BankState; LoadBanks stores the
 * result in Banks.
 */
#include "banks/bank_preload.h"

namespace kvr {

BankState BuildBanks()
{
    BankState banks;
    for (BankLoader load : BankLoaders)
        load(banks);
    return banks;
}

void LoadBanks(BankPreload* preload)
{
    Banks = BankPreload::TakeOrBuild(preload);
}

}  // namespace kvr

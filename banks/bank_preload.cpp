#include "banks/bank_preload.h"

#include "banks/banks.h"

namespace kvr {

void RunBankLoaders()
{
    for (BankLoader load : BankLoaders)
        load();
}

}  // namespace kvr

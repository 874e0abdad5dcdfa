#include "banks/bank_fill.h"

namespace kvr {

// Bank 1 is created with its bounds; its phrases are not written yet.
void LoadLcm1()
{
    BankFill(Banks.Lcm1, 1);
}

}  // namespace kvr

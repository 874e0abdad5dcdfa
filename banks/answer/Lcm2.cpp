#include "banks/bank_fill.h"

namespace kvr {

// Bank 2 is created with its bounds; its phrases are not written yet.
void LoadLcm2()
{
    BankFill(Banks.Lcm2, 2);
}

}  // namespace kvr

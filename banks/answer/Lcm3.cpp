#include "banks/bank_fill.h"

namespace kvr {

// Bank 3 is created with its bounds; its phrases are not written yet.
void LoadLcm3()
{
    BankFill(Banks.Lcm3, 3);
}

}  // namespace kvr

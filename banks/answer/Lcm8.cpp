#include "banks/bank_fill.h"

namespace kvr {

// Bank 8 is created with its bounds; its phrases are not written yet.
void LoadLcm8()
{
    BankFill(Banks.Lcm8, 8);
}

}  // namespace kvr

#include "banks/bank_fill.h"

namespace kvr {

// Bank 6 is created with its bounds; its phrases are not written yet.
void LoadLcm6()
{
    BankFill(Banks.Lcm6, 6);
}

}  // namespace kvr

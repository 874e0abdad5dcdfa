#include "banks/bank_fill.h"

namespace kvr {

// Bank 11 is created with its bounds; its phrases are not written yet.
void LoadLcm11()
{
    BankFill(Banks.Lcm11, 11);
}

}  // namespace kvr

#include "banks/bank_fill.h"

namespace kvr {

// Bank 7 is created with its bounds; its phrases are not written yet.
void LoadLcm7()
{
    BankFill(Banks.Lcm7, 7);
}

}  // namespace kvr

#include "banks/bank_fill.h"

namespace kvr {

// Bank 12 is created with its bounds; its phrases are not written yet.
void LoadLcm12()
{
    BankFill(Banks.Lcm12, 12);
}

}  // namespace kvr

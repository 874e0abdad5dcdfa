#include "banks/bank_fill.h"

namespace kvr {

// Bank 14 is created with its bounds; its phrases are not written yet.
void LoadLcm14()
{
    BankFill(Banks.Lcm14, 14);
}

}  // namespace kvr

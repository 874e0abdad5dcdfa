#include "banks/bank_fill.h"

namespace kvr {

// Bank 10 is created with its bounds; its phrases are not written yet.
void LoadLcm10()
{
    BankFill(Banks.Lcm10, 10);
}

}  // namespace kvr

#include "banks/bank_fill.h"

namespace kvr {

// Bank 5 is created with its bounds; its phrases are not written yet.
void LoadLcm5()
{
    BankFill(Banks.Lcm5, 5);
}

}  // namespace kvr

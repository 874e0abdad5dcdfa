#include "banks/bank_fill.h"

namespace kvr {

// Bank 4 is created with its bounds; its phrases are not written yet.
void LoadLcm4()
{
    BankFill(Banks.Lcm4, 4);
}

}  // namespace kvr

#include "banks/bank_fill.h"

namespace kvr {

// Bank 13 is created with its bounds; its phrases are not written yet.
void LoadLcm13()
{
    BankFill(Banks.Lcm13, 13);
}

}  // namespace kvr

#include "banks/bank_fill.h"

namespace kvr {

// Bank 9 is created with its bounds; its phrases are not written yet.
void LoadLcm9()
{
    BankFill(Banks.Lcm9, 9);
}

}  // namespace kvr

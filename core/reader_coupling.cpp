#include "core/reader_coupling.h"

namespace kvr {
ReaderCouplingValues ReaderCoupling;
}

#include "core/reader_coupling.h"

namespace kvr {
ReaderCouplingState ReaderCoupling;
ReaderMarksState ReaderMarks;
}  // namespace kvr

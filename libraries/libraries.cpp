#include "libraries/libraries.h"

namespace kvr {
LibraryState Libraries;
}  // namespace kvr

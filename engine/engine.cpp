#include "engine/engine.h"

namespace kvr {
EngineState Engine;
}  // namespace kvr

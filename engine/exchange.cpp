#include "engine/exchange.h"

namespace kvr {
ExchangeState Exchange;
}  // namespace kvr

#pragma once
// Write access to the two parts of Exchange, for their writers only: the
// engine's procedures write ExchangeOutput, and the functions through which
// the Write window hands its part write ExchangeInput. Tests, benches and
// tools include it to set a part up as the owner would.
#include "engine/exchange.h"

namespace kvr {

ExchangeInput& WritableInput();
ExchangeOutput& WritableOutput();
// Both parts back to their starting state (tests).
void ResetExchange();

}  // namespace kvr

/*
 * Keeps the single ExchangeState private, shows it read-only, hands each owner its writable part,
 * and ResetExchange restores the defaults.
 */
#include "engine/exchange_parts.h"

namespace kvr {
namespace {
ExchangeState exchange;
}  // namespace

const ExchangeState& Exchange = exchange;

ExchangeInput& WritableInput()
{
    return exchange;
}

ExchangeOutput& WritableOutput()
{
    return exchange;
}

void ResetExchange()
{
    exchange = {};
}

void SetEntryType(EntryCategory category)
{
    exchange.EntryType = category;
}

}  // namespace kvr

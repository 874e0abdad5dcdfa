/*
 * Holds one installed handler for the busy pointer; ShowBusyPointer forwards to it and does
 * nothing while none is set.
 */
#include "platform/base/busy_pointer.h"

namespace kvr {
namespace {

std::function<void(bool)> busyPointer;

}  // namespace

void SetBusyPointerHandler(std::function<void(bool busy)> handler)
{
    busyPointer = std::move(handler);
}

void ShowBusyPointer(bool busy)
{
    if (busyPointer)
        busyPointer(busy);
}

}  // namespace kvr

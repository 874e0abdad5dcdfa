#pragma once
// The hourglass pointer as the engine and the core ask for it while they
// work. The window layer installs what shows it (WireBusyPointer at the
// Write window's load); until then asking does nothing.
#include <functional>

namespace kvr {

// true: hourglass; false: the default pointer. nullptr removes the handler.
void SetBusyPointerHandler(std::function<void(bool busy)> handler);
void ShowBusyPointer(bool busy);

}  // namespace kvr

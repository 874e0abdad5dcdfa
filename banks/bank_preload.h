#pragma once
// Building the fourteen phrase banks takes a few milliseconds. The main
// program starts it on a worker thread as it starts, so that it runs beside
// the splash and the windows' construction, and hands the preload to
// LoadSystem, which takes the banks built when it reaches them.
#include "banks/banks.h"
#include "platform/base/preload.h"

namespace kvr {

// The banks as the fourteen loaders, run in block order, fill a BankState
// of their own.
BankState BuildBanks();

// Runs BuildBanks on a worker from its construction on; the destructor
// waits for the worker. The worker writes only the value it builds.
struct BankPreload : PreloadOf<BankState, BuildBanks> {};

// LoadSystem's loading of the banks: takes those `preload` built (with
// none, or one taken already, builds them here) and assigns them to Banks.
// What a loader threw on the worker is rethrown here; Banks then stays as
// it was.
void LoadBanks(BankPreload* preload);

}  // namespace kvr

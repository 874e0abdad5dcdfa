#pragma once
// Building the fourteen phrase banks takes a few milliseconds. The main
// program starts it on a worker thread as it starts, so that it runs beside
// the splash and the windows' construction, and LoadSystem takes the banks
// built when it reaches them.
#include "platform/base/preload.h"

namespace kvr {

// Runs the fourteen loaders in block order.
void RunBankLoaders();

// Runs RunBankLoaders on a worker from its construction on; the destructor
// waits for the worker. Nothing else may touch Banks until LoadBanks has
// taken them.
using BankPreload = PreloadOf<RunBankLoaders>;

// LoadSystem's loading of the banks: takes those of the BankPreload running,
// rethrowing what a loader threw there; with none, runs the loaders here.
// Either way Banks ends as the loaders leave it.
inline void LoadBanks()
{
    BankPreload::TakeOrRun();
}

}  // namespace kvr

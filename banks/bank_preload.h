#pragma once
// Building the fourteen phrase banks takes a few milliseconds. The main
// program starts it on a worker thread at its very start, so that it runs
// beside the splash and the windows' construction, and LoadSystem takes the
// banks built when it reaches them.
#include <exception>
#include <thread>

namespace kvr {

// Runs the fourteen loaders in block order on a worker thread from its
// construction on. Nothing else may touch Banks until LoadBanks has taken
// them. One at a time; the destructor waits for the worker.
class BankPreload {
public:
    BankPreload();
    ~BankPreload();
    BankPreload(const BankPreload&) = delete;
    BankPreload& operator=(const BankPreload&) = delete;

private:
    friend void LoadBanks();
    // Waits for the worker and rethrows what a loader threw.
    void Take();

    std::thread worker_;
    std::exception_ptr failure_;
};

// LoadSystem's loading of the banks: waits for the BankPreload running, if
// any, and rethrows what a loader threw there; otherwise runs the fourteen
// loaders in block order here. Either way Banks ends as the loaders leave it.
void LoadBanks();

}  // namespace kvr

#include "banks/bank_preload.h"

#include "banks/banks.h"

#include <utility>

namespace kvr {
namespace {

BankPreload* running = nullptr;

void RunLoaders()
{
    for (BankLoader load : BankLoaders)
        load();
}

}  // namespace

BankPreload::BankPreload()
{
    worker_ = std::thread([this] {
        try {
            RunLoaders();
        } catch (...) {
            failure_ = std::current_exception();
        }
    });
    running = this;
}

BankPreload::~BankPreload()
{
    if (worker_.joinable())
        worker_.join();
    if (running == this)
        running = nullptr;
}

void BankPreload::Take()
{
    worker_.join();
    running = nullptr;
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void LoadBanks()
{
    if (running)
        running->Take();
    else
        RunLoaders();
}

}  // namespace kvr

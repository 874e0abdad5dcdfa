// Start-up cost of the phrase banks: all fourteen loaders, as the Write
// window's load runs them.
#include "banks/bank_preload.h"
#include "banks/banks.h"

#include <benchmark/benchmark.h>

namespace {

void LoadAllBanks(benchmark::State& state)
{
    for (auto _ : state) {
        const kvr::BankState banks = kvr::BuildBanks();
        benchmark::DoNotOptimize(banks.Lcm14.data());
    }
}
BENCHMARK(LoadAllBanks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

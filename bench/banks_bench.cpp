// Start-up cost of the phrase banks: all fourteen loaders, as the Write
// window's load runs them.
#include "banks/banks.h"

#include <benchmark/benchmark.h>

namespace {

void LoadAllBanks(benchmark::State& state)
{
    for (auto _ : state) {
        for (auto load : kvr::BankLoaders)
            load();
        benchmark::DoNotOptimize(kvr::Banks.Lcm14.data());
    }
}
BENCHMARK(LoadAllBanks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

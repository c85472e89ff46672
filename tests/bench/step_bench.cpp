// One press of "+ 12:00" with three growing plants in a "full" game, the core alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

void BM_StepWithThreeGrowingPlants(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<BenchGame>();
    Main1& main1 = bench->game.windows.Get<Main1>();
    state.ResumeTiming();
    main1.add12time_Click();
    state.PauseTiming();
    bench.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StepWithThreeGrowingPlants)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tamsel

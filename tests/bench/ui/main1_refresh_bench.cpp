// One press of "+ 12:00" as the player makes it: the step, then the main window's
// refresh, drawn offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "bench_game.h"
#include "platform/view_host.h"
#include "views.h"

namespace tamsel {
namespace {

void BM_PressWithMainWindowRefresh(benchmark::State& state) {
  for (auto _ : state) {
    // A press changes the game, so each pass builds a fresh one while the clock is stopped.
    state.PauseTiming();
    auto bench = std::make_unique<BenchGame>();
    auto host = std::make_unique<ViewHost>(bench->game);
    RegisterViews(*host);
    Main1& main1 = bench->game.windows.Get<Main1>();
    // The window is opened before the clock starts; the timed press then covers the step and the
    // refresh, not the first showing.
    host->Run([&] { main1.Show(); });
    state.ResumeTiming();
    host->Run([&] { main1.add12time_Click(); });
    state.PauseTiming();
    // The host was built on bench->game, so it goes first, while the game still exists.
    host.reset();
    bench.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PressWithMainWindowRefresh)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tamsel

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is constructed, so the variable must
  // be set before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

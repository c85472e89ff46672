// Saving a game: building and scrambling the 448 lines in memory, and the whole
// save with its files written, flushed and renamed into place.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench_game.h"
#include "savegames/save_lines.h"
#include "savegames/savingloading.h"
#include "savegames/scrambler.h"

namespace tamsel {
namespace {

void BM_BuildAndScrambleSaveLines(benchmark::State& state) {
  BenchGame bench;
  for (auto _ : state) {
    auto scrambled = ScrambleLines(BuildSaveLines(bench.game));
    benchmark::DoNotOptimize(scrambled);
  }
}
BENCHMARK(BM_BuildAndScrambleSaveLines)->Unit(benchmark::kMicrosecond);

void BM_SaveGameToDisk(benchmark::State& state) {
  BenchGame bench;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tamsel_bench_" + std::to_string(getpid()));
  bench.game.folders = Folders(bench.desktop.assets, dir);
  Savingloading& window = bench.game.windows.Get<Savingloading>();
  window.save.enabled = true;
  window.newgamet = "Bench";
  window.save_Click();  // later saves update this one
  for (auto _ : state) window.save_Click();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveGameToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamsel

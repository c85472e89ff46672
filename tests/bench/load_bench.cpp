// Loading a saved game: the read-and-check of the 448 lines in memory, and the
// whole load through the Load button, file read and windows' rules included.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "bench_game.h"
#include "kernel/file_port.h"
#include "savegames/save_lines.h"
#include "savegames/saved_game_reader.h"
#include "savegames/savingloading.h"
#include "savegames/scrambler.h"

namespace tamsel {
namespace {

void BM_CheckSavedGameLines(benchmark::State& state) {
  BenchGame bench;
  const std::vector<std::string> scrambled = *ScrambleLines(BuildSaveLines(bench.game));
  for (auto _ : state) {
    auto plain = UnscrambleSavedGame(scrambled);
    benchmark::DoNotOptimize(plain);
  }
}
BENCHMARK(BM_CheckSavedGameLines)->Unit(benchmark::kMicrosecond);

void BM_LoadGameFromDisk(benchmark::State& state) {
  BenchGame bench;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("tamsel_load_bench_" + std::to_string(getpid()));
  bench.game.folders = Folders(bench.desktop.assets, dir);
  Savingloading& window = bench.game.windows.Get<Savingloading>();
  window.save.enabled = true;
  window.newgamet = "Bench";
  window.save_Click();
  for (auto _ : state) {
    window.gamelist.SelectText("Bench");
    window.load_Click();
    bench.game.windows.CollectDiscarded();
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadGameFromDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tamsel

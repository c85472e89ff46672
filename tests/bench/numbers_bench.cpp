// How fast the game reads and writes the numbers it keeps as text; the step
// does this hundreds of times.
#include <benchmark/benchmark.h>

#include <string>

#include "kernel/currency.h"
#include "kernel/numbers.h"

namespace tamsel {
namespace {

void BM_LeadingNumber(benchmark::State& state) {
  // DoNotOptimize keeps the compiler from dropping a call whose result is not used.
  for (auto _ : state) benchmark::DoNotOptimize(LeadingNumber("  1234.567"));
  // With the iteration count given as items, the report also shows conversions per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeadingNumber);

void BM_WholeNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WholeNumber("1,234,567.89"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WholeNumber);

void BM_ShortestDecimal(benchmark::State& state) {
  double value = 0.1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ShortestDecimal(value));
    // The value moves on with each pass, 0.1, 0.47, 0.84 and so on, so the timing covers decimals
    // of differing length and not one fixed number.
    value += 0.37;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ShortestDecimal);

void BM_GroupedTwoDecimals(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GroupedTwoDecimals(1234567.891));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GroupedTwoDecimals);

void BM_RoundHalfEven(benchmark::State& state) {
  // 85.5 lies exactly halfway between two whole numbers, so the timed call has to settle a tie.
  for (auto _ : state) benchmark::DoNotOptimize(RoundHalfEven(85.5));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundHalfEven);

void BM_CurrencyParseAndShow(benchmark::State& state) {
  // The parse result is dereferenced unchecked, so the text given here must be one that
  // Currency::Parse accepts.
  for (auto _ : state)
    benchmark::DoNotOptimize(Currency::Parse("9,000,000.00")->GroupedTwoDecimals());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CurrencyParseAndShow);

}  // namespace
}  // namespace tamsel

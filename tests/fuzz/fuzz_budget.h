#pragma once
// How long a fuzz run goes on: so many inputs or so many seconds, whichever comes first,
// so a run on a loaded machine ends in time and says how far it got. A run that tried
// fewer inputs than its floor fails: it proved too little to pass.
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace tamsel::fuzz {

class Budget {
 public:
  // inputs, seconds and floor as given on the command line; no seconds means no time
  // limit, no floor a tenth of the inputs.
  Budget(const char* inputs, const char* seconds, const char* floor, long defaultInputs)
      : inputs_(inputs ? std::atol(inputs) : defaultInputs),
        seconds_(seconds ? std::atof(seconds) : 0.0),
        floor_(floor ? std::atol(floor) : inputs_ / 10) {}

  // Whether the input numbered so is still to be tried.
  bool More(long input) const {
    if (input >= inputs_) return false;
    return seconds_ <= 0.0 || Elapsed() < seconds_;
  }
  // Says how many inputs were tried against the floor; whether they reach it.
  bool ReachedFloor(long tried) const {
    std::printf("tried %ld inputs, at least %ld wanted\n", tried, floor_);
    if (tried < floor_) std::fprintf(stderr, "too few inputs tried: %ld, below the floor\n", tried);
    return tried >= floor_;
  }
  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  long inputs_;
  double seconds_;
  long floor_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tamsel::fuzz

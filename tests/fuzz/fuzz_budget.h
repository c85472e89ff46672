#pragma once
// How long a fuzz run goes on: so many inputs or so many seconds, whichever comes first,
// so a run on a loaded machine ends in time and says how far it got.
#include <chrono>
#include <cstdlib>

namespace tamsel::fuzz {

class Budget {
 public:
  // inputs and seconds as given on the command line; no seconds means no time limit.
  Budget(const char* inputs, const char* seconds, long defaultInputs)
      : inputs_(inputs ? std::atol(inputs) : defaultInputs),
        seconds_(seconds ? std::atof(seconds) : 0.0) {}

  // Whether the input numbered so is still to be tried.
  bool More(long input) const {
    if (input >= inputs_) return false;
    return seconds_ <= 0.0 || Elapsed() < seconds_;
  }
  double Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  long inputs_;
  double seconds_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace tamsel::fuzz

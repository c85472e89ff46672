#include "kernel/random.h"

#include <stdexcept>

namespace tamsel {

SeededRandom::SeededRandom() : engine_(std::random_device{}()) {}

SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

// 53 random bits scaled into [0, 1): never 1.0, unlike some library distributions.
double SeededRandom::Next() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

double ScriptedRandom::Next() {
  if (draws_.empty()) throw std::logic_error("ScriptedRandom: no draws left");
  const double draw = draws_.front();
  draws_.pop_front();
  return draw;
}

}  // namespace tamsel

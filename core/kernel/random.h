#pragma once
// The game's one source of chance. It is seeded once per run and never reseeded:
// draws taken in quick succession must not repeat.
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

namespace tamsel {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform number in [0, 1).
  virtual double Next() = 0;
};

class SeededRandom final : public RandomSource {
 public:
  SeededRandom();  // seeded from the system's entropy
  explicit SeededRandom(std::uint64_t seed);
  double Next() override;

 private:
  std::mt19937_64 engine_;
};

// Plays back a fixed list of draws, for tests. Running out is a fault of the test.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<double> draws) : draws_(draws) {}
  void Push(double draw) { draws_.push_back(draw); }
  void Push(std::initializer_list<double> draws) { draws_.insert(draws_.end(), draws); }
  double Next() override;
  std::size_t Remaining() const { return draws_.size(); }

 private:
  std::deque<double> draws_;
};

}  // namespace tamsel

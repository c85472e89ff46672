/*
 * Checks that seeded draws lie from 0 up to but not including 1 and that scripted draws come back
 * in order.
 */
#include "kernel/random.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace tamsel {
namespace {

TEST(SeededRandom, DrawsInQuickSuccessionDoNotRepeat) {
  SeededRandom random;
  std::set<double> seen;
  for (int i = 0; i < 1000; ++i) {
    const double draw = random.Next();
    EXPECT_GE(draw, 0.0);
    EXPECT_LT(draw, 1.0);
    seen.insert(draw);
  }
  // A set drops duplicates, so 1000 entries mean that no draw came twice.
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(SeededRandom, SameSeedSameSequence) {
  SeededRandom a(42), b(42);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Next(), b.Next());
}

TEST(ScriptedRandom, PlaysBackItsDrawsThenComplains) {
  ScriptedRandom random{0.25, 0.5};
  random.Push(0.75);
  EXPECT_EQ(random.Next(), 0.25);
  EXPECT_EQ(random.Next(), 0.5);
  EXPECT_EQ(random.Next(), 0.75);
  // Push added a third draw, so the fourth call finds none left.
  EXPECT_THROW(random.Next(), std::logic_error);
}

}  // namespace
}  // namespace tamsel

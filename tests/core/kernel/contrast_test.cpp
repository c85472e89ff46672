#include "kernel/contrast.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

TEST(ContrastRatio, IsTheWcagRatioWhicheverColourIsLighter) {
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({255, 255, 255}, {0, 0, 0}), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({119, 119, 119}, {255, 255, 255}), 4.48, 0.005);  // just short of AA
  EXPECT_NEAR(ContrastRatio({40, 90, 200}, {40, 90, 200}), 1.0, 1e-9);
  // Green weighs most, blue least.
  EXPECT_GT(ContrastRatio({0, 128, 0}, {0, 0, 0}), ContrastRatio({128, 0, 0}, {0, 0, 0}));
  EXPECT_GT(ContrastRatio({128, 0, 0}, {0, 0, 0}), ContrastRatio({0, 0, 128}, {0, 0, 0}));
}

TEST(StandOut, IsWhatTheStrongestTenthOfPixelsReach) {
  std::vector<double> faint(90, 1.5);
  for (int i = 0; i < 10; ++i) faint.push_back(8.0);
  EXPECT_EQ(StandOut(faint), 8.0);  // a bold stroke in its colour among soft edges
  faint.pop_back();
  EXPECT_EQ(StandOut(faint), 1.5);  // too few pixels reach the colour
  EXPECT_EQ(StandOut({2.0, 7.0, 3.0}), 7.0);
  EXPECT_EQ(StandOut({}), 1.0);
}

}  // namespace
}  // namespace tamsel

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

// One strain's walk: its price, the two draws for the rise and the fall, any draws
// the store's price rule takes, and where it ends.
struct Walk {
  const char* start;
  double riseDraw, fallDraw;
  std::vector<double> priceRuleDraws;
  const char* end;
  const char* arrow;
};

const std::vector<Walk> kWalks{
    {"5.72", 0, 0, {}, "5.72", ""},            // inside the band the pull cancels out
    {"5.70", 0, 0, {}, "5.70", ""},            // down to 5.65, then back up
    {"5.80", 0, 0, {}, "5.75", "\\/"},         // above the band: pulled down
    {"5.00", 0, 0, {}, "5.05", "/\\"},         // below it: pulled up
    {"5.50", 0.5, 0.1, {}, "5.70", "/\\"},     // +0.25 -0.05 lands on 5.70 and stays
    {"1.20", 0.1, 0.9, {0.5}, "1.35", "/\\"},  // 0.80 is raised by 0.50 before the pull
    {"9.95", 0.4, 0, {}, "10.10", "/\\"},      // compared as numbers, not as texts
    {"10.05", 0, 0.4, {}, "9.80", "\\/"},
};

class MarketDriftTest : public ::testing::Test {
 protected:
  Data& data() { return t.game.windows.Get<Data>(); }
  Stashharvest& stash() { return t.game.windows.Get<Stashharvest>(); }
  // Every strain gets a walk: the table's first, the rest left where they are.
  void SetUpWalks() {
    for (int index = 0; index < kStockStrainCount; ++index) {
      const Walk walk = index < static_cast<int>(kWalks.size()) ? kWalks[index] : Steady();
      data().strain[index] = walk.start;
      t.desktop.random.Push({walk.riseDraw, walk.fallDraw});
      for (double draw : walk.priceRuleDraws) t.desktop.random.Push(draw);
    }
  }
  static Walk Steady() { return {"5.72", 0, 0, {}, "5.72", ""}; }

  testing::TestGame t;
};

TEST_F(MarketDriftTest, EachPriceRisesFallsAndIsPulledTowardsTheCentre) {
  data().strain[15] = "3.33";
  SetUpWalks();
  MoveMarketPrices(t.game);
  for (int index = 0; index < kStockStrainCount; ++index) {
    const Walk walk = index < static_cast<int>(kWalks.size()) ? kWalks[index] : Steady();
    EXPECT_EQ(data().strain[index].get(), walk.end) << walk.start;
    EXPECT_EQ(stash().List2.items[index], walk.end) << walk.start;
    EXPECT_EQ(stash().List3.items[index], walk.arrow) << walk.start;
  }
  EXPECT_EQ(data().strain[15].get(), "3.33");
  EXPECT_EQ(t.desktop.random.Remaining(), 0u);
}

TEST_F(MarketDriftTest, TheArrowsAreRebuiltOneRowPerStrainEveryTime) {
  for (int run = 0; run < 3; ++run) {
    SetUpWalks();
    MoveMarketPrices(t.game);
    ASSERT_EQ(stash().List3.items.size(), static_cast<std::size_t>(kStockStrainCount));
    EXPECT_EQ(stash().List3.items[2], "\\/") << run;
    EXPECT_EQ(stash().List3.items[3], "/\\") << run;
  }
  EXPECT_EQ(stash().List1.items.front(), "Afghan");
  EXPECT_EQ(stash().List1.items.back(), "Snow White");
}

// A simulation has no step drift, so loading the main window is what moves its prices.
TEST_F(MarketDriftTest, LoadingTheMainWindowMovesPricesInASimulation) {
  data().gametype = "sim";
  SetUpWalks();
  t.game.windows.Discard<Main1>();
  t.game.windows.Get<Main1>();
  EXPECT_EQ(data().strain[2].get(), "5.75");
  EXPECT_EQ(stash().List2.items[3], "5.05");
  EXPECT_EQ(stash().List3.items[3], "/\\");
  EXPECT_EQ(data().strain[15].get(), "5.70");
}

}  // namespace
}  // namespace tamsel

/*
 * Checks the market report that ReportMarketPrices makes after an update: it can name a low or a
 * high price or move one strain's price by 2.00, and it refreshes the price board. A table of
 * scripted random draws drives the first test, whose rows share one game and so reset prices,
 * caption and picture before the call. The caption "Update Complete" must stand beforehand,
 * because with other text, as the second test shows, nothing is rolled.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

constexpr double kLowReport = 0.0, kHighReport = 0.2, kDrop = 0.4, kRise = 0.5;
constexpr int kSnowWhite = 14;

// The draw that picks a strain for a drop or a rise.
double StrainDraw(int strain) { return strain * 0.999 / 14; }

// One draw stands for a report on low or high prices, which leaves the prices alone. Two draws
// stand for a drop or a rise, the second picking the strain.
struct Report {
  const char* name;
  std::vector<std::pair<int, const char*>> prices;  // the rest stand at 5.70
  std::vector<double> draws;
  int strain;  // whose stored price is checked
  const char* stored;
  const char* advice;
};

const std::vector<Report> kReports{
    {"the last low strain",
     {{0, "4.50"}, {kSnowWhite, "3.10"}},
     {kLowReport},
     kSnowWhite,
     "3.10",
     "The market price of Snow White is low at 3.10 per gram."},
    {"no low strain", {}, {kLowReport}, 0, "5.70", "Update Complete"},
    {"the last high strain",
     {{3, "6.50"}, {5, "7.10"}},
     {kHighReport},
     5,
     "7.10",
     "The market price of Haze is high at 7.10 per gram."},
    {"a drop to a low price",
     {{2, "5.20"}},
     {kDrop, StrainDraw(2)},
     2,
     "3.20",
     "The value of California Orange has seen a sudden drop in the market, prices are low."},
    {"a drop that stays above 4.00",
     {{kSnowWhite, "7.00"}},
     {kDrop, StrainDraw(kSnowWhite)},
     kSnowWhite,
     "5.00",
     "The price of Snow White has seen a sudden drop in the market."},
    {"no drop below 4.00", {{6, "3.99"}}, {kDrop, StrainDraw(6)}, 6, "3.99", "Update Complete"},
    {"a rise to a high price",
     {{0, "8.00"}},
     {kRise, StrainDraw(0)},
     0,
     "10.00",
     "The value of Afghan has seen a sudden rise in the market, prices are high."},
    {"a rise that stays at 8.00 or less",
     {{9, "5.00"}},
     {0.99, StrainDraw(9)},  // event 10 rises too
     9,
     "7.00",
     "The price of White Widow has seen a sudden rise in the market."},
    {"no rise above 8.00", {{7, "8.01"}}, {kRise, StrainDraw(7)}, 7, "8.01", "Update Complete"},
};

class MarketReportTest : public ::testing::Test {
 protected:
  Data& data() { return t.game.windows.Get<Data>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Stashharvest& stash() { return t.game.windows.Get<Stashharvest>(); }

  testing::TestGame t;
};

TEST_F(MarketReportTest, EachEventReportsOnTheAdviceLineAndTheBoardShowsThePrices) {
  for (const Report& report : kReports) {
    for (int strain = 0; strain < kStockStrainCount; ++strain) data().strain[strain] = "5.70";
    for (const auto& [strain, price] : report.prices) data().strain[strain] = price;
    for (double draw : report.draws) t.desktop.random.Push(draw);
    // The previous row may have left its advice here, which would stop this roll.
    main1().info.caption = "Update Complete";
    main1().buttons.file = "\\skin\\buttonsinfo.bmp";
    ReportMarketPrices(t.game);
    EXPECT_EQ(data().strain[report.strain].get(), report.stored) << report.name;
    EXPECT_EQ(stash().List2.items[report.strain], report.stored) << report.name;
    EXPECT_EQ(main1().info.caption.get(), report.advice) << report.name;
    const bool told = report.advice != std::string("Update Complete");
    const bool reportRolled = report.draws.size() == 1;
    // The low report that finds no strain still changes the picture although the advice stays. A
    // refused drop or rise, which used two draws, leaves the picture alone.
    EXPECT_EQ(main1().buttons.file,
              told || reportRolled ? "\\skin\\buttonsinfo1.bmp" : "\\skin\\buttonsinfo.bmp")
        << report.name;
    // A draw left over would be taken as the next row's event.
    EXPECT_EQ(t.desktop.random.Remaining(), 0u) << report.name;
  }
}

TEST_F(MarketReportTest, WithoutUpdateCompleteNothingIsRolledButTheBoardIsRebuilt) {
  data().strain[4] = "2.22";
  // Emptied first, so the full list below can only come from the rebuild.
  stash().List1.Clear();
  main1().info.caption = "Your Haze needs watering.";
  ReportMarketPrices(t.game);  // a draw would throw: none is scripted
  EXPECT_EQ(main1().info.caption.get(), "Your Haze needs watering.");
  EXPECT_EQ(stash().List1.items.size(), static_cast<std::size_t>(kStockStrainCount));
  EXPECT_EQ(stash().List1.items[kSnowWhite], "Snow White");
  EXPECT_EQ(stash().List2.items[4], "2.22");
}

}  // namespace
}  // namespace tamsel

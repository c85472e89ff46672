// After a step of a "full" game the market may make the news: a cheap or a dear
// strain, or one whose price suddenly drops or rises by 2.00.
#include <string>

#include "economy/strain_price.h"
#include "game/game.h"
#include "harvest/market_board.h"
#include "harvest/stashharvest.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

constexpr double kLowPrice = 4.50;
constexpr double kHighPrice = 6.50;
constexpr double kDropFloor = 4.00;    // a drop needs at least this, and below it prices are low
constexpr double kRiseCeiling = 8.00;  // a rise needs at most this, and above it prices are high
constexpr double kSuddenMove = 2.00;

std::string NameOf(int strain) { return std::string(kStrainNames[strain]); }

// The last strain in catalogue order that qualifies is the one reported.
template <class Qualifies>
void ReportPrices(Game& game, const char* level, Qualifies qualifies) {
  const Data& data = game.windows.Get<Data>();
  for (int strain = 0; strain < kStockStrainCount; ++strain)
    if (qualifies(PriceOf(data.strain[strain])))
      ShowAdvice(game, "The market price of " + NameOf(strain) + " is " + level + " at " +
                           data.strain[strain].get() + " per gram.");
  SetAdviceIcon(game, AdviceIcon::Information);
}

int DrawStrain(Game& game) {
  return static_cast<int>(RoundHalfAway(game.random.Next() * (kStockStrainCount - 1)));
}

// Written plain; the store brings the price back to two decimals.
double MovePrice(Text& price, double amount) {
  price = ShortestDecimal(RoundHalfAway(PriceOf(price) + amount, 2));
  return PriceOf(price);
}

void SuddenDrop(Game& game) {
  const int strain = DrawStrain(game);
  Text& price = game.windows.Get<Data>().strain[strain];
  if (PriceOf(price) < kDropFloor) return;
  const double now = MovePrice(price, -kSuddenMove);
  ShowAdvice(game, "The price of " + NameOf(strain) + " has seen a sudden drop in the market.",
             AdviceIcon::Information);
  if (now < kDropFloor)
    ShowAdvice(game, "The value of " + NameOf(strain) +
                         " has seen a sudden drop in the market, prices are low.");
}

void SuddenRise(Game& game) {
  const int strain = DrawStrain(game);
  Text& price = game.windows.Get<Data>().strain[strain];
  if (PriceOf(price) > kRiseCeiling) return;
  const double now = MovePrice(price, kSuddenMove);
  ShowAdvice(game, "The price of " + NameOf(strain) + " has seen a sudden rise in the market.",
             AdviceIcon::Information);
  if (now > kRiseCeiling)
    ShowAdvice(game, "The value of " + NameOf(strain) +
                         " has seen a sudden rise in the market, prices are high.");
}

// Event 0 to 10; 0 and 10 come half as often as the rest.
void RollMarketEvent(Game& game) {
  switch (static_cast<int>(RoundHalfAway(game.random.Next() * 10))) {
    case 0:
    case 1:
    case 6:
    case 7:
      ReportPrices(game, "low", [](double price) { return price <= kLowPrice; });
      break;
    case 2:
    case 3:
    case 8:
    case 9:
      ReportPrices(game, "high", [](double price) { return price >= kHighPrice; });
      break;
    case 4:
      SuddenDrop(game);
      break;
    default:
      SuddenRise(game);
  }
}

}  // namespace

// The board shows every price change of the step, whether or not there was news.
void ReportMarketPrices(Game& game) {
  if (game.windows.Get<Main1>().info.caption.get() == "Update Complete") RollMarketEvent(game);
  FillMarketBoard(game.windows.Get<Stashharvest>(), game.windows.Get<Data>());
}

}  // namespace tamsel

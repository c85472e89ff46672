// Every price is written through the store's price rule and read back before the
// next move, so the rule's raises near 1.00 take part in the rest of the walk.
#include <string>
#include <vector>

#include "economy/strain_price.h"
#include "game/game.h"
#include "harvest/market_board.h"
#include "harvest/stashharvest.h"
#include "kernel/numbers.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

constexpr double kMaxStep = 0.5;
constexpr double kCentre = 5.70;
constexpr double kPull = 0.05;

// A draw scaled to the step, in whole cents.
double DrawCents(Game& game, double scale) { return RoundHalfAway(game.random.Next() * scale, 2); }

void AddToPrice(Text& price, double amount) { price = GroupedTwoDecimals(PriceOf(price) + amount); }

// Above 5.75 it drops by 0.05, below 5.70 it gains 0.05; in between it ends where
// it was. The corrections are written plain and the store brings them to two decimals.
void PullTowardsCentre(Text& price) {
  if (PriceOf(price) >= kCentre) price = ShortestDecimal(RoundHalfAway(PriceOf(price) - kPull, 2));
  if (PriceOf(price) <= kCentre) price = ShortestDecimal(RoundHalfAway(PriceOf(price) + kPull, 2));
}

std::string Arrow(double before, double after) {
  if (after < before) return "\\/";
  if (after > before) return "/\\";
  return "";
}

}  // namespace

void MoveMarketPrices(Game& game) {
  Data& data = game.windows.Get<Data>();
  std::vector<std::string> arrows;
  for (int index = 0; index < kStockStrainCount; ++index) {
    Text& price = data.strain[index];
    const double before = PriceOf(price);
    AddToPrice(price, DrawCents(game, kMaxStep));
    AddToPrice(price, DrawCents(game, -kMaxStep));
    PullTowardsCentre(price);
    arrows.push_back(Arrow(before, PriceOf(price)));
  }
  Stashharvest& stash = game.windows.Get<Stashharvest>();
  FillMarketBoard(stash, data);
  // One row per strain, so the arrows stay beside their prices.
  stash.List3.Clear();
  stash.List3.items = std::move(arrows);
}

}  // namespace tamsel

#include "economy/market.h"

#include <array>
#include <cstddef>
#include <string>

#include "game/game.h"
#include "kernel/currency.h"
#include "kernel/input_range.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

// Trends wait until the first week of a game is over.
constexpr double kFirstTrendHour = 168;

struct TrendKind {
  const char* name;
  double step;  // the price change of each twelve hours
  int steps;
  // The announcement is these two around the strain's name.
  const char* before;
  const char* after;
};

// Drawn by index, so rises and falls are equally likely.
constexpr std::array<TrendKind, 6> kTrendKinds{{
    {"averagemediumrise", 0.20, 16, "Word is that ",
     " supplies are running low, market prices are set to rise over the next week."},
    {"fasthighrise", 0.90, 6, "Supplies of ",
     " have been cut off, market prices are set to rise sharply over the next few days."},
    {"slowlowrise", 0.15, 28, "",
     " is currently popular on the street, market prices are set for a slow rise over the "
     "next couple of weeks."},
    {"averagemediumfall", -0.20, 16, "Word is that ",
     " supplies are increasing, market prices are set to fall over the next week."},
    {"fasthighfall", -0.70, 6, "Supplies of ",
     " have rocketed, market prices are set to fall sharply over the next few days."},
    {"slowlowfall", -0.15, 28, "",
     " is getting less popular on the street, market prices are set for a slow decline over "
     "the next couple of weeks."},
}};

const TrendKind* RunningTrend(const Data& data) {
  for (const TrendKind& kind : kTrendKinds)
    if (data.marketchange.get() == kind.name) return &kind;
  return nullptr;
}

// A draw of 0..last, rounded, so the two ends come half as often as the rest.
std::size_t DrawIndex(Game& game, std::size_t last) {
  return static_cast<std::size_t>(RoundHalfAway(game.random.Next() * static_cast<double>(last)));
}

// A notice that waited is told only while the trend it announces still runs.
bool StillRunning(const Data& data, const TrendKind& kind, std::size_t strain) {
  return RunningTrend(data) == &kind && data.marketstrain.get() == std::to_string(strain);
}

void MoveTrendingPrice(Data& data, const TrendKind& kind) {
  const int strain = static_cast<int>(LeadingNumber(data.marketstrain.get()));
  if (!InRange(strain, kStrainNames)) return;
  Text& price = data.strain[strain];
  // Written plain: the store's price rule brings it to two decimals and above 1.00.
  const Currency now = Currency::ParseOrZero(price.get());
  price = ShortestDecimal((now + Currency::FromDouble(kind.step)).ToDouble());
}

}  // namespace

void StartMarketTrend(Game& game) {
  Data& data = game.windows.Get<Data>();
  if (!data.marketchange.get().empty()) return;
  const std::size_t strain = DrawIndex(game, kStrainNames.size() - 1);
  const TrendKind& kind = kTrendKinds[DrawIndex(game, kTrendKinds.size() - 1)];
  data.marketstrain = std::to_string(strain);
  data.marketchange = kind.name;
  data.marketcountdown = std::to_string(kind.steps);
  game.windows.Announce<Market>(NewsSort::Offer, [&game, &kind, strain](Market& notice) {
    if (!StillRunning(game.windows.Get<Data>(), kind, strain)) return false;
    notice.otext.caption = kind.before + std::string(kStrainNames[strain]) + kind.after;
    return true;
  });
}

// The price moves before the count goes down, so a trend of n steps moves the
// price n times.
void ApplyMarketTrend(Game& game) {
  Data& data = game.windows.Get<Data>();
  if (LeadingNumber(data.time.get()) < kFirstTrendHour) return;
  const TrendKind* kind = RunningTrend(data);
  if (!kind) return;
  MoveTrendingPrice(data, *kind);
  AddToNumberText(data.marketcountdown, -1);
  if (data.marketcountdown.get() != "0") return;
  data.marketchange = "";
  data.marketstrain = "";
}

void Market::Form_Click() { game_.windows.Discard<Market>(); }

void Market::Form_LostFocus() { KeepDialogFocus(game_); }

}  // namespace tamsel

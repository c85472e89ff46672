#include "store/data.h"

#include <string>
#include <utility>

#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

template <std::size_t... Index>
std::array<Text, sizeof...(Index)> DesignPrices(std::index_sequence<Index...>) {
  // Every stock strain starts unpriced; the sixteenth price is kept but never read.
  return {Text(Index == kStrainPriceCount - 1 ? "5.70" : "0.00")...};
}

}  // namespace

Data::Data(Game& game)
    : Window(game), strain(DesignPrices(std::make_index_sequence<kStrainPriceCount>())) {
  for (int slot = 0; slot < 3; ++slot) {
    phealth[slot].OnChange([this] { phealth_Change(); });
    rating[slot].OnChange([this, slot] { rating_Change(slot); });
    nitrogendefcount[slot].OnChange([this, slot] { nitrogendefcount_Change(slot); });
    phosdefcount[slot].OnChange([this, slot] { phosdefcount_Change(slot); });
    potadefcount[slot].OnChange([this, slot] { potadefcount_Change(slot); });
    nutrientburncount[slot].OnChange([this, slot] { nutrientburncount_Change(slot); });
    ppercent[slot].OnChange([this, slot] { ppercent_Change(slot); });
  }
  for (int index = 0; index < kStrainPriceCount; ++index)
    strain[index].OnChange([this, index] { strain_Change(index); });
}

// Health stays within 0..99 in all three slots, whichever one changed.
void Data::phealth_Change() {
  for (auto& health : phealth)
    if (LeadingNumber(health.get()) > 99) health = "99";
  for (auto& health : phealth)
    if (LeadingNumber(health.get()) < 0) health = "0";
}

void Data::rating_Change(int slot) {
  if (LeadingNumber(rating[slot].get()) <= 5) rating[slot] = "5";
}

// Only one deficiency of nitrogen, phosphorus and potassium is active at a time.
// The order of the writes matters: clearing a counter whose flag is still set runs
// that deficiency's own rule first.
void Data::nitrogendefcount_Change(int slot) {
  if (nitrogendef[slot] != 1) return;
  phosdefcount[slot] = "0";
  phosdef[slot] = 0;
  potadef[slot] = 0;
  potadefcount[slot] = "0";
  nutrientburn[slot] = 0;
}

void Data::phosdefcount_Change(int slot) {
  if (phosdef[slot] != 1) return;
  potadefcount[slot] = "0";
  potadef[slot] = 0;
  nitrogendef[slot] = 0;
  nitrogendefcount[slot] = "0";
  nutrientburn[slot] = 0;
}

void Data::potadefcount_Change(int slot) {
  if (potadef[slot] != 1) return;
  phosdefcount[slot] = "0";
  phosdef[slot] = 0;
  nitrogendef[slot] = 0;
  nitrogendefcount[slot] = "0";
  nutrientburn[slot] = 0;
}

// A burn that has just started ends every deficiency.
void Data::nutrientburncount_Change(int slot) {
  if (nutrientburncount[slot].get() != "1") return;
  potadefcount[slot] = "0";
  potadef[slot] = 0;
  nitrogendef[slot] = 0;
  nitrogendefcount[slot] = "0";
  phosdef[slot] = 0;
  phosdefcount[slot] = "0";
}

void Data::ppercent_Change(int slot) {
  const auto percent = WholeNumber(ppercent[slot].get());
  if (!percent || *percent <= 0 || *percent >= 2) return;
  ShowAdvice(game_,
             "You can now see the percentage of flowering completed for your " +
                 game_.windows.Get<Main1>().pname[slot].caption.get() +
                 " under the tick box used to select the plant.",
             AdviceIcon::Information);
}

// Prices stay above 1.00 and always show two decimals. A low price gets random
// raises until it is above 1.00. Each write of the rule would run the rule again
// and settle the price before the write's caller goes on, which then finds nothing
// left to do; so the rule looks again after each of its own writes, in a loop, as
// deep as the price is low and never deeper on the stack.
void Data::strain_Change(int index) {
  if (settlingPrice_) return;  // the loop below looks at its own writes
  settlingPrice_ = true;
  Text& price = strain[index];
  const auto changed = [&price](std::string text) {
    if (text == price.get()) return false;
    price = std::move(text);
    return true;
  };
  for (;;) {
    const double value = RoundHalfEven(WholeNumber(price.get()).value_or(0), 2);
    if (value <= 1.0) {
      const double raise = RoundHalfEven(RoundHalfEven(game_.random.Next(), 4), 2);
      if (changed(ShortestDecimal(value + raise))) continue;
    }
    if (WholeNumber(price.get()).value_or(0) < 1 &&
        changed(ShortestDecimal(LeadingNumber(price.get()) + 1.2)))
      continue;
    if (!changed(GroupedTwoDecimals(WholeNumber(price.get()).value_or(0)))) break;
  }
  settlingPrice_ = false;
}

}  // namespace tamsel

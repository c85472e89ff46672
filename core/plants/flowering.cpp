// Potency, flowering days, harvest weight and flowering progress.
#include <array>
#include <string>
#include <string_view>

#include "economy/scientist.h"
#include "game/game.h"
#include "kernel/currency.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// Potency is counted in four decimals, like money.
Currency PotencyDraw(Game& game) {
  const double draw = Currency::FromDouble(game.random.Next() * 0.001).ToDouble();
  return Currency::FromDouble(RoundHalfEven(draw, 3));
}

// The better the plant is kept, the faster it gains potency.
Currency PotencyStep(double rating) {
  struct Tier {
    double rating;
    double step;
  };
  constexpr std::array<Tier, 10> kTiers{{{95, 0.015},
                                         {90, 0.013},
                                         {80, 0.012},
                                         {70, 0.011},
                                         {60, 0.010},
                                         {50, 0.009},
                                         {40, 0.008},
                                         {30, 0.007},
                                         {20, 0.006},
                                         {10, 0.005}}};
  for (const Tier& tier : kTiers)
    if (rating >= tier.rating) return Currency::FromDouble(tier.step);
  return {};
}

// A weaker lamp gives less weight; any lamp not listed counts as a 600 W one.
double LampDivisor(std::string_view lamp) {
  struct Lamp {
    std::string_view name;
    double divisor;
  };
  constexpr std::array<Lamp, 10> kLamps{{{"70w HPS", 5},
                                         {"70w MH", 5},
                                         {"150w HPS", 4},
                                         {"150w MH", 4},
                                         {"250w HPS", 3.5},
                                         {"250w MH", 3.5},
                                         {"400w HPS", 3},
                                         {"400w MH", 3},
                                         {"1000w HPS", 1.5},
                                         {"1000w MH", 1.5}}};
  for (const Lamp& entry : kLamps)
    if (entry.name == lamp) return entry.divisor;
  return 2;
}

// A plant 3 tall that has no potency yet starts between 0.151 and 0.300.
void GiveStartingPotency(Game& game, int slot) {
  Main1& main1 = game.windows.Get<Main1>();
  if (LeadingNumber(main1.pheight[slot].caption.get()) < 3) return;
  if (main1.ppotency[slot].caption.get() != "0") return;
  double start = 0;
  while (start <= 0.15) start = RoundHalfEven(game.random.Next() * 0.3, 3);
  main1.ppotency[slot].caption = FixedDecimals(start, 3);
}

// A flowering superstrain climbs toward the scientist's value.
Currency SuperstrainGain(Game& game, int slot, Currency potency) {
  const Main1& main1 = game.windows.Get<Main1>();
  if (main1.status[slot].caption.get() != PlantStage::Flowering) return {};
  if (main1.pname[slot].caption.get().find("STR") == std::string::npos) return {};
  const Currency target =
      Currency::FromDouble(LeadingNumber(game.windows.Get<Scientist>().STRVALUE.get()));
  if (potency > target) return {};
  return Currency::FromDouble((target - Currency::FromDouble(4)).ToDouble() / 180);
}

void GrowSlotPotency(Game& game, int slot) {
  Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  Currency potency = Currency::FromDouble(LeadingNumber(main1.ppotency[slot].caption.get()));
  potency = potency + SuperstrainGain(game, slot, potency);
  Currency step = PotencyDraw(game);
  potency = potency + step;
  const double rating = LeadingNumber(data.rating[slot].get());
  if (rating >= 10) step = PotencyStep(rating);
  // A plant held back from flowering gains a second draw in place of its tier.
  if (LeadingNumber(data.veg[slot].get()) > 45 &&
      main1.status[slot].caption.get() != PlantStage::Flowering) {
    potency = potency + PotencyDraw(game);
    step = {};
  }
  potency = potency + step;
  main1.ppotency[slot].caption = ShortestDecimal(potency.ToDouble());
}

void AddGrams(Label& weight, double grams, bool pollinated, bool showing) {
  if (pollinated) grams /= 2;
  if (showing) AddToNumberText(weight.caption, grams);
}

}  // namespace

void GrowPotency(Game& game) {
  for (int slot = 0; slot < 3; ++slot) GiveStartingPotency(game, slot);
  // Only a growing plant gains: an empty slot or a seed carries nothing to the next plant.
  for (int slot = 0; slot < 3; ++slot)
    if (IsGrowing(game.windows.Get<Main1>().status[slot].caption.get()))
      GrowSlotPotency(game, slot);
}

void CountFloweringDays(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot)
    if (main1.status[slot].caption.get() == PlantStage::Flowering)
      AddToNumberText(data.daysflowering[slot], 0.5);
}

// The draws are made for every flowering plant old enough, but weight and
// progress show only once its picture has reached the flowering ones.
void GrowHarvestWeight(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    Main1& main1 = game.windows.Get<Main1>();
    Data& data = game.windows.Get<Data>();
    if (main1.status[slot].caption.get() != PlantStage::Flowering) continue;
    if (LeadingNumber(data.veg[slot].get()) < 25) continue;
    if (LeadingNumber(data.daysflowering[slot].get()) < 3) continue;
    const bool pollinated = data.beenpoll[slot] == 1;
    const bool showing = LeadingNumber(data.previousnum[slot].get()) >= 65;

    AddGrams(main1.pweight[slot], RoundHalfEven(game.random.Next() * 0.5 / 2, 2), pollinated,
             showing);
    const double light =
        LeadingNumber(data.rating[slot].get()) / 100 / LampDivisor(main1.coverme[slot].get());
    AddGrams(main1.pweight[slot], RoundHalfEven(light, 2), pollinated, showing);

    double progress = RoundHalfEven(game.random.Next() * 1.5 / 2, 2);
    if (progress <= 0.5) progress += 0.3;
    if (showing) AddToNumberText(data.ppercent[slot], progress);
  }
}

}  // namespace tamsel

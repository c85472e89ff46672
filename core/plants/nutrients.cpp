// Nutrient timers, neglect, the slow fading of fed nutrients, and the counters
// that turn a lack or an excess into a deficiency or a burn. Every counter write
// goes through the store, whose rules keep only one deficiency at a time, so the
// order of the writes below is part of the rules.
#include "plants/nutrients.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

double Read(const Text& value) { return LeadingNumber(value.get()); }

void Add(Text& value, double amount) { value = ShortestDecimal(Read(value) + amount); }

// A deficiency draw succeeds one time in `outOf`: the scaled draw rounds to 1.
bool DeficiencyDraw(Game& game, int outOf) {
  return RoundHalfEven(game.random.Next() * outOf) == 1;
}

// Lasting penalties of a deficiency once shown, and of an active burn: each
// also zeroes the counters of the problems the plant can no longer develop.
void ApplyLastingPenalty(Data& data, std::array<Text, 3>& target, int slot) {
  if (data.potdef[slot] == 1) {
    Add(target[slot], -0.1);
    data.phosdefcount[slot] = "0";
    data.nitrogendefcount[slot] = "0";
    data.nutrientburncount[slot] = "0";
  }
  if (data.nitdef[slot] == 1) {
    Add(target[slot], -0.1);
    data.phosdefcount[slot] = "0";
    data.potadefcount[slot] = "0";
    data.nutrientburncount[slot] = "0";
  }
  if (data.nutrientburn[slot] == 1) {
    Add(target[slot], -0.1);
    data.phosdefcount[slot] = "0";
    data.nitrogendefcount[slot] = "0";
    data.potadefcount[slot] = "0";
  }
}

void CountPhosphorus(Game& game, Data& data, int slot, bool flowering) {
  Text& count = data.phosdefcount[slot];
  if (Read(data.phoadd[slot]) == 0 && flowering) {
    Add(count, 1);
    if (DeficiencyDraw(game, 3) && (Read(count) == 3 || Read(count) == 6)) data.phosdef[slot] = 1;
  }
  if (Read(data.phoadd[slot]) >= 1 && Read(count) >= 1) Add(count, -1);
  if (data.phosdef[slot] == 1 && Read(count) == 0) data.phosdef[slot] = 0;
}

// Potassium and nitrogen count alike; they differ in when they start counting,
// the odds of the draw and the count at which it can start the deficiency.
struct Nutrient {
  Text& level;
  Text& count;
  Check& deficiency;
  double fromVegDays;
  int outOf;
  double startsAt;
};

void CountDeficiency(Game& game, const Nutrient& n, double vegDays) {
  if (vegDays >= n.fromVegDays && Read(n.level) == 0) {
    Add(n.count, 1);
    if (DeficiencyDraw(game, n.outOf) && Read(n.count) == n.startsAt) n.deficiency = 1;
  }
  if (Read(n.level) >= 1 && Read(n.count) >= 1) Add(n.count, -1);
  if (n.deficiency == 1 && Read(n.count) == 0) n.deficiency = 0;
  if (n.deficiency == 1 && Read(n.count) >= 20) n.count = "19";
  if (Read(n.count) > 25 && n.deficiency == 0) n.count = "1";
}

// Steps with the soil pH at 5 or below, or 7 or above; a flag a loaded game
// restored ends once the pH is back within 5.1..6.9.
void CountPhFluctuation(Data& data, int slot) {
  const double ph = Read(data.ph[slot]);
  if (ph != 0 && (ph >= 7 || ph <= 5)) Add(data.phfluctuationcount[slot], 1);
  if (data.phfluctuation[slot] == 1 && ph >= 5.1 && ph <= 6.9) {
    data.phfluctuationcount[slot] = "0";
    data.phfluctuation[slot] = 0;
  }
}

void CountBurn(Game& game, Data& data, int slot, double vegDays) {
  const double potassium = Read(data.potadd[slot]), nitrogen = Read(data.nitadd[slot]),
               calcium = Read(data.caladd[slot]), phosphorus = Read(data.phoadd[slot]);
  Text& count = data.nutrientburncount[slot];
  if (vegDays >= 9 && std::max({potassium, nitrogen, calcium, phosphorus}) > 3) {
    Add(count, 1);
    if (Read(count) >= 5) {
      data.nutrientburn[slot] = 1;
      count = "5";
    }
  }
  // Calcium is tolerated up to 4 before the burn can ease.
  if (Read(count) >= 1 && potassium < 3 && nitrogen < 3 && phosphorus < 3 && calcium < 4)
    LowerNutrientBurnCount(game, slot);
  if (Read(count) == 0) data.nutrientburn[slot] = 0;
}

void UpdateSlotDeficiencies(Game& game, int slot) {
  Data& data = game.windows.Get<Data>();
  ApplyLastingPenalty(data, data.rating, slot);
  ApplyLastingPenalty(data, data.phealth, slot);
  const bool flowering =
      game.windows.Get<Main1>().status[slot].caption.get() == PlantStage::Flowering;
  CountPhosphorus(game, data, slot, flowering);
  const double vegDays = Read(data.veg[slot]);
  CountDeficiency(game, {data.potadd[slot], data.potadefcount[slot], data.potadef[slot], 27, 5, 2},
                  vegDays);
  CountDeficiency(
      game, {data.nitadd[slot], data.nitrogendefcount[slot], data.nitrogendef[slot], 24, 4, 7},
      vegDays);
  CountPhFluctuation(data, slot);
  CountBurn(game, data, slot, vegDays);
}

}  // namespace

void LowerNutrientBurnCount(Game& game, int slot) {
  Text& count = game.windows.Get<Data>().nutrientburncount[slot];
  count = ShortestDecimal(std::max(0.0, Read(count) - 1));
}

void UpdateNutrientDeficiencies(Game& game) {
  for (int slot = 0; slot < 3; ++slot) UpdateSlotDeficiencies(game, slot);
}

// One decay counter for the whole game: every 14th step each level of 0.5 or
// more loses 0.5; smaller remains stay until the next feed.
void DecayNutrientAdditions(Game& game) {
  Data& data = game.windows.Get<Data>();
  Add(data.nutedecreasecount, 1);
  if (Read(data.nutedecreasecount) != 14) return;
  data.nutedecreasecount = "0";
  for (int slot = 0; slot < 3; ++slot)
    for (Text* level :
         {&data.potadd[slot], &data.nitadd[slot], &data.caladd[slot], &data.phoadd[slot]})
      if (Read(*level) >= 0.5) Add(*level, -0.5);
}

void AgeNutrientTimers(Game& game) {
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot)
    for (Text* timer : {&data.pot[slot], &data.pho[slot], &data.nit[slot], &data.cal[slot]})
      if (timer->get() != "na") Add(*timer, 12);
}

// "na" means never fed, which costs as much as a feed 400 or more hours ago.
// Calcium is never missed.
void ApplyNutrientNeglect(Game& game) {
  Data& data = game.windows.Get<Data>();
  const Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    const std::string& stage = main1.status[slot].caption.get();
    if (!IsGrowing(stage)) continue;
    const bool flowering = stage == PlantStage::Flowering;
    Text& health = data.phealth[slot];
    if (flowering && data.pho[slot].get() == "na") Add(health, -0.05);
    if (data.nit[slot].get() == "na") Add(health, -0.05);
    if (data.pot[slot].get() == "na") Add(health, -0.04);
    if (flowering && Read(data.pho[slot]) >= 400) Add(health, -0.05);
    if (Read(data.nit[slot]) >= 400) Add(health, -0.05);
    if (Read(data.pot[slot]) >= 400) Add(health, -0.04);
  }
}

}  // namespace tamsel

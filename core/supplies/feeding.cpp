// One press of the watering dialog's OK: every ticked plant gets the water and
// the nutrients set on the sliders, with the penalties and bonuses they bring.
#include <array>
#include <string>

#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/plant_readouts.h"
#include "plants/health.h"
#include "plants/nutrients.h"
#include "shell/sound_effects.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

double Read(const Text& value) { return LeadingNumber(value.get()); }
void Add(Text& value, double amount) { value = ShortestDecimal(Read(value) + amount); }

bool Ticked(Game& game, int slot) { return game.windows.Get<Main1>().pselect[slot].value == 1; }

std::string Strain(Game& game, int slot) {
  return game.windows.Get<Main1>().pname[slot].caption.get();
}

std::string Stage(Game& game, int slot) {
  return game.windows.Get<Main1>().status[slot].caption.get();
}

// A feed's part of the store and what it does beyond raising the level.
struct Nutrient {
  Slider Watering::*slider;
  std::array<Text, 3> Data::*level;
  std::array<Text, 3> Data::*hoursSince;
  bool lowersPh;
  bool longWaitBonus;
};

constexpr Nutrient kCalcium{&Watering::calcium, &Data::caladd, &Data::cal, false, false};
constexpr Nutrient kNitrogen{&Watering::nitrogen, &Data::nitadd, &Data::nit, true, true};
constexpr Nutrient kPhosphorus{&Watering::phosphours, &Data::phoadd, &Data::pho, true, true};
constexpr Nutrient kPotassium{&Watering::potassium, &Data::potadd, &Data::pot, false, true};

// Calcium pulls the soil towards the pH the tab shows as 7. A soil that has no
// pH yet (an unpotted seedling) keeps none.
void CalciumPh(Game& game, int slot) {
  Text& ph = game.windows.Get<Data>().ph[slot];
  if (ph.get() == "na") return;
  const double shown = LeadingNumber(game.windows.Get<Main1>().pph[slot].caption.get());
  if (shown <= 7) Add(ph, 0.1);
  if (shown >= 7) Add(ph, -0.1);
}

void FeedSlot(Game& game, Watering& watering, const Nutrient& n, int slot) {
  Data& data = game.windows.Get<Data>();
  Add((data.*n.level)[slot], (watering.*n.slider).value.get() / 10.0);
  Text& ph = data.ph[slot];
  if (n.lowersPh && Read(ph) != 0) Add(ph, -0.1);
  Text& timer = (data.*n.hoursSince)[slot];
  if (n.longWaitBonus && timer.get() != "na" && Read(timer) > 144) AddToHealth(game, slot, 0.2);
  timer = "0";
  watering.Form_Load();
  ShowAdvice(game, "Nutrients have been added to your " + Strain(game, slot) + ".",
             AdviceIcon::Information);
  if (&n == &kCalcium) CalciumPh(game, slot);
}

void Feed(Game& game, Watering& watering, const Nutrient& n) {
  for (int slot = 0; slot < 3; ++slot)
    if (Ticked(game, slot)) FeedSlot(game, watering, n, slot);
}

}  // namespace

void Watering::okbutton_MouseUp() {
  waterimage.visible = false;
  if (RefusedPress()) return;
  PenaliseRepeatFeeding();
  if (calcium.value != 0) AddCalcium();
  if (nitrogen.value != 0) AddNitrogen();
  if (phosphours.value != 0) AddPhosphorus();
  if (potassium.value != 0) AddPotassium();
  int watered = 0;
  for (int slot = 0; slot < 3; ++slot)
    if (Ticked(game_, slot) && IsGrowing(Stage(game_, slot))) WaterSlot(slot, ++watered);
  RefreshWaterInfoLines(game_, WaterLinesForm::WholeNumbers);
  PlaySoundEffect(game_, "\\water.wav");
  LeachNutrients();
}

// A press without plants, with a seed still germinating, or without water does
// nothing at all; the repeat-feeding penalty waits until the press goes ahead.
bool Watering::RefusedPress() {
  bool anyTicked = false, germinating = false;
  for (int slot = 0; slot < 3; ++slot) {
    if (!Ticked(game_, slot)) continue;
    anyTicked = true;
    germinating = germinating || Stage(game_, slot) == PlantStage::Germinating;
  }
  std::string refusal;
  if (!anyTicked) {
    refusal = "You haven't selected any plants to water or add nutrients to.";
  } else if (germinating) {
    refusal = "You have selected a seed which has not yet been planted in a pot.";
    if (CurrentDifficulty(game_) == Difficulty::Novice)
      refusal += " Select and de-select plants from the tabs on the main form.";
  } else if (wateramount.value == 0) {
    refusal = "You haven't selected an amount of water to add to the plants.";
  }
  if (!refusal.empty()) ShowOrdinaryMessage(game_, refusal);
  return !refusal.empty();
}

// Potassium, nitrogen or phosphorus again within three days costs health.
void Watering::PenaliseRepeatFeeding() {
  const Data& data = game_.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (!Ticked(game_, slot)) continue;
    for (const Nutrient* n : {&kPotassium, &kNitrogen, &kPhosphorus}) {
      const Text& timer = (data.*n->hoursSince)[slot];
      if ((this->*n->slider).value != 0 && timer.get() != "na" && Read(timer) <= 72)
        AddToHealth(game_, slot, -1);
    }
  }
}

void Watering::AddCalcium() { Feed(game_, *this, kCalcium); }
void Watering::AddNitrogen() { Feed(game_, *this, kNitrogen); }
void Watering::AddPhosphorus() { Feed(game_, *this, kPhosphorus); }
void Watering::AddPotassium() { Feed(game_, *this, kPotassium); }

void Watering::WaterSlot(int slot, int watered) {
  Data& data = game_.windows.Get<Data>();
  const std::string strain = Strain(game_, slot);
  ShowAdvice(
      game_,
      watered >= 2 ? "Your plants have been watered." : "Your " + strain + " has been watered.",
      AdviceIcon::Information);
  const int water = wateramount.value;
  const bool plainWater =
      calcium.value == 0 && nitrogen.value == 0 && phosphours.value == 0 && potassium.value == 0;
  // A good soak of plain water flushes a burn out.
  if (data.nutrientburn[slot] == 1 && water >= 500 && plainWater)
    LowerNutrientBurnCount(game_, slot);
  ApplyWateringHealthEffects(slot);
  game_.windows.Get<Main1>().pwater[slot].caption = "0";
  const double moisture = waterlevel[slot].value;
  if (moisture + water >= 1051) {
    ShowAdvice(game_, "Your " + strain + " plant has been overwatered.", AdviceIcon::Alarm);
    AddToRating(game_, slot, -1);
    AddToHealth(game_, slot, -2);
  }
  if (moisture + water >= 1000) {
    data.waterlevel[slot] = "1000";
    ShowMoistureOnBars();
    return;
  }
  Add(data.waterlevel[slot], water);
  ShowMoistureOnBars();
  if (water >= 800 && Read(data.nutrientburncount[slot]) >= 1) LowerNutrientBurnCount(game_, slot);
}

// Judges how the plant was watered before, from the hours since and the moisture
// still in the soil; each rule counts on its own.
void Watering::ApplyWateringHealthEffects(int slot) {
  const double hours = LeadingNumber(game_.windows.Get<Main1>().pwater[slot].caption.get());
  const double moisture = waterlevel[slot].value;
  struct Judgement {
    bool applies;
    double health, rating;
  };
  const Judgement judgements[] = {
      {hours == 12 && moisture >= 600, -2, -3},
      {hours == 24 && moisture >= 500, -0.5, -1},
      {hours == 36 && moisture >= 500, -0.3, -0.5},
      {moisture >= 200, -0.2, -0.3},
      {moisture <= 150 && (hours == 48 || hours == 60), 0.5, 1},
  };
  for (const Judgement& j : judgements) {
    if (!j.applies) continue;
    AddToHealth(game_, slot, j.health);
    AddToRating(game_, slot, j.rating);
  }
}

// Water washes half a unit of each nutrient out of every ticked pot.
void Watering::LeachNutrients() {
  Data& data = game_.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (!Ticked(game_, slot)) continue;
    for (Text* level :
         {&data.potadd[slot], &data.nitadd[slot], &data.caladd[slot], &data.phoadd[slot]})
      if (Read(*level) >= 0.5) Add(*level, -0.5);
  }
}

}  // namespace tamsel

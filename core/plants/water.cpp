// Water use and thirst: the soil dries out every step, and a plant left dry for
// three days or more suffers until it is watered or dies.
#include <string>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "plants/health.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// The watering dialog does not push in front of a message or an offer.
bool DialogMayOpen(const WindowRegistry& windows) {
  return !windows.IsShowing<Omsgbox>() && !windows.IsShowing<Market>() &&
         !windows.IsShowing<Payback>() && !windows.IsShowing<Dealer>();
}

// A novice is told once per step, and every plant that can be is ticked for watering.
void RemindNovice(Game& game, const std::string& message) {
  ShowOrdinaryMessage(game, message);
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot : {1, 2, 0})
    if (main1.pselect[slot].enabled) main1.pselect[slot].value = 1;
}

// What one step's thirst does to one plant; returns whether it was thirsty.
bool Thirst(Game& game, int slot, bool remind) {
  const Main1& main1 = game.windows.Get<Main1>();
  const double hours = LeadingNumber(main1.pwater[slot].caption.get());
  if (LeadingNumber(game.windows.Get<Data>().waterlevel[slot].get()) != 0) return false;
  const std::string strain = main1.pname[slot].caption.get();
  if (hours >= 72) {
    const std::string message = "Your " + strain + " needs watering.";
    ShowAdvice(game, message, AdviceIcon::Advice);
    if (DialogMayOpen(game.windows)) game.windows.Show<Watering>();
    if (remind) RemindNovice(game, message);
    AddToHealth(game, slot, -1);
    AddToRating(game, slot, -1);
  }
  if (hours >= 144) {
    AddToHealth(game, slot, -1);
    AddToRating(game, slot, -2);
  }
  if (hours == 216) {
    ShowAdvice(game, "Unless your " + strain + " is watered soon it will die.", AdviceIcon::Alarm);
    AddToHealth(game, slot, -1);
    AddToRating(game, slot, -3);
  }
  return hours >= 72;
}

// 100 to 151 ml a step: three draws, and a top-up when they came out small.
double WaterUsed(Game& game) {
  float a = static_cast<float>(10 * game.random.Next());
  const double b = 0.9 * game.random.Next();
  const float c = static_cast<float>(50 * game.random.Next());
  double used = 3 * c + b;
  if (used <= 100) {
    a = static_cast<float>(10 * game.random.Next());
    used = 100 + b + a;
  }
  return used;
}

// Smaller pots dry out faster; the extra never takes the soil below dry.
double PotExtra(const std::string& pot, double moisture) {
  if (pot == PotSize::Small && moisture >= 50) return 50;
  if (pot == PotSize::Medium && moisture >= 30) return 30;
  if (pot == PotSize::OneGallon && moisture >= 15) return 15;
  return 0;
}

double PotRatingChange(const std::string& pot) {
  if (pot == PotSize::ThreeGallon) return 0.2;
  if (pot == PotSize::OneGallon) return -0.2;
  if (pot == PotSize::Medium) return -0.5;
  return 0;
}

}  // namespace

void AgeWaterClock(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    if (!IsGrowing(main1.status[slot].caption.get())) continue;
    Text& hours = main1.pwater[slot].caption;
    AddToNumberText(hours, 12);
  }
}

void CheckWateringNeed(Game& game) {
  bool remind = CurrentDifficulty(game) == Difficulty::Novice;
  for (int slot = 0; slot < 3; ++slot)
    if (Thirst(game, slot, remind)) remind = false;
}

// Dry soil stays as it is whatever the plant would use, so it takes no draws.
void DrainWater(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    const std::string pot = game.windows.Get<Main1>().ppot[slot].caption.get();
    Text& soil = game.windows.Get<Data>().waterlevel[slot];
    double moisture = LeadingNumber(soil.get());
    if (moisture <= 0) continue;
    const double used = WaterUsed(game);
    moisture = used > moisture ? 0 : moisture - used;
    soil = ShortestDecimal(moisture - PotExtra(pot, moisture));
  }
}

void ApplyPotSizeEffect(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    if (main1.status[slot].caption.get() != PlantStage::Flowering) continue;
    const double change = PotRatingChange(main1.ppot[slot].caption.get());
    if (change != 0) AddToRating(game, slot, change);
  }
}

}  // namespace tamsel

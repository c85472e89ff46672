// What the lamp's distance does to a plant each step: a seedling likes its lamp
// close but not touching, an older plant burns at 1, a far lamp makes it stretch,
// and a flowering plant burns at 4.
#include <algorithm>
#include <string>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "plants/health.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

struct Plant {
  int slot;
  int distance;
  double vegDays;
  bool novice;
};

std::string TooClose(const std::string& lamp, const Main1& main1, int slot) {
  return "Your " + lamp + " light is too close to your " + main1.pname[slot].caption.get() +
         " plant.";
}

std::string TooCloseVegetating(const Main1& main1, int slot) {
  return TooClose(main1.psource[slot].text, main1, slot);
}

void Advise(Game& game, std::string message) {
  ShowAdvice(game, std::move(message), AdviceIcon::Advice);
}

// A novice is told once a step in a box; everyone is told on the advice line.
void SeedlingTouchingLamp(Game& game, const Plant& plant, bool& noticeShown) {
  const Main1& main1 = game.windows.Get<Main1>();
  const std::string message = TooCloseVegetating(main1, plant.slot);
  if (plant.novice) {
    if (!noticeShown) ShowOrdinaryMessage(game, message);
    noticeShown = true;
    AddToHealth(game, plant.slot, -0.1);
    Advise(game, message);
    AddToHealth(game, plant.slot, -5);
    AddToRating(game, plant.slot, -2.5);
  } else {
    Advise(game, message);
    AddToHealth(game, plant.slot, -10);
    AddToRating(game, plant.slot, -5);
  }
}

// The further the lamp beyond 5, the more the plant reaches for it.
void Stretch(Game& game, const Plant& plant) {
  double reach = RoundHalfEven(std::max(game.random.Next() * 0.4, 0.2), 3);
  if (game.windows.Get<Data>().blocker[plant.slot] == 1) reach = 0;
  if (plant.distance < 6) return;
  const int share = plant.distance >= 9 ? 1 : 10 - plant.distance;  // 8: 1/2, 7: 1/3, 6: 1/4
  Label& height = game.windows.Get<Main1>().pheight[plant.slot];
  AddToNumberText(height.caption, reach / share);
}

// Measured from the bar as shown, so a plant whose bar lags its health jumps to it.
void TooFar(Game& game, const Plant& plant) {
  const Main1& main1 = game.windows.Get<Main1>();
  game.windows.Get<Data>().phealth[plant.slot] =
      ShortestDecimal(main1.phealth[plant.slot].value - 0.1);
  std::string message = "Your " + main1.coverme[plant.slot].get() +
                        " light is too far away from your " +
                        main1.pname[plant.slot].caption.get() + " plant.";
  if (plant.novice) message += " This will cause the plant to stretch for the light.";
  Advise(game, std::move(message));
}

void VegetatingUnderLamp(Game& game, const Plant& plant, bool& noticeShown) {
  const int d = plant.distance;
  const double v = plant.vegDays;
  const int slot = plant.slot;
  if (v <= 5 && !game.windows.Get<Main1>().psource[slot].text.empty() && d == 0)
    SeedlingTouchingLamp(game, plant, noticeShown);
  if (v <= 5 && d <= 2) {
    AddToRating(game, slot, 1);
    AddToHealth(game, slot, 0.1);
  }
  if (v >= 10 && d == 1) {
    AddToHealth(game, slot, -3);
    AddToRating(game, slot, -1);
    if (plant.novice) AddToRating(game, slot, 0.5);
    Advise(game, TooCloseVegetating(game.windows.Get<Main1>(), slot));
  }
  if (v <= 30 && d == 3) AddToHealth(game, slot, -0.1);
  if (v <= 30 && d == 4) AddToHealth(game, slot, 0.2);
  if (v > 30 && v < 40 && d == 5) AddToHealth(game, slot, 0.1);
  Stretch(game, plant);
  if (d >= 9) TooFar(game, plant);
}

// The lamp goes up to 5 on the slider only; the distance rules' copy stays.
void FloweringAtFour(Game& game, int slot) {
  Main1& main1 = game.windows.Get<Main1>();
  main1.plight[slot].value = 5;
  Advise(game, TooClose(main1.coverme[slot].get(), main1, slot));
  AddToHealth(game, slot, -5);
  AddToRating(game, slot, -3);
}

}  // namespace

void ApplyLightEffects(Game& game) {
  bool noticeShown = false;
  const bool novice = CurrentDifficulty(game) == Difficulty::Novice;
  for (int slot = 0; slot < 3; ++slot) {
    const Main1& main1 = game.windows.Get<Main1>();
    const Plant plant{slot, main1.plight[slot].value.get(),
                      LeadingNumber(game.windows.Get<Data>().veg[slot].get()), novice};
    if (main1.plight[slot].enabled && main1.status[slot].caption.get() == PlantStage::Vegetating)
      VegetatingUnderLamp(game, plant, noticeShown);
    if (plant.distance == 4 && IsOccupied(main1, slot) &&
        main1.status[slot].caption.get() == PlantStage::Flowering)
      FloweringAtFour(game, slot);
  }
}

}  // namespace tamsel

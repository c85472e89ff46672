// The room's humidity: with a humidifier its setting heals or harms every loaded
// plant; without one the player is now and then told to buy one.
#include <array>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/growing_tips.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// Adds to one of the store's per-slot values in every loaded slot. Each write goes
// through the store's own rules (health clamp, rating floor) before the next one.
void AddToLoadedSlots(Game& game, std::array<Text, 3> Data::*field, double change) {
  auto& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    if (!IsOccupied(main1, slot)) continue;
    Text& value = (game.windows.Get<Data>().*field)[slot];
    AddToNumberText(value, change);
  }
}

void AdviseHumidifier(Game& game) {
  // About one step in sixteen: only draws below 1/16 round to 0.
  if (RoundHalfEven(game.random.Next() * 8) != 0) return;
  ShowAdvice(game,
             "It is recommended that you buy a humidifier to control the humidity of your grow "
             "room.",
             AdviceIcon::Information);
}

// The bands overlap at 30 and 70, so their changes add up there.
void ApplyHumiditySetting(Game& game) {
  const int humidity = game.windows.Get<Main1>().humidity.value.get();
  if (humidity >= 70) AddToLoadedSlots(game, &Data::phealth, -0.03);
  if (humidity <= 30) AddToLoadedSlots(game, &Data::phealth, -0.05);
  if (humidity >= 90) {
    AddToLoadedSlots(game, &Data::phealth, -0.05);
    ShowAdvice(game, "It is recommended that you decrease the humidity of your grow room.",
               AdviceIcon::Advice);
  }
  if (humidity <= 10) {
    AddToLoadedSlots(game, &Data::phealth, -0.05);
    ShowAdvice(game, "It is recommended that you increase the humidity of your grow room.",
               AdviceIcon::Advice);
  }
  if (humidity >= 30 && humidity <= 70) {
    AddToLoadedSlots(game, &Data::phealth, 0.05);
    AddToLoadedSlots(game, &Data::rating, 0.05);
  }
}

}  // namespace

void ApplyHumidity(Game& game) {
  if (LeadingNumber(game.windows.Get<Data>().time.get()) <= 360) return;
  // The setting acts whether the humidifier is switched on or off.
  if (game.windows.Get<Blank>().humidifierEnabled)
    ApplyHumiditySetting(game);
  else
    AdviseHumidifier(game);
  ShowGrowingTips(game);
}

}  // namespace tamsel

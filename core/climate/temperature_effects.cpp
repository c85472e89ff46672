// What the room temperature does to the plants: heat costs every plant health and
// rating, a fan lets the room run warmer first, and the coldest room hurts older
// growing plants.
#include <optional>

#include "climate/equipment.h"
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "plants/health.h"
#include "store/data.h"

namespace tamsel {
namespace {

struct HeatPenalty {
  double penalty;      // off health and rating alike
  double novicesBack;  // health a novice gets back
  const char* noviceAdvice;
};

constexpr const char* kIntermediateAdvice = "Reduce the temperature of your grow room.";

std::optional<HeatPenalty> HeatPenaltyAt(int temperature, bool fanOwned) {
  if (temperature >= 11 && !fanOwned)
    return HeatPenalty{1, 0.5,
                       "Reduce the temperature of your grow room with a fan. This can be "
                       "adjusted from the top menu."};
  constexpr const char* withFan = "Reduce the temperature of your grow room with a fan.";
  if (temperature >= 15) return HeatPenalty{0.5, 0.2, withFan};
  if (temperature >= 13) return HeatPenalty{0.3, 0.1, withFan};
  return std::nullopt;
}

void PunishHeat(Game& game, const HeatPenalty& heat) {
  const Main1& main1 = game.windows.Get<Main1>();
  const Difficulty difficulty = CurrentDifficulty(game);
  for (int slot = 0; slot < 3; ++slot) {
    if (!IsOccupied(main1, slot)) continue;
    AddToHealth(game, slot, -heat.penalty);
    AddToRating(game, slot, -heat.penalty);
    if (difficulty == Difficulty::Novice) {
      AddToHealth(game, slot, heat.novicesBack);
      ShowAdvice(game, heat.noviceAdvice);
    } else if (difficulty == Difficulty::Intermediate) {
      ShowAdvice(game, kIntermediateAdvice);
    }
  }
}

// Seeds and seedlings do not feel the cold; plants ten vegetative days old do.
void PunishCold(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (!IsOccupied(main1, slot) || !IsGrowing(main1.status[slot].caption.get())) continue;
    if (LeadingNumber(data.veg[slot].get()) < 10) continue;
    AddToHealth(game, slot, -0.1);
    AddToRating(game, slot, -0.2);
  }
}

}  // namespace

void ApplyTemperatureEffects(Game& game) {
  const int temperature = game.windows.Get<Main1>().temp.value.get();
  if (const auto heat = HeatPenaltyAt(temperature, FanOwned(game)))
    PunishHeat(game, *heat);
  else if (temperature == 0)
    PunishCold(game);
}

}  // namespace tamsel

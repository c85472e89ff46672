// The room temperature: heat from the lamps in use, then the heater and the fan.
// The rules that act on it run earlier in the step, so plants feel last step's value.
#include <algorithm>
#include <array>

#include "climate/equipment.h"
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"

namespace tamsel {
namespace {

constexpr int kLampHeatCap = 15;
constexpr int kHottest = 20;
constexpr std::array<int, 6> kHeaterRise = {0, 2, 4, 6, 8, 10};  // by power, Off first
constexpr std::array<int, 6> kFanDrop = {0, 2, 3, 4, 7, 9};      // by speed, Off first

// Hours of light plus one for cycles "24/00" (code 2) to "01/23" (code 25); no
// cycle, no choice yet and "OFF" give no heat.
double LampHeat(const Main1& main1, int slot) {
  const double cycle = LeadingNumber(main1.item[slot].get());
  const double lightHoursFactor = cycle >= 2 && cycle <= 25 ? 27 - cycle : 0;
  return LeadingNumber(main1.item2[slot].get()) * lightHoursFactor;
}

// Two slots under different lamps warm the room more than one lamp would. A slot
// without a lamp has nothing to add, and a lamp switched off adds nothing either.
bool SeparateLampsBurning(const Main1& main1, int a, int b) {
  for (int slot : {a, b})
    if (main1.psource[slot].text.empty() || main1.coverme2[slot].get() == "OFF") return false;
  return main1.psource[a].text != main1.psource[b].text;
}

}  // namespace

void ComputeRoomTemperature(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  const auto& lamp = main1.psource;
  // Slots sharing a lamp count its heat once, with the first slot's figure.
  double heat = LampHeat(main1, 0);
  if (lamp[1].text != lamp[0].text) heat += LampHeat(main1, 1);
  if (lamp[2].text != lamp[1].text && lamp[2].text != lamp[0].text) heat += LampHeat(main1, 2);
  int temperature = std::min(static_cast<int>(RoundHalfAway(heat / 10)), kLampHeatCap);
  if (SeparateLampsBurning(main1, 0, 1)) temperature += 2;
  if (SeparateLampsBurning(main1, 1, 2)) temperature += 2;
  if (SeparateLampsBurning(main1, 0, 2)) temperature += 1;
  main1.temp.value = std::min(temperature, kHottest);
}

void ApplyFanAndHeaterSettings(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  int temperature = main1.temp.value.get();
  if (HeaterOwned(game)) temperature += kHeaterRise[HeaterPower(game)];
  if (FanOwned(game)) temperature = std::max(temperature - kFanDrop[FanSpeed(game)], 0);
  main1.temp.value = std::min(temperature, kHottest);
}

}  // namespace tamsel

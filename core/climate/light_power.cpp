// What the light cycle and the lamp's power do to health and rating each step:
// long days and strong lamps help, short days, no cycle and weak lamps hurt.
#include <array>
#include <map>
#include <string>

#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "plants/health.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// Health a step by the cycle a vegetating plant shows; "OFF" is not listed.
const std::map<std::string, double>& CycleHealth() {
  static const std::map<std::string, double> table = {
      {"24/00", 0.2},  {"23/01", 0.2},  {"22/02", 0.2},  {"21/03", 0.15},  {"20/04", 0.15},
      {"19/05", 0.15}, {"18/06", 0.05}, {"17/07", 0.05}, {"16/08", 0.05},  {"15/09", 0},
      {"14/10", 0},    {"13/11", 0},    {"12/12", 0},    {"11/13", -0.05}, {"10/14", -0.1},
      {"09/15", -0.2}, {"08/16", -0.3}, {"07/17", -0.4}, {"06/18", -0.5},  {"05/19", -1},
      {"04/20", -1.5}, {"03/21", -1.5}, {"02/22", -2},   {"01/23", -2}};
  return table;
}

struct PowerChange {
  double rating;
  double health;  // 0: health is not written
};

// By power class "1" (70 W) to "6" (1000 W).
constexpr std::array<PowerChange, 6> kPower{
    {{-0.03, -0.01}, {-0.025, 0}, {-0.02, 0}, {0, 0}, {0.02, 0}, {0.03, 0}}};
constexpr std::array<double, 6> kVegetatingByClass{-0.05, -0.03, -0.01, 0, 0.01, 0.02};
constexpr std::array<PowerChange, 6> kFloweringByClass{
    {{-0.03, -0.01}, {-0.02, -0.01}, {-0.01, 0}, {0, 0}, {0.01, 0.01}, {0.02, 0.01}}};

void Apply(Game& game, int slot, const PowerChange& change) {
  if (change.rating != 0) AddToRating(game, slot, change.rating);
  if (change.health != 0) AddToHealth(game, slot, change.health);
}

// The power class as the lamp choice wrote it, 0 to 5 for "1" to "6"; -1 otherwise.
int ClassIndexOfText(const std::string& code) {
  return code.size() == 1 && code[0] >= '1' && code[0] <= '6' ? code[0] - '1' : -1;
}

}  // namespace

// An empty cycle costs twice: once as no cycle, once more as nothing chosen.
void ApplyLightCycleToHealth(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    const Main1& main1 = game.windows.Get<Main1>();
    if (main1.status[slot].caption.get() != PlantStage::Vegetating ||
        LeadingNumber(main1.pheight[slot].caption.get()) == 0)
      continue;
    const std::string cycle = main1.pcycle[slot].text;
    if (cycle.empty() || cycle == "00/00") AddToHealth(game, slot, -3);
    if (const auto row = CycleHealth().find(cycle); row != CycleHealth().end())
      AddToHealth(game, slot, row->second);
    if (cycle.empty()) AddToHealth(game, slot, -3);
  }
}

void ApplyLampPowerEffect(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    const Main1& main1 = game.windows.Get<Main1>();
    if (!IsGrowing(main1.status[slot].caption.get())) continue;
    const double code = LeadingNumber(main1.item2[slot].get());
    for (int c = 1; c <= 6; ++c)
      if (code == c) Apply(game, slot, kPower[c - 1]);
  }
}

void ApplyLampPowerByStage(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    const Main1& main1 = game.windows.Get<Main1>();
    const int index = ClassIndexOfText(main1.item2[slot].get());
    if (index < 0) continue;
    const std::string stage = main1.status[slot].caption.get();
    if (stage == PlantStage::Vegetating) Apply(game, slot, {kVegetatingByClass[index], 0});
    if (stage == PlantStage::Flowering) Apply(game, slot, kFloweringByClass[index]);
  }
}

}  // namespace tamsel

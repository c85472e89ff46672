#include "plants/health.h"

#include <string>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

void Die(Game& game, int slot, const std::string& boxText, const std::string& advice) {
  ShowOrdinaryMessage(game, boxText);
  ShowAdvice(game, advice, AdviceIcon::Alarm);
  ClearPlantSlot(game, slot);
}

// A plant whose bar has run down to nothing dies once it is past its first week.
void CheckDeadAtZeroHealth(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    const Main1& main1 = game.windows.Get<Main1>();
    if (!main1.pselect[slot].enabled || main1.phealth[slot].value != 0) continue;
    if (LeadingNumber(game.windows.Get<Data>().veg[slot].get()) < 7) continue;
    const std::string strain = main1.pname[slot].caption.get();
    Die(game, slot, "Your " + strain + " is dead.", "Your " + strain + " has died.");
  }
}

double StoredHealth(Game& game, int slot) {
  return LeadingNumber(game.windows.Get<Data>().phealth[slot].get());
}

// The first two rises need a bar above 0, so an empty bar climbs by 2 at most.
void RiseHealthBar(Game& game, int slot, bool fromZero) {
  ProgressBar& bar = game.windows.Get<Main1>().phealth[slot];
  if (StoredHealth(game, slot) > bar.value && (fromZero || bar.value != 0)) ++bar.value;
}

void FallHealthBar(Game& game, int slot) {
  if (!(StoredHealth(game, slot) < game.windows.Get<Main1>().phealth[slot].value)) return;
  CheckDeadAtZeroHealth(game);
  Main1& main1 = game.windows.Get<Main1>();
  if (main1.pselect[slot].enabled && main1.phealth[slot].value > 0) --main1.phealth[slot].value;
}

}  // namespace

void AddToHealth(Game& game, int slot, double change) {
  AddToNumberText(game.windows.Get<Data>().phealth[slot], change);
}

void AddToRating(Game& game, int slot, double change) {
  AddToNumberText(game.windows.Get<Data>().rating[slot], change);
}

// The bar follows the stored health by whole units, at most four a step.
void AnimateHealthBars(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    CheckDeadAtZeroHealth(game);
    for (int rise = 0; rise < 4; ++rise) {
      RiseHealthBar(game, slot, rise >= 2);
      FallHealthBar(game, slot);
    }
  }
}

void CheckPlantDeath(Game& game) {
  for (int slot = 0; slot < 3; ++slot) {
    const Main1& main1 = game.windows.Get<Main1>();
    if (!IsGrowing(main1.status[slot].caption.get())) continue;
    if (StoredHealth(game, slot) > 0 || main1.phealth[slot].value >= 5) continue;
    const std::string strain = main1.pname[slot].caption.get();
    Die(game, slot, "Your " + strain + " plant is dead.",
        "Your " + strain + " died. See help topics from the top menu for help on growing plants.");
  }
}

void ResetEmptyPlantSlots(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (IsOccupied(main1, slot)) continue;
    data.phealth[slot] = "0";
    data.rating[slot] = "0";
    data.psex[slot] = "";
    data.ph[slot] = "na";
  }
}

// Only a flowering plant that never went short of nitrogen, phosphorus or calcium
// in this grow, and is not suffering now, recovers.
void RecoverFloweringHealth(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (main1.status[slot].caption.get() != PlantStage::Flowering) continue;
    if (data.heatstress[slot] != 0 || data.potadef[slot] != 0 || data.caldef[slot] != 0 ||
        data.phodef[slot] != 0 || data.nitdef[slot] != 0)
      continue;
    AddToHealth(game, slot, 0.2);
  }
}

}  // namespace tamsel

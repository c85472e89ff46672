// The "Female Plants" rows of the stash window: each step copies the plants'
// weights there, and a click harvests a female before she finishes flowering.
#include <optional>
#include <string>

#include "economy/objectives.h"
#include "economy/scientist.h"
#include "game/game.h"
#include "harvest/harvest.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "kernel/currency.h"
#include "kernel/input_range.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"

namespace tamsel {

// Nothing disables a harvest spot again: the click refuses what it cannot harvest.
void EnableEarlyHarvest(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  Stashharvest& stash = game.windows.Get<Stashharvest>();
  // harvest_Click tests this copy of the weight and StoreEarlyHarvest files it, so both work with
  // the figure of the last refresh.
  for (int slot = 0; slot < 3; ++slot)
    stash.pweight[slot].caption = main1.pweight[slot].caption.get();
  for (int slot = 0; slot < 3; ++slot)
    if (LeadingNumber(main1.pweight[slot].caption.get()) > 0) stash.harvest[slot].enabled = true;
}

void Stashharvest::harvest_Click(int index) {
  if (!InRange(index, harvest) || !harvest[index].enabled) return;
  // Both ways of harvesting by hand end in ClearPlantSlotFromStash, which is passed no slot; the
  // index is on record in the window by then.
  remplantnum = std::to_string(index);
  if (femname[index].caption.get() == "Empty") {
    ShowOrdinaryMessage(game_, "You are not currently growing a feminized strain in this space.");
    return;
  }
  if (pweight[index].caption.get() == "0") {
    ShowOrdinaryMessage(game_, "There is nothing to harvest for this plant.");
    return;
  }
  const Main1& main1 = game_.windows.Get<Main1>();
  // The strain comes from the main window's plant, not from femname. The payout is potency times
  // grams in cents, so 12.5 and 40.2 give 502.50. PaySuperstrainHarvest also resets this row, and
  // no stash row is used.
  if (IsSuperstrain(main1.pname[index].caption.get())) {
    const Currency potency = Currency::ParseOrZero(main1.ppotency[index].caption.get());
    const Currency grams = Currency::ParseOrZero(main1.pweight[index].caption.get());
    PaySuperstrainHarvest(game_, index, (potency * grams.ToDouble()).ToCents(), HarvestedBy::Hand);
    return;
  }
  StoreEarlyHarvest(index);
}

// Unlike the step, a stash without room refuses the harvest and the plant grows on.
void Stashharvest::StoreEarlyHarvest(int slot) {
  const std::string name = femname[slot].caption.get();
  const std::optional<int> row = StashRowFor(*this, name);
  // Refused before anything is written, so the plant, the rows and the objectives stay as they
  // were.
  if (!row) {
    ShowOrdinaryMessage(game_,
                        "You do not have any space to stash more harvested plants, sell some of "
                        "your current stash to make space.");
    return;
  }
  // Strain and yield are read before ClearPlantSlotFromStash empties the plant they come from.
  const Main1& main1 = game_.windows.Get<Main1>();
  const std::string strain = main1.pname[slot].caption.get();
  const Currency yield = Currency::ParseOrZero(main1.pweight[slot].caption.get());
  AddHarvestToRow(*this, *row, name, Currency::ParseOrZero(pweight[slot].caption.get()));
  Objectives& objectives = game_.windows.Get<Objectives>();
  if (!FindStrainIndex(name)) objectives.Achieve(ObjectiveId::HarvestOwnStrain);
  // The deficiencies are looked up by slot, so this comes before the slot is cleared.
  if (GrewClean(game_, slot)) {
    objectives.Achieve(ObjectiveId::CleanGrow);
    CheckObjectives(game_);
  }
  MarkStrainGrown(game_, strain);
  // 125 grams earns the objective and 124.9 does not. The check that follows comes after both this
  // mark and the one for the grown strain.
  if (yield.ToDouble() >= kBigHarvestGrams) objectives.Achieve(ObjectiveId::BigHarvest);
  CheckObjectives(game_);
  ClearPlantSlotFromStash(game_);
  game_.windows.Get<Data>().growcomp = 1;
  // With "Empty" and "0" in place a second click is refused instead of filing the same harvest
  // again.
  femname[slot].caption = "Empty";
  pweight[slot].caption = "0";
  // The total is summed from the rows, so it waits until AddHarvestToRow has changed the weight.
  UpdateStashTotal(game_);
}

}  // namespace tamsel

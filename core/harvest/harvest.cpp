/*
 * Settles what a harvest earns, whether the step or a click brought it in. The functions keep no
 * state of their own: they read and write the windows held by the game, so the order of calls
 * counts. Callers ask GrewClean and read the plant's weight while the slot is still filled, and
 * clear it afterwards; PaySuperstrainHarvest does its clearing itself.
 */
#include "harvest/harvest.h"

#include <algorithm>

#include "economy/objectives.h"
#include "economy/scientist.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/stashharvest.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "shell/sound_effects.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

std::string ThankYou(const std::string& name, const std::string& paid, bool atLength) {
  if (atLength)
    return "Good job on growing our new superstrain. We'll pay you " + paid +
           " for your harvest. You can expect to hear from us again in the future when the "
           "strain has been developed further.";
  return "Good job on growing the " + name + ". We'll pay you " + paid + " for your harvest.";
}

}  // namespace

bool GrewClean(Game& game, int slot) {
  const Data& data = game.windows.Get<Data>();
  return data.nitdef[slot].get() == 0 && data.phodef[slot].get() == 0 &&
         data.potdef[slot].get() == 0 && data.caldef[slot].get() == 0;
}

void MarkStrainGrown(Game& game, const std::string& name) {
  auto& grown = game.windows.Get<Strainsgrown>().bold;
  // A bred name has no catalogue index and leaves the marks alone, though the full set is still
  // tested.
  if (const auto index = FindStrainIndex(name)) grown[*index] = true;
  if (std::all_of(grown.begin(), grown.end(), [](bool mark) { return mark; }))
    game.windows.Get<Objectives>().Achieve(ObjectiveId::AllStrainsGrown);
}

void CheckObjectives(Game& game) { game.windows.Get<Main1>().commandcall = "checkobj"; }

// The first superstrain grown raises the scientist's next value to 8.1.
void PaySuperstrainHarvest(Game& game, int slot, Currency payout, HarvestedBy by) {
  Main1& main1 = game.windows.Get<Main1>();
  const std::string name = main1.pname[slot].caption.get();
  main1.cash.caption =
      ShortestDecimal((Currency::ParseOrZero(main1.cash.caption.get()) + payout).ToDouble());
  Stashharvest& stash = game.windows.Get<Stashharvest>();
  stash.femname[slot].caption = "Empty";
  stash.pweight[slot].caption = "0";
  Scientist& scientist = game.windows.Get<Scientist>();
  // Judged before STRVALUE moves on: a harvest made at "8" must be compared with the name for "8",
  // not with the one for "8.1".
  const bool latest = name == SuperstrainName(scientist.STRVALUE.get());
  ShowScientistNotice(
      game, ThankYou(name, ShortestDecimal(payout.ToDouble()), by == HarvestedBy::Hand || latest));
  scientist.inprogress = 0;
  if (scientist.STRVALUE.get() == "8") scientist.STRVALUE = "8.1";
  PlaySoundEffect(game, "\\paid.wav");
  if (by == HarvestedBy::Hand)
    ClearPlantSlotFromStash(game);
  else
    ClearPlantSlot(game, slot);
}

void AddHarvestToRow(Stashharvest& stash, int row, const std::string& name, Currency grams) {
  stash.strain[row] = name;
  // The sum becomes a whole number at each filing, so "120" held and 35.25 more leave "155", and
  // the quarter gram is not carried forward.
  const Currency held = Currency::ParseOrZero(stash.sweight[row].caption.get());
  stash.sweight[row].caption = GroupThousands(FixedDecimals((held + grams).ToDouble(), 0));
}

}  // namespace tamsel

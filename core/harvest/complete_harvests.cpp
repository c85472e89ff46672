// The step's harvest of plants that have finished flowering: into cash in a
// "sim" game; in a "full" game to the scientist, into the stash, or to a friend
// when the stash has no room.
#include <cstdint>
#include <optional>
#include <string>

#include "economy/objectives.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "game/game.h"
#include "harvest/harvest.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "kernel/currency.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

// What the step needs of a finished plant, read before its slot is emptied.
struct FinishedPlant {
  int slot;
  std::string name;
  std::string weight;
  std::string potency;
};

FinishedPlant ReadPlant(const Main1& main1, int slot) {
  return {slot, main1.pname[slot].caption.get(), main1.pweight[slot].caption.get(),
          main1.ppotency[slot].caption.get()};
}

void Achieve(Game& game, ObjectiveId id) { game.windows.Get<Objectives>().Achieve(id); }

void AddToCash(Game& game, Currency amount) {
  Label& cash = game.windows.Get<Main1>().cash;
  cash.caption = ShortestDecimal((Currency::ParseOrZero(cash.caption.get()) + amount).ToDouble());
}

// A plant past 100 % shows 100 % whatever its stage.
void ShowFloweringPercentages(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    const std::string& percent = data.ppercent[slot].get();
    if (percent != "na" && main1.status[slot].caption.get() == PlantStage::Flowering)
      main1.ppercent[slot].caption = percent + "%";
    if (LeadingNumber(percent) >= 100) main1.ppercent[slot].caption = "100%";
  }
}

// The simulation pays five a gram and keeps a running total of its harvests.
void HarvestInSimulation(Game& game, const FinishedPlant& plant) {
  if (GrewClean(game, plant.slot)) Achieve(game, ObjectiveId::CleanGrow);
  if (LeadingNumber(plant.weight) >= kBigHarvestGrams) Achieve(game, ObjectiveId::BigHarvest);
  if (!FindStrainIndex(plant.name)) Achieve(game, ObjectiveId::HarvestOwnStrain);
  const Currency grams = Currency::ParseOrZero(plant.weight);
  const Currency amount = (grams * 5).ToCents();
  AddToCash(game, amount);
  Main1& main1 = game.windows.Get<Main1>();
  const Currency total = (Currency::ParseOrZero(main1.stash.caption.get()) + grams).ToCents();
  main1.stash.caption = ShortestDecimal(total.ToDouble());
  main1.stashshow.caption = main1.stash.caption.get() + "g";
  const std::string finished = "Your " + plant.name +
                               " has finished flowering. Its harvest weight will now be added to "
                               "your stash.";
  ShowOrdinaryMessage(game, finished + " " + ShortestDecimal(amount.ToDouble()) +
                                " has been added to your cash for your next grow.");
  game.windows.Get<Data>().growcomp = 1;
  ShowAdvice(game, finished);
  ClearPlantSlot(game, plant.slot);
}

// Potency times grams, to four decimals and then to cents.
void PayForSuperstrain(Game& game, const FinishedPlant& plant) {
  const double product = LeadingNumber(plant.potency) * LeadingNumber(plant.weight);
  PaySuperstrainHarvest(game, plant.slot, Currency::FromDouble(product).ToCents(),
                        HarvestedBy::Step);
}

// The friend pays the base price for the weight, to the nearest whole amount.
void SellToFriend(Game& game, const FinishedPlant& plant) {
  const Currency grams = Currency::ParseOrZero(plant.weight);
  const Currency basePrice = Currency::ParseOrZero(game.windows.Get<Data>().standardvalue.get());
  const auto amount =
      static_cast<std::int64_t>(RoundHalfEven((grams * basePrice.ToDouble()).ToDouble()));
  AddToCash(game, Currency::FromDouble(static_cast<double>(amount)));
  ShowFriendHarvestNotice(game, "You do not have any more space to store your " + plant.name +
                                    " plant which now needs to be harvested. A friend had bought "
                                    "it for the total value of " +
                                    std::to_string(amount) + ".");
  Achieve(game, ObjectiveId::GrowAndSell);
  CheckObjectives(game);
  ClearPlantSlot(game, plant.slot);
  game.windows.Get<Data>().growcomp = 1;
  game.windows.Get<Stashharvest>().femname[plant.slot].caption = "Empty";
}

void StoreInStash(Game& game, const FinishedPlant& plant, int row) {
  Stashharvest& stash = game.windows.Get<Stashharvest>();
  stash.Show();
  AddHarvestToRow(stash, row, plant.name, Currency::ParseOrZero(plant.weight));
  const std::string finished =
      "Your " + plant.name + " has finished flowering. It will now be added to your stash.";
  ShowOrdinaryMessage(game, finished);
  ShowAdvice(game, CurrentDifficulty(game) == Difficulty::Novice
                       ? finished + " Go to 'View' > 'Stash Harvesting' for details."
                       : finished);
  ClearPlantSlot(game, plant.slot);
  game.windows.Get<Data>().growcomp = 1;
  stash.femname[plant.slot].caption = "Empty";
}

// Returns true when the harvest went into the stash, which is all this step does.
bool HarvestInFull(Game& game, const FinishedPlant& plant) {
  MarkStrainGrown(game, plant.name);
  if (IsSuperstrain(plant.name)) {
    PayForSuperstrain(game, plant);
    return false;
  }
  if (!FindStrainIndex(plant.name)) Achieve(game, ObjectiveId::HarvestOwnStrain);
  const std::optional<int> row = StashRowFor(game.windows.Get<Stashharvest>(), plant.name);
  if (GrewClean(game, plant.slot)) {
    Achieve(game, ObjectiveId::CleanGrow);
    CheckObjectives(game);
  }
  if (Currency::ParseOrZero(plant.weight).ToDouble() >= kBigHarvestGrams) {
    Achieve(game, ObjectiveId::BigHarvest);
    CheckObjectives(game);
  }
  if (!row) {
    SellToFriend(game, plant);
    return false;
  }
  StoreInStash(game, plant, *row);
  return true;
}

}  // namespace

// One harvest into the stash per step: a later plant at 100 % waits for the next.
void CompleteHarvests(Game& game) {
  ShowFloweringPercentages(game);
  const std::string gameMode = game.windows.Get<Data>().gametype.get();
  for (int slot = 0; slot < 3; ++slot) {
    Main1& main1 = game.windows.Get<Main1>();
    if (main1.ppercent[slot].caption.get() != "100%") continue;
    const FinishedPlant plant = ReadPlant(main1, slot);
    if (gameMode == "sim")
      HarvestInSimulation(game, plant);
    else if (gameMode == "full" && HarvestInFull(game, plant))
      return;
  }
}

}  // namespace tamsel

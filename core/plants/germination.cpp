// The fate of a seed: it sprouts at its due hour and must then be potted in time;
// a dud is taken away; a due hour the clock has passed is put off by a day.
#include <cstdint>
#include <string>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/compost.h"

namespace tamsel {
namespace {

// Takes the seeds in the three plant slots from germinating to germinated, or out of their slot.
// CompleteGermination acts when a slot's stored due hour equals the game clock: it marks the seed,
// selects it for potting and words the advice by difficulty. From then on KillUnplantedGerminated
// counts its calls against the seed while it stays in that stage. Only an exact match makes a seed
// sprout, so ExtendOverdueGermination gives a new hour to one whose hour was stepped over.
// RemoveDudSeeds clears slots whose due hour reads DUD.
std::string GerminatedAdvice(Difficulty difficulty, const std::string& strain) {
  switch (difficulty) {
    case Difficulty::Novice:
      return "Your " + strain +
             " has germinated. You can buy soil by clicking on the pot button option, then 'Buy "
             "Compost/Pots'. Once you have bought compost select a strain on the plant tab, click "
             "the pot option again, select your compost and click 'ok' to plant.";
    case Difficulty::Intermediate:
      return "Your " + strain +
             " has germinated. To plant seeds once you have bought compost - select a strain on "
             "the plant tab, click the pot option, select your compost and click 'ok' to plant "
             "the seed.";
    case Difficulty::Expert:
      return "Your " + strain + " has germinated.";
    case Difficulty::None:
      break;
  }
  return "";
}

// The seedlings waiting for a pot are the ones potting acts on.
void SelectGerminated(Main1& main1) {
  // Every option is cleared first, so a plant chosen earlier does not stay selected beside the
  // seedlings. Seeds that sprouted in an earlier step and still wait are selected again.
  for (auto& tick : main1.pselect) tick.value = 0;
  for (int slot = 0; slot < 3; ++slot)
    if (main1.status[slot].caption.get() == PlantStage::Germinated) main1.pselect[slot].value = 1;
}

}  // namespace

void HintTwelveHoursGerminating(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  if (LeadingNumber(game.windows.Get<Data>().time.get()) != 12) return;
  // Only the first slot is checked, so a seed germinating in another slot brings no hint.
  if (main1.status[0].caption.get() != PlantStage::Germinating) return;
  const Difficulty difficulty = CurrentDifficulty(game);
  if (difficulty == Difficulty::Novice || difficulty == Difficulty::Intermediate)
    ShowAdvice(game,
               "It has been 12 hours since you started germinating. Any seeds that germinate will "
               "need to be placed in soil immediately, to buy soil click on the fourth option "
               "button at the top. Keep clicking '+ 12:00' to germinate the seed.",
               AdviceIcon::Information);
  if (difficulty == Difficulty::Expert)
    ShowAdvice(game,
               "It has been 12 hours since you started germinating. Any seeds that gerimate will "
               "need to be placed in the growing medium immediately.",
               AdviceIcon::Information);
}

void CompleteGermination(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  bool prompted = false;
  for (int slot = 0; slot < 3; ++slot) {
    // The hours are compared as text, so both must be written alike. DUD never matches a clock
    // that shows a number.
    if (data.pgerm[slot].get() != data.time.get()) continue;
    if (main1.status[slot].caption.get() != PlantStage::Germinating) continue;
    const std::string strain = main1.pname[slot].caption.get();
    // The window and the message box open only for the first seed to sprout in a call. If slots 0
    // and 2 sprout together, slot 2 gets just its advice line.
    if (!prompted) {
      prompted = true;
      game.windows.Show<Compost>();
      ShowOrdinaryMessage(
          game, "Your " + strain + " has germinated, it now needs to be planted in compost.");
    }
    main1.status[slot].caption = PlantStage::Germinated;
    // This must follow the change of stage, because it picks slots by their stage; any earlier,
    // the new seedling would be left out.
    SelectGerminated(main1);
    const Difficulty difficulty = CurrentDifficulty(game);
    if (difficulty != Difficulty::None)
      ShowAdvice(game, GerminatedAdvice(difficulty, strain), AdviceIcon::Notice);
  }
}

void KillUnplantedGerminated(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (main1.status[slot].caption.get() != PlantStage::Germinated) continue;
    AddToNumberText(data.unplant[slot], 1);
    // The counter rises by one a call, so a seed starting from 0 survives seven calls and dies on
    // the eighth.
    if (LeadingNumber(data.unplant[slot].get()) != 8) continue;
    ShowOrdinaryMessage(game, "Your " + main1.pname[slot].caption.get() +
                                  " seed was not placed in soil early enough and is now dead.");
    ClearPlantSlot(game, slot);
  }
}

void RemoveDudSeeds(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (LeadingNumber(data.dudcount[slot].get()) != 8 || data.pgerm[slot].get() != "DUD") continue;
    // With the count back at 0 the test above fails for this slot until the count reaches 8 again.
    data.dudcount[slot] = "0";
    ShowOrdinaryMessage(game,
                        "Your " + main1.pname[slot].caption.get() +
                            " seed has failed to germinate. It will now be removed from the plant "
                            "tab.");
    ClearPlantSlot(game, slot);
  }
}

void ExtendOverdueGermination(Game& game) {
  const Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  // Game hours are 64-bit, so a late game never overflows the new due hour.
  const auto hours = static_cast<std::int64_t>(RoundHalfEven(LeadingNumber(data.time.get())));
  for (int slot = 0; slot < 3; ++slot) {
    if (main1.status[slot].caption.get() != PlantStage::Germinating) continue;
    // "DUD" is no number, so it never counts as overdue.
    if (CompareTextToNumber(data.pgerm[slot].get(), static_cast<double>(hours)) >= 0) continue;
    // The day is counted from the clock, not from the missed hour: at hour 130 a seed due at 120
    // becomes due at 154. One due at exactly 130 was skipped above, so it can still sprout.
    data.pgerm[slot] = std::to_string(hours + 24);
  }
}

}  // namespace tamsel

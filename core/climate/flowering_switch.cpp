// A vegetating female comes into flower on short days, or by force when old.
#include "climate/light_cycles.h"
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

bool TallVegetatingFemale(Main1& main1, Data& data, int slot, double minVegDays) {
  return LeadingNumber(main1.pheight[slot].caption.get()) > 30 &&
         LeadingNumber(data.veg[slot].get()) >= minVegDays &&
         main1.status[slot].caption.get() == PlantStage::Vegetating &&
         main1.psex[slot].caption.get() == "Female";
}

// The cycle the plant had is kept for the restore timer; the code stays as it was.
void SwitchToFlowering(Game& game, Main1& main1, Data& data, int slot) {
  main1.status[slot].caption = PlantStage::Flowering;
  data.storelight = main1.pcycle[slot].text;
  FillLightCycleList(game, slot, CycleListKind::SwitchFloweringList);
}

}  // namespace

void ForceFlowering(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot)
    if (TallVegetatingFemale(main1, data, slot, 90)) SwitchToFlowering(game, main1, data, slot);
}

// Codes 13 and up are 13 light hours or fewer, or the lamp off.
void StartFloweringOnShortLight(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (LeadingNumber(main1.item[slot].get()) < 13) continue;
    if (!TallVegetatingFemale(main1, data, slot, 25)) continue;
    SwitchToFlowering(game, main1, data, slot);
    main1.cycleRestoreSlot = slot;
    main1.Timer1.SetEnabled(true);
  }
}

// One second after a switch on short light the plant shows its chosen cycle again.
void Main1::Timer1_Timer() {
  pcycle[cycleRestoreSlot].text = game_.windows.Get<Data>().storelight.get();
  Timer1.SetEnabled(false);
}

}  // namespace tamsel

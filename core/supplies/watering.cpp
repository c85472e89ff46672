#include "supplies/watering.h"

#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "store/data.h"

namespace tamsel {

Watering::Watering(Game& game) : Window(game) {
  for (int slot = 0; slot < 3; ++slot)
    pselect[slot].value.OnChange([this, slot] { pselect_Click(slot); });
}

void Watering::Form_Load() {
  Main1& main1 = game_.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) pselect[slot].value = main1.pselect[slot].value.get();
  const Data& data = game_.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot)
    waterlevel[slot].value = LeadingNumber(data.waterlevel[slot].get());
}

// A tick for a slot that cannot be selected does not stay; any other goes back
// to the main window, which stops the exchange once both agree.
void Watering::pselect_Click(int index) {
  CheckBox& own = game_.windows.Get<Main1>().pselect[index];
  if (!own.enabled) {
    pselect[index].value = 0;
    return;
  }
  own.value = pselect[index].value.get();
}

}  // namespace tamsel

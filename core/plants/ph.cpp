// The soil pH never reads below 4.8, and once a pH tester is bought the tabs
// show each slot's reading.
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {

void UpdatePhReadings(Game& game) {
  Data& data = game.windows.Get<Data>();
  Main1& main1 = game.windows.Get<Main1>();
  if (data.phtest.get() == "yes")
    for (int slot = 0; slot < 3; ++slot) main1.pph[slot].caption = data.ph[slot].get();
  for (int slot = 0; slot < 3; ++slot) {
    // An unpotted slot reads "na", which counts as 0 and is raised too.
    if (LeadingNumber(data.ph[slot].get()) < 4.8) data.ph[slot] = "4.9";
    if (main1.pph[slot].caption.get() != "n/a") main1.pph[slot].caption = data.ph[slot].get();
  }
}

}  // namespace tamsel

// A pollinated female counts half a day per step; at fourteen days her seeds open
// the lowest bred place still without seeds for a name.
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

void OpenPlaceForName(Breedinglab& lab, Data& data, int slot) {
  for (int place = 0; place < kBredPlaces; ++place) {
    if (lab.newname[place].get() != "None") continue;
    data.pcount[slot] = "0";
    data.fem[slot] = "";
    lab.newnameEnabled[place] = true;
    lab.newnameLocked[place] = false;
    lab.newname[place] = "Input";
    return;
  }
}

}  // namespace

void AdvancePollinationCounters(Game& game) {
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    if (!data.fem[slot].get().empty()) AddToNumberText(data.pcount[slot], 0.5);
    if (CompareTextToNumber(data.pcount[slot].get(), 14) == 0)
      OpenPlaceForName(game.windows.Get<Breedinglab>(), data, slot);
  }
}

}  // namespace tamsel

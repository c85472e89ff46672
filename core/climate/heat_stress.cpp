// Heat stress: a counter per plant that a hot room raises and a cool one lowers;
// at 5 the plant is under heat stress until the counter is back at 3.
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

constexpr int kStressed = 5;

void SetCount(Text& count, double value) { count = ShortestDecimal(value); }

double Count(const Text& count) { return LeadingNumber(count.get()); }

}  // namespace

// The second slot's pass sets a counter that has just reached 5 back to 4, its own
// and the third slot's, so the two run differently from the first.
void UpdateHeatStress(Game& game) {
  Data& data = game.windows.Get<Data>();
  const Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    const int temperature = main1.temp.value.get();
    Text& count = data.heatstresscount[slot];
    if (LeadingNumber(data.veg[slot].get()) >= 14 && temperature >= 12)
      SetCount(count, Count(count) + 1);
    if (Count(count) >= 1 && temperature <= 10) {
      SetCount(count, Count(count) - 1);
      if (Count(count) <= 3) data.heatstress[slot] = 0;
    }
    if (Count(count) != kStressed) continue;
    data.heatstress[slot] = 1;
    if (slot != 1) continue;
    for (int reset : {2, 1})
      if (Count(data.heatstresscount[reset]) == kStressed) SetCount(data.heatstresscount[reset], 4);
  }
}

}  // namespace tamsel

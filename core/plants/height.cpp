// Growth in height: a random amount a step, cut by the growth blocker and halved
// late in the vegetative stage; the advice to switch a long light day to 12/12.
#include <algorithm>
#include <string>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

double ThreeDecimals(double value) { return LeadingNumber(FixedDecimals(value, 3)); }

// A cycle code below 13 is fourteen hours of light or more, or no cycle at all.
void HintTwelveTwelve(Game& game, int slot) {
  const Main1& main1 = game.windows.Get<Main1>();
  const double vegDays = LeadingNumber(game.windows.Get<Data>().veg[slot].get());
  if (LeadingNumber(main1.item[slot].get()) >= 13) return;
  if (main1.ppot[slot].caption.get() == PotSize::Small) return;
  if (main1.status[slot].caption.get() != PlantStage::Vegetating) return;
  const std::string strain = main1.pname[slot].caption.get();
  if (vegDays > 35 && main1.info.caption.get() == "Updating...")
    ShowAdvice(
        game, "Changing the light cycle for your " + strain + " to 12/12 will stimulate flowering.",
        AdviceIcon::Advice);
  if (vegDays > 45)
    ShowAdvice(game,
               "It is recommended that you change the light cycle for your " + strain +
                   " to 12/12 to stimulate flowering.",
               AdviceIcon::Advice);
}

}  // namespace

void GrowVegetativeAndPotLimits(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    double gain = ThreeDecimals(std::max(game.random.Next() * 0.4 * 3, 0.2));
    if (data.blocker[slot] == 1) gain = 0;
    HintTwelveTwelve(game, slot);
    const double vegDays = LeadingNumber(data.veg[slot].get());
    if (main1.status[slot].caption.get() != PlantStage::Vegetating || vegDays <= 2) continue;
    // A plant held back from flowering keeps growing only while it is short.
    if (vegDays > 90 && LeadingNumber(main1.pheight[slot].caption.get()) >= 31) continue;
    if (vegDays <= 45) AddToNumberText(main1.pheight[slot].caption, gain);
    if (vegDays >= 45) AddToNumberText(main1.pheight[slot].caption, gain / 2);
  }
}

void GrowFlowering(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) {
    const double gain = ThreeDecimals(std::clamp(game.random.Next() * 0.4 * 3, 0.3, 0.9));
    if (main1.status[slot].caption.get() == PlantStage::Flowering)
      AddToNumberText(main1.pheight[slot].caption, gain);
  }
}

void ClampPlantHeights(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  for (Label& height : main1.pheight)
    if (LeadingNumber(height.caption.get()) < 0) height.caption = "0";
}

}  // namespace tamsel

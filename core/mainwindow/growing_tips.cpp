/*
 * Writes the closing advice of a step: bred seeds that wait for a name, then, slot by slot, a
 * low-water warning and a tip chosen by a random draw. SlotView pairs the game with a slot index
 * and reads the windows anew at each call, so nothing is kept between runs. ShowTip maps the draw
 * to a tip and passes back whether the loop in ShowGrowingTips may go on to the next slot. The
 * tips test their own conditions, so a matching draw can still show nothing.
 */
#include "mainwindow/growing_tips.h"

#include <string>

#include "economy/objectives.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "kernel/currency.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

// One slot's view of what the tips read.
struct SlotView {
  Game& game;
  int slot;

  Main1& main1() const { return game.windows.Get<Main1>(); }
  Data& data() const { return game.windows.Get<Data>(); }
  std::string name() const { return main1().pname[slot].caption.get(); }
  bool growing() const { return IsGrowing(main1().status[slot].caption.get()); }
  int healthBar() const { return main1().phealth[slot].value; }
};

Currency Cash(Game& game) {
  return Currency::Parse(game.windows.Get<Main1>().cash.caption.get()).value_or(Currency{});
}

bool FullGame(Game& game) { return game.windows.Get<Data>().gametype.get() == "full"; }

// An entry whose newname reads Input is a mix still to be named. Each of the five places is
// checked, so one pass can add several lines.
void ShowBredSeeds(Game& game) {
  auto& lab = game.windows.Get<Breedinglab>();
  for (int place = 0; place < 5; ++place)
    if (lab.newname[place].get() == "Input")
      ShowAdvice(game,
                 "Seeds for your new strain mix of " + lab.nnamemix[place].caption.get() +
                     " have been produced and are ready to name in the Breeding Lab.",
                 AdviceIcon::Advice);
}

// Moisture is rounded to three decimals before the test, so 39.9996 becomes 40 and gives no
// warning, while 39.9 does.
void WarnLowWater(const SlotView& view) {
  if (!view.growing()) return;
  const double moisture = RoundHalfEven(LeadingNumber(view.data().waterlevel[view.slot].get()), 3);
  if (moisture >= 40) return;
  ShowAdvice(view.game, "The water moisture for your " + view.name() + " is low at " +
                            ShortestDecimal(moisture) + "ml.");
  // This comes on top of the low-moisture line, and the rounding lets 0.0004 count as dry too.
  if (moisture == 0) ShowAdvice(view.game, "The soil for your " + view.name() + " plant is dry.");
  // The calls above pass no icon, so it is set once here for both.
  SetAdviceIcon(view.game, AdviceIcon::Notice);
}

// Health 50 is the first value that gives no tip. With health 49, lamp 2 and cash of 60.00 both
// lines are shown, the second repeating the first before its advice to buy.
void LowHealthTip(const SlotView& view) {
  if (!view.growing() || view.healthBar() >= 50) return;
  const std::string low =
      "Your " + view.name() + "'s health is low at " + std::to_string(view.healthBar()) + "%.";
  ShowAdvice(view.game, low);
  const bool weakLamp = LeadingNumber(view.main1().item2[view.slot].get()) <= 2;
  if (weakLamp && Cash(view.game) >= Currency::FromUnits(60 * Currency::kScale))
    ShowAdvice(view.game, low + " Investing in a stronger light will assist your plants growth.");
  SetAdviceIcon(view.game, AdviceIcon::Notice);
}

// A bar of 24 passes LowHealthTip as well, so the draw alone decides which of the two wordings
// appears.
void VeryLowHealthTip(const SlotView& view) {
  if (!view.growing() || view.healthBar() >= 25) return;
  const std::string veryLow =
      "Your " + view.name() + "'s health is very low at " + std::to_string(view.healthBar()) + "%";
  ShowAdvice(view.game, veryLow + ".");
  if (view.main1().status[view.slot].caption.get() == PlantStage::Flowering)
    ShowAdvice(view.game, veryLow + ", you may need to harvest this plant early.");
  SetAdviceIcon(view.game, AdviceIcon::Notice);
}

// Needs the exact text 1 in item2 and more than 60.00 in cash; at exactly 60.00 this tip stays
// silent, though LowHealthTip accepts that amount.
void StrongerLightTip(const SlotView& view) {
  if (!view.growing() || view.main1().item2[view.slot].get() != "1") return;
  if (Cash(view.game) <= Currency::FromUnits(60 * Currency::kScale)) return;
  ShowAdvice(view.game,
             "You can afford to buy a stronger light for your " + view.name() +
                 ". This will help to increase the quality of your plant and harvest.",
             AdviceIcon::Notice);
}

// Goes by the strain name, not by IsGrowing: a slot still showing the placeholder name is skipped
// even when its numbers fit.
void MaximumLightTip(const SlotView& view) {
  const bool youngPlant = LeadingNumber(view.data().veg[view.slot].get()) < 25;
  const bool shortLight = LeadingNumber(view.main1().item[view.slot].get()) > 5;
  if (!youngPlant || !shortLight || view.name() == kNoStrainLoaded) return;
  ShowAdvice(view.game,
             "Giving your " + view.name() +
                 " plant the maximum amount of light (24/00) during vegetation will "
                 "help it to grow.",
             AdviceIcon::Notice);
}

void StrainsGrownTip(Game& game) {
  int grown = 0;
  for (bool bold : game.windows.Get<Strainsgrown>().bold) grown += bold ? 1 : 0;
  if (grown != kStockStrainCount)
    ShowAdvice(game, "You have grown " + std::to_string(grown) +
                         " strains out of the 15 that need to be grown to complete one of "
                         "the objectives.");
  SetAdviceIcon(game, AdviceIcon::Information);
}

// False when the slot grows no stock strain: that ends the whole pass.
bool MarketValueTip(const SlotView& view) {
  const auto index = FindStrainIndex(view.name());
  if (!index) return false;
  ShowAdvice(view.game,
             "The market value for the " + view.name() + " you are currently growing is " +
                 view.data().strain[*index].get() + " per gram.",
             AdviceIcon::Information);
  return true;
}

// Shows the slot's tip, if its condition holds; false when the pass ends here.
bool ShowTip(const SlotView& view, int tip) {
  Game& game = view.game;
  // Draws 10 to 50 match no case and reach the final return, so the loop goes on.
  switch (tip) {
    case 0:
      LowHealthTip(view);
      break;
    // Two draws lead here, so with evenly spread draws this tip comes up more often than the one
    // for 0.
    case 1:
    case 2:
      VeryLowHealthTip(view);
      break;
    case 3:
      StrongerLightTip(view);
      break;
    case 4:
      if (!game.windows.Get<Blank>().fanEnabled)
        ShowAdvice(game,
                   "Purchasing a fan will increase the health of your plants by circulating the "
                   "air supply. A fan can also be used to control the temperature of your grow "
                   "room.",
                   AdviceIcon::Notice);
      break;
    case 5:
      if (view.data().phtest.get() != "yes")
        ShowAdvice(game,
                   "Purchasing a pH tester will display the pH of each growing plant on the "
                   "plant tabs. The pH can then be controlled by adding calcium when watering.",
                   AdviceIcon::Notice);
      break;
    case 6:
      MaximumLightTip(view);
      break;
    case 7:
      if (FullGame(game))
        ShowAdvice(game,
                   "You have completed " + game.windows.Get<Objectives>().calc.get() +
                       " out of 7 objectives. Go to 'View' > 'Objectives' from the menu to see "
                       "your status.",
                   AdviceIcon::Information);
      break;
    case 8:
      if (view.data().growcomp.get() == 0)
        ShowAdvice(game,
                   "You can access the breeding lab by clicking 'View' > 'Breeding Lab' from the "
                   "top menu. From here you can breed different strains to create your own.",
                   AdviceIcon::Information);
      break;
    case 9:
      // Outside the full game this leaves through the final return, so the pass goes on; only
      // MarketValueTip can end it.
      if (!FullGame(game)) break;
      StrainsGrownTip(game);
      return MarketValueTip(view);
  }
  return true;
}

}  // namespace

void ShowGrowingTips(Game& game) {
  ShowBredSeeds(game);
  for (int slot = 0; slot < 3; ++slot) {
    const SlotView view{game, slot};
    WarnLowWater(view);
    // 0..50, so most draws give no tip at all.
    const int tip = static_cast<int>(RoundHalfEven(game.random.Next() * 50));
    // Ending here also leaves the later slots without their water warning and their draw: if slot
    // 0 draws 9 in a full game and its strain is not in the catalogue, slots 1 and 2 are not
    // visited.
    if (!ShowTip(view, tip)) return;
  }
}

}  // namespace tamsel

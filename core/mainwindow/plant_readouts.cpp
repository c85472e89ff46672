/*
 * Turns the state of the three plant slots into what the main window shows: two water lines, a
 * loading picture and a health bar colour per slot. Figures come from Main1's own captions, from
 * Watering and from Data, and only elements of Main1 are written. The twelve-hour step calls the
 * water lines and the loading labels after its rules have run, so they show the new values.
 */
#include "mainwindow/plant_readouts.h"

#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// The label form copies the caption as it stands; the other forms format the number held by
// Watering.
std::string MoistureFigure(Game& game, int slot, WaterLinesForm form) {
  if (form == WaterLinesForm::MoistureLabel)
    return game.windows.Get<Main1>().pmoist[slot].caption.get();
  const double moisture = game.windows.Get<Watering>().waterlevel[slot].value;
  switch (form) {
    case WaterLinesForm::WholeNumbers:
      return GroupThousands(FixedDecimals(moisture, 0));
    case WaterLinesForm::TwoDecimals:
      return GroupedTwoDecimals(moisture);
    default:
      // An exact zero shows as a bare "0", without decimals.
      return moisture == 0 ? "0" : GroupThousands(FixedDecimals(moisture, 3));
  }
}

}  // namespace

void RefreshWaterInfoLines(Game& game, WaterLinesForm form) {
  Main1& main1 = game.windows.Get<Main1>();
  for (auto& list : main1.infolist) list.items.clear();
  for (int slot = 0; slot < 3; ++slot) {
    const std::string hours = main1.pwater[slot].caption.get();
    const std::string figure = MoistureFigure(game, slot, form);
    main1.infolist[slot].items = {"Lasted added water " + hours + " hours ago.",
                                  figure + "ml soil moisture."};
  }
}

void ShowLoadingLabels(Main1& main1) {
  for (int slot = 0; slot < 3; ++slot)
    if (IsOccupied(main1, slot)) main1.pplant[slot].visible = false;
  for (int slot = 0; slot < 3; ++slot)
    if (IsOccupied(main1, slot)) main1.loadingimage[slot].visible = true;
  // Starts even when no slot is occupied.
  main1.loadingtimer.SetEnabled(true);
}

void HideLoadingLabels(Main1& main1) {
  for (int slot = 0; slot < 3; ++slot)
    if (IsOccupied(main1, slot)) main1.pplant[slot].visible = true;
  for (int slot = 0; slot < 3; ++slot)
    if (IsOccupied(main1, slot)) main1.loadingimage[slot].visible = false;
}

// The pH read-outs are kept current by the pH rule earlier in the step, and an
// empty slot has none to show, so there is nothing left to refresh here.
void ShowPhReadings(Game&) {}

void ColorProgressBar(ProgressBar& bar, Rgb barColour, Rgb background) {
  bar.bar = barColour;
  bar.background = background;
}

void ColorHealthBars(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  const Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    // Rounding comes before the limits: 60.5 becomes 60 and counts as fair, 60.6 becomes 61 and
    // stays green.
    const double health = RoundHalfEven(LeadingNumber(data.phealth[slot].get()));
    Rgb colour = kBarGreen;
    // The limits must run from high to low, since a later match overwrites an earlier one: 35 is
    // set to fair, then to poor.
    if (health <= 60) colour = kBarFair;
    if (health <= 40) colour = kBarPoor;
    if (health <= 20) colour = kBarCritical;
    ColorProgressBar(main1.phealth[slot], colour, kBarBackground);
  }
}

}  // namespace tamsel

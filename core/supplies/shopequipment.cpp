/*
 * Sells four single items and unlocks what each one controls. The humidifier is handed to
 * GiveHumidifier, the fan and heater open their groups of flags in Blank, and the pH tester is
 * recorded in Data and shown on the plant tabs. Ownership is checked in two places: RefusedEarly
 * handles the tester before the price is compared, and Purchase handles the other three
 * afterwards.
 */
#include "supplies/shopequipment.h"

#include <array>
#include <initializer_list>
#include <string>

#include "climate/equipment.h"
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "plants/health.h"
#include "shell/blank.h"
#include "store/data.h"

namespace tamsel {
namespace {

// These must match the rows' positions in the catalogue, counted from 1, because Purchase and
// RefusedEarly compare them with the chosen item number. The list has no heading, so kHumidifier
// also serves as the first product row.
enum Row { kHumidifier = 1, kFan, kHeater, kPhTester };

constexpr std::array<ShopRow, 4> kEquipmentRows{{
    {"Humidifier", "29.99",
     "Control the humidity of your grow room. To switch this function on go to 'Options', "
     "'Humidifier', 'On' and then change the humidity via the slider on the main form."},
    {"Fan", "19.99",
     "Growing plants need a fan to supply them with fresh co2 and to help them grow strong "
     "through resistance against the wind. A fan will also help to control the temperature of "
     "your growroom."},
    {"Mini Heater", "44.99", "Allows you to control the temperature of your growroom."},
    {"pH Tester", "5.99", "This will allow you to view the pH of your soil from each plants tab."},
}};

constexpr ShopDesign kEquipmentDesign{
    ShopKind::Equipment,
    "Equipment Shopping",
    kEquipmentRows,
    kHumidifier,
    {{{"lights", ShopKind::Lights}, {"seeds", ShopKind::Seeds}, {"compost", ShopKind::Compost}}}};

constexpr const char* kOwned = "You already have this item.";

// The match is exact: a text other than "yes" means the tester is not owned.
bool PhTesterOwned(Game& game) { return game.windows.Get<Data>().phtest.get() == "yes"; }

// Takes pointers to members, so one helper serves both the fan and the heater. It only switches
// flags on; the parent is enabled along with its items.
void OpenGroup(Blank& blank, bool Blank::*parent, std::initializer_list<bool Blank::*> items) {
  blank.*parent = true;
  for (bool Blank::*item : items) blank.*item = true;
}

}  // namespace

ShopCatalogue EquipmentShopCatalogue() { return kEquipmentRows; }

Shopequipment::Shopequipment(Game& game) : ShopWindow(game, kEquipmentDesign) {}

// A second tester is refused before the price is looked at.
bool Shopequipment::RefusedEarly() {
  // The item number is held as text, so it is compared with "4". The other rows go on to the
  // heading and price checks.
  if (!PhTesterOwned(game_) || item.get() != std::to_string(kPhTester)) return false;
  ShowOrdinaryMessage(game_, "You already have a pH tester.");
  return true;
}

// Runs only once the price is known to be affordable, so a player short of cash who already has a
// fan is told about the money, not the fan. The tester is absent from the test below because
// RefusedEarly has already dealt with it.
bool Shopequipment::Purchase() {
  const int row = static_cast<int>(LeadingNumber(item.get()));
  if ((row == kHumidifier && HumidifierOwned(game_)) || (row == kFan && FanOwned(game_)) ||
      (row == kHeater && HeaterOwned(game_))) {
    ShowOrdinaryMessage(game_, kOwned);
    return false;
  }
  Blank& blank = game_.windows.Get<Blank>();
  switch (row) {
    case kHumidifier:
      ShowOrdinaryMessage(game_,
                          "You have purchased a humidifier, you can now adjust the humidity in "
                          "your grow room.");
      GiveHumidifier(game_);
      return true;
    case kFan:
      ShowOrdinaryMessage(game_,
                          "You have purchased a fan. Switch it on and adjust the speed in the top "
                          "menu.");
      // The speed stays "Off" until the player picks one.
      OpenGroup(blank, &Blank::fanEnabled,
                {&Blank::fan1Enabled, &Blank::fan2Enabled, &Blank::fan3Enabled, &Blank::fan4Enabled,
                 &Blank::fan5Enabled});
      return true;
    case kHeater:
      ShowOrdinaryMessage(game_,
                          "You have purchased a heater. Switch it on and set the power in the top "
                          "menu.");
      OpenGroup(blank, &Blank::heaterEnabled,
                {&Blank::heater1Enabled, &Blank::heater2Enabled, &Blank::heater30Enabled,
                 &Blank::heater40Enabled, &Blank::heater5Enabled});
      return true;
    // With four rows and no headings, the row left over is the pH tester. A fifth product would
    // need its own case, or it would be delivered as a tester.
    default:
      ShowSoilPhOnTabs(game_);
      ShowOrdinaryMessage(game_,
                          "You have purchased a pH tester, the pH of your plants soil will now be "
                          "displayed on their tabs.");
      return true;
  }
}

// Plants not yet in soil keep their read-out until potting shows it.
void ShowSoilPhOnTabs(Game& game) {
  Data& data = game.windows.Get<Data>();
  // This text is what PhTesterOwned reads, so setting it also blocks a second purchase.
  data.phtest = "yes";
  Main1& main1 = game.windows.Get<Main1>();
  // Copies each growing plant's pH as it stands at this moment; the caption is not tied to later
  // changes in data.ph.
  for (int slot = 0; slot < 3; ++slot)
    if (IsGrowing(main1.status[slot].caption.get())) main1.pph[slot].caption = data.ph[slot].get();
}

}  // namespace tamsel

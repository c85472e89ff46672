// The room equipment and the menu items that hold it.
#include "climate/equipment.h"

#include <algorithm>
#include <array>

#include "game/game.h"
#include "mainwindow/main1.h"
#include "shell/blank.h"

namespace tamsel {
namespace {

using Item = bool Blank::*;

// A setting group: its parent item, then its settings "1" to "5" and "Off".
struct Group {
  Item parent;
  std::array<Item, 6> settings;
};

constexpr Group kFan{&Blank::fanEnabled,
                     {&Blank::fan1Enabled, &Blank::fan2Enabled, &Blank::fan3Enabled,
                      &Blank::fan4Enabled, &Blank::fan5Enabled, &Blank::fanoffEnabled}};
constexpr Group kHeater{
    &Blank::heaterEnabled,
    {&Blank::heater1Enabled, &Blank::heater2Enabled, &Blank::heater30Enabled,
     &Blank::heater40Enabled, &Blank::heater5Enabled, &Blank::heateroffEnabled}};

// The first disabled item of "1" to "5" is the setting; none of them is "Off".
int CurrentSetting(const Blank& blank, const Group& group) {
  for (int level = 1; level <= 5; ++level)
    if (!(blank.*group.settings[level - 1])) return level;
  return 0;
}

}  // namespace

bool HumidifierOwned(Game& game) { return game.windows.Get<Blank>().humidifierEnabled; }
bool HumidifierOn(Game& game) { return !game.windows.Get<Blank>().humidonEnabled; }
bool FanOwned(Game& game) { return game.windows.Get<Blank>().fanEnabled; }
bool HeaterOwned(Game& game) { return game.windows.Get<Blank>().heaterEnabled; }
int FanSpeed(Game& game) { return CurrentSetting(game.windows.Get<Blank>(), kFan); }
int HeaterPower(Game& game) { return CurrentSetting(game.windows.Get<Blank>(), kHeater); }

// The menu then reads "On", as the slider it enables says, even for a humidifier
// given again after it was switched off.
void GiveHumidifier(Game& game) {
  Blank& blank = game.windows.Get<Blank>();
  game.windows.Get<Main1>().humidity.enabled = true;
  blank.humidifierEnabled = true;
  blank.humidonEnabled = false;
  blank.humidoffEnabled = true;
}

// Items under a disabled parent cannot be reached, and the current setting is
// itself disabled, so neither can be chosen.
void Blank::humidon_Click() {
  if (!humidifierEnabled || !humidonEnabled) return;
  humidonEnabled = false;
  humidoffEnabled = true;
  game_.windows.Get<Main1>().humidity.enabled = true;
  game_.windows.Show<Main1>();
}

// The slider keeps its value; the humidity rule goes on reading it.
void Blank::humidoff_Click() {
  if (!humidifierEnabled || !humidoffEnabled) return;
  humidonEnabled = true;
  humidoffEnabled = false;
  game_.windows.Get<Main1>().humidity.enabled = false;
  game_.windows.Show<Main1>();
}

// The room temperature takes the new setting at the next step.
void Blank::SelectClimateSetting(Item item) {
  for (const Group& group : {kFan, kHeater}) {
    if (std::ranges::find(group.settings, item) == group.settings.end()) continue;
    if (!(this->*group.parent) || !(this->*item)) return;
    for (Item setting : group.settings) this->*setting = setting != item;
    game_.windows.Show<Main1>();
    return;
  }
}

}  // namespace tamsel

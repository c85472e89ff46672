/*
 * Keeps the whole menu tree as one constant flat table in which each row names its parent, and
 * answers what a row shows and what a click on it does. The rows hold pointers to members of
 * Blank, not values, so the state is read from the Blank passed in at the moment of asking. A
 * click finds its row by name, climbs the parent names to the top menu, and only then runs the
 * handler on that same Blank.
 */
#include "shell/blank_menu.h"

#include <algorithm>
#include <array>

#include "shell/blank.h"

namespace tamsel {
namespace {

using B = Blank;

// Names must stay unique, because a lookup stops at the first match; captions may repeat, as "1"
// does under both fan and heater. A parent must spell another row's name exactly: a misspelt one
// ends the climb early, as if the item were a top menu, and a disabled menu above it would no
// longer block the click.
constexpr std::array kMenu = std::to_array<MenuItem>({
    {"file", "File", "", &B::fileEnabled, nullptr, nullptr},
    {"new", "New Game", "file", nullptr, nullptr, &B::new_Click},
    {"open", "Open Game", "file", nullptr, nullptr, &B::open_Click},
    {"save", "Save Game", "file", nullptr, nullptr, &B::save_Click},
    {"exit", "Exit", "file", nullptr, nullptr, &B::exit_Click},
    {"view", "View", "", &B::viewEnabled, nullptr, nullptr},
    {"codes", "Codes", "view", nullptr, nullptr, &B::codes_Click},
    {"seedstock1", "Seed Stock", "view", nullptr, nullptr, &B::seedstock1_Click},
    {"breedinglabb", "Breeding Lab", "view", nullptr, nullptr, &B::breedinglabb_Click},
    {"stash", "Stash & Harvesting", "view", nullptr, nullptr, &B::stash_Click},
    {"payoffloan", "Loan Details", "view", &B::payoffloanEnabled, nullptr, &B::payoffloan_Click},
    {"objectives1", "Objectives", "view", nullptr, nullptr, &B::objectives1_Click},
    {"water", "Watering & Nutrients", "view", nullptr, nullptr, &B::water_Click},
    {"music", "Music", "", &B::musicEnabled, nullptr, nullptr},
    {"soundeffects", "Sound Effects On/Off", "music", nullptr, &B::soundeffects,
     &B::soundeffects_Click},
    {"musicon", "Music On/Off", "music", nullptr, &B::musicon, &B::musicon_Click},
    {"nexttrack", "Next Track", "music", nullptr, nullptr, &B::nexttrack_Click},
    {"previoustrack", "Previous Track", "music", nullptr, nullptr, &B::previoustrack_Click},
    {"vol", "Volume", "music", nullptr, nullptr, nullptr},
    {"high", "High", "vol", nullptr, nullptr, &B::high_Click},
    {"normal", "Normal", "vol", nullptr, nullptr, &B::normal_Click},
    {"low", "Low", "vol", nullptr, nullptr, &B::low_Click},
    {"settings", "Settings", "", &B::settingsEnabled, nullptr, nullptr},
    {"humidifier", "Humidifier", "settings", &B::humidifierEnabled, nullptr, nullptr},
    {"humidon", "On", "humidifier", &B::humidonEnabled, nullptr, &B::humidon_Click},
    {"humidoff", "Off", "humidifier", &B::humidoffEnabled, nullptr, &B::humidoff_Click},
    {"fan", "Fan Speed", "settings", &B::fanEnabled, nullptr, nullptr},
    {"fan1", "1", "fan", &B::fan1Enabled, nullptr, &B::fan1_Click},
    {"fan2", "2", "fan", &B::fan2Enabled, nullptr, &B::fan2_Click},
    {"fan3", "3", "fan", &B::fan3Enabled, nullptr, &B::fan3_Click},
    {"fan4", "4", "fan", &B::fan4Enabled, nullptr, &B::fan4_Click},
    {"fan5", "5", "fan", &B::fan5Enabled, nullptr, &B::fan5_Click},
    {"fanoff", "Off", "fan", &B::fanoffEnabled, nullptr, &B::fanoff_Click},
    {"heater", "Heater", "settings", &B::heaterEnabled, nullptr, nullptr},
    {"heater1", "1", "heater", &B::heater1Enabled, nullptr, &B::heater1_Click},
    {"heater2", "2", "heater", &B::heater2Enabled, nullptr, &B::heater2_Click},
    {"heater30", "3", "heater", &B::heater30Enabled, nullptr, &B::heater30_Click},
    {"heater40", "4", "heater", &B::heater40Enabled, nullptr, &B::heater40_Click},
    {"heater5", "5", "heater", &B::heater5Enabled, nullptr, &B::heater5_Click},
    {"heateroff", "Off", "heater", &B::heateroffEnabled, nullptr, &B::heateroff_Click},
    {"help", "Help", "", &B::helpEnabled, nullptr, nullptr},
    {"topics", "Help Topics", "help", nullptr, nullptr, &B::topics_Click},
    {"buyonline", "Buy Seeds Online", "help", nullptr, nullptr, &B::buyonline_Click},
    {"disclaimer", "Disclaimer", "help", nullptr, nullptr, &B::disclaimer_Click},
    {"aboutus", "Credits", "help", nullptr, nullptr, &B::aboutus_Click},
});

// The result points into the constant table, so it stays valid for the whole run; an empty name
// matches no row and gives null.
const MenuItem* Find(std::string_view name) {
  const auto found = std::ranges::find(kMenu, name, &MenuItem::name);
  return found == kMenu.end() ? nullptr : &*found;
}

}  // namespace

std::span<const MenuItem> BlankMenu() { return kMenu; }

// The null test comes first because a null member pointer must not be applied to an object.
bool Enabled(const Blank& blank, const MenuItem& item) {
  return !item.enabled || blank.*item.enabled;
}

// A row without a flag counts as unchecked here, whereas in Enabled it counts as enabled.
bool Checked(const Blank& blank, const MenuItem& item) {
  return item.checked && blank.*item.checked;
}

// Only an item the player can reach: it and every menu above it enabled.
void ClickMenuItem(Blank& blank, std::string_view name) {
  const MenuItem* item = Find(name);
  // Rows such as "vol" are found but have no handler to call.
  if (!item || !item->click) return;
  // For "fan3" the climb tests fan3, fan and settings, then ends because the empty parent finds
  // nothing. In a new Blank fan3Enabled is true but fanEnabled is false, so the click stops at the
  // second step. The handler comes last, with no use of the window after it, since exit_Click
  // discards Blank.
  for (const MenuItem* above = item; above; above = Find(above->parent))
    if (!Enabled(blank, *above)) return;
  (blank.*item->click)();
}

}  // namespace tamsel

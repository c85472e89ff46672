/*
 * Matches typed text against a fixed table of codes and runs the matching effect on the game. Each
 * change of the input box looks the text up, and a match shows its description and enables
 * Activate. The click looks the text up again, so what runs depends on what the box holds then,
 * not on what it held when the button was enabled.
 */
#include "shell/cheats.h"

#include <array>

#include "game/game.h"
#include "shell/cheat_effects.h"

namespace tamsel {
namespace {

struct CheatCode {
  const char* code;
  const char* description;
  void (*effect)(Game&);  // none: recognised, but Activate does nothing for it
};

// Compared exactly and case-sensitively with the whole text, in this order.
constexpr std::array<CheatCode, 13> kCodes{{
    {"plumvortex", "Clear Seeds. Activate this code to clear all seeds in your stock.",
     EmptySeedStock},
    {"dovekinbarns", "Reset strains. Activate this code to reset all bred strains.",
     ResetBredStrains},
    {"mastrefoil",
     "Clear space. Activate this code to delete your last saved game if there are no spaces "
     "available.",
     ClearLastSaveSlot},
    {"ginbrowtaplesun", "Reset saved games. Clear all of your previously saved games.",
     ResetSavedGameList},
    {"QorwE",
     "Administrator cheat. Activate this code to show the plant figures the game keeps behind "
     "the scenes.",
     ShowStateStore},
    {"vint5270", "Money cheat. Activate this cheat to set yourself a new budget of 1000.00",
     SetCashTo1000},
    {"tulpaxe",
     "Grow every feminized strain. Activate this cheat to help complete the objective of "
     "growing all strains available.",
     MarkFeminizedStrainsGrown},
    {"zorbquint", "Mega value cheat. Activate this cheat to boost the price of all strains.",
     SetAllStrainPricesToTen},
    {"trivemolk", "Enable all cheat. Activate this cheat to enable all buttons on the main form.",
     nullptr},
    {"hoskep", "All fem cheat. Activate this cheat to make all unsexed plants female.",
     MakeAllPlantsFemale},
    {"wickerhoundpaltrys",
     "Grow northern lights cheat. Activate this cheat to set Northern Lights on the 'Strains "
     "Grown' page as grown.",
     MarkNorthernLightsGrown},
    {"finchmol",
     "Grow haze cheat. Activate this cheat to set Haze on the 'Strains Grown' page as grown.",
     MarkHazeGrown},
    {"quoblantermesk", "Free humidifier cheat. Activate this cheat to get a free humidifier.",
     GiveHumidifierCheat},
}};

// Returns a pointer into the constexpr table, which lasts for the whole run, or null when no entry
// equals the text.
const CheatCode* FindCode(const std::string& text) {
  for (const CheatCode& code : kCodes)
    if (text == code.code) return &code;
  return nullptr;
}

}  // namespace

Cheats::Cheats(Game& game) : Window(game) {
  cheatinput.OnChange([this] { cheatinput_Change(); });
}

void Cheats::Form_Load() {
  info.caption =
      "Enter the code in the box below and click 'Activate'. See website for details "
      "http://www.example.org/tamsel/codes";
}

// A text that is no code leaves the message and Activate as they were.
void Cheats::cheatinput_Change() {
  const CheatCode* code = FindCode(cheatinput.get());
  if (!code) return;
  info.caption = code->description;
  activate.enabled = true;
  prog1.value = 0;
}

void Cheats::activate_Click() {
  if (!activate.enabled) return;
  prog1.value = 0;
  // The button may still be enabled from an earlier match: after "hoskep" becomes "hoskepx" the
  // lookup gives null and the click changes nothing but the bar. A code with no effect also stops
  // here, keeping its text and description.
  const CheatCode* code = FindCode(cheatinput.get());
  if (!code || !code->effect) return;
  code->effect(game_);
  // Emptying the box is a change too, but empty text matches no code, so cheatinput_Change returns
  // early and cannot enable the button again. The next use needs a code typed anew.
  cheatinput = "";
  activate.enabled = false;
  info.caption = "Enabled.";
}

}  // namespace tamsel

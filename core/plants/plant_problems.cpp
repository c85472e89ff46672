// The problems a plant suffers show on its tab and on the advice line, and each
// one costs health and rating every step it lasts. When several are active the
// one lowest in the table is shown; the penalties of all of them add up.
#include <array>
#include <string>

#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/data.h"

namespace tamsel {
namespace {

// A problem row: the flag that raises it, what it shows and what it costs.
struct Problem {
  Check& flag;
  Check* had;  // set when the problem is shown, for the lasting penalty
  const char* picture;
  const char* toolTip;
  const char* text;
  double health;
  std::array<Text*, 3> zeroed;  // counters set to "0" afterwards, in this order
};

// A novice is told what to do about the heat rather than to wait.
std::string HeatStressText(Game& game, std::string text) {
  if (CurrentDifficulty(game) != Difficulty::Novice) return text;
  if (game.windows.Get<Blank>().fanEnabled)
    return " is suffering from heat stress. Adjust your fan settings from the menu.";
  return " is suffering from heat stress. Buy a fan and switch it on from the top menu.";
}

void Show(Game& game, int slot, const Problem& problem) {
  Data& data = game.windows.Get<Data>();
  Main1& main1 = game.windows.Get<Main1>();
  if (problem.had) *problem.had = 1;
  Picture& icon = main1.pproblems[slot];
  icon.visible = true;
  icon.file = problem.picture;
  std::string text = problem.text;
  if (&problem.flag == &data.heatstress[slot]) text = HeatStressText(game, text);
  ShowAdvice(game, "Your " + main1.pname[slot].caption.get() + text, AdviceIcon::Alarm);
  icon.toolTip = problem.toolTip;
  AddToNumberText(data.phealth[slot], -problem.health);
  AddToNumberText(data.rating[slot], -5);
  for (Text* counter : problem.zeroed)
    if (counter) *counter = "0";
}

void HideIconWithoutProblems(Game& game, int slot) {
  const Data& data = game.windows.Get<Data>();
  for (const Check* flag :
       {&data.magdef[slot], &data.potadef[slot], &data.phosdef[slot], &data.nitrogendef[slot],
        &data.phfluctuation[slot], &data.nutrientburn[slot], &data.heatstress[slot]})
    if (*flag != 0) return;
  Picture& icon = game.windows.Get<Main1>().pproblems[slot];
  icon.file.clear();
  icon.toolTip.clear();
  icon.visible = false;
}

void ShowSlotProblems(Game& game, int slot) {
  HideIconWithoutProblems(game, slot);
  Data& data = game.windows.Get<Data>();
  Text* k = &data.potadefcount[slot];
  Text* n = &data.nitrogendefcount[slot];
  Text* p = &data.phosdefcount[slot];
  const Problem problems[] = {
      {data.heatstress[slot],
       nullptr,
       "\\images\\heatstress.bmp",
       "Heat Stress",
       " is suffering from heat stress. Note that it may be a short while before any changes to "
       "amend this take effect.",
       2,
       {}},
      {data.nutrientburn[slot],
       nullptr,
       "\\images\\nutrientburn.bmp",
       "Nutrient Burn",
       " is suffering from nutrient burn. Note that it may be a short while before any changes "
       "to amend this take effect.",
       1.5,
       {k, n, p}},
      {data.phfluctuation[slot],
       nullptr,
       "\\images\\phfluctuation.bmp",
       "pH Fluctuation",
       " is suffering from PH fluctuation. Note that it may be a short while before any changes "
       "to amend this take effect.",
       2,
       {}},
      {data.nitrogendef[slot],
       &data.nitdef[slot],
       "\\images\\nitrogendef.bmp",
       "Nitrogen Deficiency",
       " is suffering from a nitrogen defeciency. Note that it may be a short while before any "
       "changes to amend this take effect.",
       2,
       {k, p}},
      {data.phosdef[slot],
       &data.phodef[slot],
       "\\images\\phosdef.bmp",
       "Phosphorus deficiency",
       " is suffering from a phosphorus defeciency. Note that it may be a short while before any "
       "changes to amend this take effect.",
       2,
       {k, n}},
      {data.potadef[slot],
       &data.potdef[slot],
       "\\images\\potdef.bmp",
       "Potassium deficiency",
       " is suffering from a potassium defeciency. Note that it may be a short while before any "
       "changes to amend this take effect.",
       2,
       {n, p}},
      {data.magdef[slot],
       nullptr,
       "\\images\\magdef.bmp",
       "Magnesium deficiency",
       " is suffering from a magnesium defeciency. Note that it may be a short while before any "
       "changes to amend this take effect.",
       2,
       {}},
  };
  // Each flag is read as its row is reached: an earlier row's counter resets can
  // end a later deficiency through the store.
  for (const Problem& problem : problems)
    if (problem.flag == 1) Show(game, slot, problem);
}

}  // namespace

void ShowPlantProblems(Game& game) {
  for (int slot = 0; slot < 3; ++slot) ShowSlotProblems(game, slot);
}

}  // namespace tamsel

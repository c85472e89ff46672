// The main window's load and focus rules and its command channel.
#include "economy/payback.h"
#include "game/game.h"
#include "harvest/stashharvest.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/driver.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "mainwindow/news_line.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/plant_readouts.h"
#include "mainwindow/plant_tabs.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "supplies/seedstock.h"
#include "supplies/watering.h"

namespace tamsel {

void Main1::Form_Load() {
  FetchNews(game_);
  RefreshPlantTabCaptions(game_);
  // A fresh watering dialog reads the moisture the water lines show.
  game_.windows.Discard<Watering>();
  Watering& watering = game_.windows.Get<Watering>();
  RefreshWaterInfoLines(game_, WaterLinesForm::WholeNumbers);
  for (ProgressBar& bar : phealth) ColorProgressBar(bar, kBarGreen, kBarBackground);
  for (ProgressBar& bar : watering.waterlevel) ColorProgressBar(bar, kBarGreen, kBarBackground);
  RefreshPlantTabCaptions(game_);
  humidity.max = 100;
  RunStepRule(game_, "MoveMarketPrices", MoveMarketPrices);
  // The price drift fills the stash window's board, so the stash exists, hidden,
  // from the start of every game.
  game_.windows.Get<Stashharvest>();
  // The game-over text in the loan window keeps the dialog away until it is closed.
  if (game_.windows.Get<Data>().time.get() == "0" && cash.caption.get() == "0.00" &&
      !game_.windows.IsShowing<Payback>())
    ShowNewGameDialog();
}

void Main1::Form_GotFocus() {
  // Not hours and cash: a game whose budget is spent before its first step
  // reads like no game at all, and must go on.
  if (!game_.gameStarted) ShowNewGameDialog();
  if (game_.windows.IsShowing<Seedstock>()) game_.windows.Hide<Seedstock>();
  // A loaded game moves on by one step once the player is back here. While a box
  // is up the player is not: the box keeps the focus, and what reaches this window
  // is the desktop's passing focus (a window manager gives it to the main window
  // the load brings back, over the load's own box). The ordinary box would refuse
  // the step anyway, and the step's messages would take over the load's box. The
  // step takes the request itself, so a refused press of "+ 12:00" leaves it owed.
  const WindowRegistry& windows = game_.windows;
  if (callplus12.get() == 1 && !windows.IsShowing<Omsgbox>() && !windows.IsShowing<Imsgbox>())
    add12time_Click();
}

// Nothing has been played yet: the main window waits behind the new-game dialog.
void Main1::ShowNewGameDialog() {
  Hide();
  game_.windows.Show<Newgame>();
}

// Emptying the box is itself a change, so a word checks the objectives twice.
void Main1::commandcall_Change() {
  if (commandcall.get() == "setdays") {
    AdvanceClock(game_);
    RefreshPlantTabCaptions(game_);
    commandcall = "";
    ShowAdvice(game_, "Game Loaded.");
    return;
  }
  RunStepRule(game_, "EvaluateObjectives", EvaluateObjectives);
  commandcall = "";
}

}  // namespace tamsel

#include "shell/blank.h"

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "savegames/savingloading.h"
#include "shell/banners.h"
#include "shell/cheats.h"
#include "shell/credits.h"
#include "shell/disclaimerform.h"
#include "shell/file_menu.h"
#include "shell/frmplayer.h"
#include "shell/helpfiles.h"
#include "shell/player_command.h"
#include "store/data.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"
#include "supplies/watering.h"

namespace tamsel {

void Blank::Form_Load() {
  Label1.caption = "Tamsel " TAMSEL_VERSION " - indoor growing simulation";
}

void Blank::ShowMainWindow() {
  game_.windows.Show<Main1>();
  game_.windows.Focus<Main1>();
  // Before a game starts the main window, as it takes the focus, makes way for the
  // new-game dialog; a window asked for after it would take that focus first.
  if (!game_.gameStarted) game_.windows.Get<Main1>().Form_GotFocus();
}

template <class W>
void Blank::ShowInFront() {
  game_.windows.Show<W>();
  game_.windows.Focus<W>();
}

template <class W>
void Blank::ShowUnlessSimulation() {
  ShowMainWindow();
  if (game_.windows.Get<Data>().gametype.get() == "sim")
    ShowOrdinaryMessage(game_, "This feature is not for simulation mode.");
  else
    ShowInFront<W>();
}

// The menu bar goes first and stays away until the dialog starts a game. The
// scientist, the friend, the shops and the player keep what they hold.
void Blank::new_Click() {
  WindowRegistry& windows = game_.windows;
  SaveNewsCache(game_);
  windows.Show<Newgame>();
  // The game in play ends here: nothing that waited in it comes back.
  windows.EndGame([&windows] {
    windows.Discard<Blank, Compost, Data, Level, Lightstock, Objectives, Seedstock, Stashharvest,
                    Strainsgrown, Watering, Main1, Breedinglab, Savingloading, Dealer, Market,
                    Payback>();
  });
}

// The new-game dialog opens the saved-games window for loading only; from here
// the player may save as well.
void Blank::open_Click() {
  game_.windows.Get<Savingloading>().save.enabled = true;
  ShowMainWindow();
  ShowInFront<Savingloading>();
}

void Blank::exit_Click() {
  SaveNewsCache(game_);
  LeaveThroughAdvert(game_);
  game_.windows.Discard<Blank>();
}

void Blank::codes_Click() {
  ShowMainWindow();
  ShowInFront<Cheats>();
}

void Blank::seedstock1_Click() {
  ShowMainWindow();
  ShowInFront<Seedstock>();
}

void Blank::breedinglabb_Click() { ShowBreedingLab(game_); }

void Blank::stash_Click() { ShowUnlessSimulation<Stashharvest>(); }

void Blank::payoffloan_Click() {
  ShowMainWindow();
  ShowInFront<Payback>();
}

void Blank::objectives1_Click() { ShowUnlessSimulation<Objectives>(); }

void Blank::water_Click() {
  ShowMainWindow();
  ShowInFront<Watering>();
}

void Blank::soundeffects_Click() {
  soundeffects = !soundeffects;
  ShowMainWindow();
}

// The check mark is what the player last asked for; the player keeps its own state,
// so after a new menu bar the two may disagree until the next click.
void Blank::musicon_Click() {
  if (musicon) {
    musicon = false;
    SendPlayerCommand(game_, "off");
  } else {
    musicon = true;
    SendPlayerCommand(game_, "on");
    game_.windows.Show<FrmPlayer>();
  }
  ShowMainWindow();
}

void Blank::nexttrack_Click() {
  SendPlayerCommand(game_, "next");
  musicon = true;
  game_.windows.Show<FrmPlayer>();
  ShowMainWindow();
}

void Blank::previoustrack_Click() {
  SendPlayerCommand(game_, "previous");
  musicon = true;
  game_.windows.Show<FrmPlayer>();
  ShowMainWindow();
}

// Nothing marks the volume chosen.
void Blank::high_Click() {
  SendPlayerCommand(game_, "high");
  ShowMainWindow();
}

void Blank::normal_Click() {
  SendPlayerCommand(game_, "normal");
  ShowMainWindow();
}

void Blank::low_Click() {
  SendPlayerCommand(game_, "low");
  ShowMainWindow();
}

void Blank::topics_Click() {
  ShowMainWindow();
  ShowInFront<Helpfiles>();
}

// The side screens come up on their own, without the main window.
void Blank::buyonline_Click() { ShowInFront<Banners>(); }
void Blank::disclaimer_Click() { ShowInFront<Disclaimerform>(); }
void Blank::aboutus_Click() { ShowInFront<Credits>(); }

// A loan window never opened counts as hidden.
void Blank::Form_Click() {
  if (!game_.windows.IsShowing<Payback>()) ShowMainWindow();
  if (game_.windows.IsShowing<Payback>()) game_.windows.Focus<Payback>();
}

}  // namespace tamsel

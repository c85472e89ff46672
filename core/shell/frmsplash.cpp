/*
 * A click runs the timer's own handler, so both ways out of the splash show the backdrop and the
 * dialog before the start-up windows are discarded.
 */
#include "shell/frmsplash.h"

#include "game/game.h"
#include "mainwindow/newgame.h"
#include "shell/blackblank.h"
#include "shell/blank.h"

namespace tamsel {

FrmSplash::FrmSplash(Game& game) : Window(game) {
  Own(Timer1);
  Timer1.OnTimer([this] { Timer1_Timer(); });
}

void FrmSplash::Form_Load() { Timer1.SetEnabled(true); }

void FrmSplash::Timer1_Timer() {
  game_.windows.Show<Blank>();
  game_.windows.Show<Newgame>();
  game_.windows.Discard<FrmSplash>();
  game_.windows.Discard<Blackblank>();
}

void FrmSplash::Form_Click() { Timer1_Timer(); }

}  // namespace tamsel

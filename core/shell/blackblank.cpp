#include "shell/blackblank.h"

#include "game/game.h"
#include "mainwindow/newgame.h"

namespace tamsel {

Blackblank::Blackblank(Game& game) : Window(game) {
  Own(Timer1);
  Timer1.OnTimer([this] { Timer1_Timer(); });
}

void Blackblank::Timer1_Timer() {
  Timer1.SetEnabled(false);
  HandOver();
}

void Blackblank::Form_Click() { HandOver(); }

void Blackblank::HandOver() {
  game_.windows.Show<Newgame>();
  game_.windows.Discard<Blackblank>();
}

}  // namespace tamsel

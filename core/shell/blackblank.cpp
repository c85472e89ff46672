#include "shell/blackblank.h"

#include "game/game.h"
#include "shell/frmplayer.h"
#include "shell/frmsplash.h"

namespace tamsel {

Blackblank::Blackblank(Game& game) : Window(game) {
  Own(Timer1);
  Timer1.OnTimer([this] { Timer1_Timer(); });
}

// Loading the player starts the music; the player itself stays out of sight.
void Blackblank::Timer1_Timer() {
  game_.windows.Show<FrmSplash>();
  game_.windows.Show<FrmPlayer>();
  game_.windows.Hide<FrmPlayer>();
  Timer1.SetEnabled(false);
}

void Blackblank::Form_Click() { game_.windows.Show<FrmSplash>(); }

}  // namespace tamsel

#include "shell/advert.h"

#include "game/game.h"

namespace tamsel {

Advert::Advert(Game& game) : Window(game) {
  Own(Timer1);
  Timer1.OnTimer([this] { Timer1_Timer(); });
}

// Both pictures are equally likely; a draw of exactly one half shows the first.
void Advert::Form_Load() {
  const int picture = game_.random.Next() > 0.5 ? 1 : 0;
  Image1.file = "\\skin\\ad" + std::to_string(picture) + ".jpg";
}

}  // namespace tamsel

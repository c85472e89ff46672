#pragma once
// The black start-up window: the first thing the player sees, over the whole screen.
#include "kernel/window.h"

namespace tamsel {

class Blackblank : public Window {
 public:
  explicit Blackblank(Game& game);

  WindowTimer Timer1{1000, true};

  // A second after the window is created the splash comes up and the music starts;
  // a click brings the splash up at once, and the timer still starts the music.
  void Timer1_Timer();
  void Form_Click();
  void Form_DblClick() { Form_Click(); }
};

}  // namespace tamsel

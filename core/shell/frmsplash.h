#pragma once
// The splash picture, between the black start-up window and the menu backdrop.
#include "kernel/window.h"

namespace tamsel {

class FrmSplash : public Window {
 public:
  explicit FrmSplash(Game& game);
  void Form_Load() override;

  WindowTimer Timer1{4000, false};

  // Four seconds after the splash loaded, or at the first click on it, the backdrop and
  // the new-game dialog take over and both start-up windows go with their timers.
  void Timer1_Timer();
  void Form_Click();
};

}  // namespace tamsel

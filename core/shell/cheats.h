#pragma once
// The codes window: a code typed exactly shows what it does and enables Activate,
// which applies it. Closing only hides the window, so it keeps its text.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Cheats : public Window {
 public:
  explicit Cheats(Game& game);
  void Form_Load() override;

  static constexpr const char* kTitle = " Codes";
  static constexpr int kBarMax = 500;

  Text cheatinput;
  Label info{"Awaiting input..."};
  Button activate{false};
  Picture activateimage{"\\art\\pressed_activate.bmp", false};
  Picture closeimage{"\\art\\pressed_close.bmp", false};
  ProgressBar prog1{0, Rgb{120, 190, 90}, Rgb{8, 30, 6}};

  void cheatinput_Change();
  void activate_Click();
  void activate_MouseDown() { activateimage.visible = true; }
  void activate_MouseUp() { activateimage.visible = false; }
  void close_MouseDown() { closeimage.visible = true; }
  void close_MouseUp() { closeimage.visible = false; }
  void close_Click() { Hide(); }
  void crossoff_Click() { Hide(); }
};

}  // namespace tamsel

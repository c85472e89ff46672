#pragma once
// The exit advert: one of two pictures, then the program ends, after five seconds
// or at once on a click or a key.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Advert : public Window {
 public:
  explicit Advert(Game& game);
  void Form_Load() override;

  Picture Image1;
  WindowTimer Timer1{5000, true};
  // Set once the program is to end; the desktop then closes it.
  bool programEnded = false;

  void Timer1_Timer() { EndProgram(); }
  void Form_Click() { EndProgram(); }
  void Image1_Click() { EndProgram(); }
  void Form_KeyPress() { EndProgram(); }

 private:
  void EndProgram() { programEnded = true; }
};

}  // namespace tamsel

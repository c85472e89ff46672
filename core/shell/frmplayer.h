#pragma once
// The music player. Other windows drive it through its hidden command box.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class FrmPlayer : public Window {
 public:
  using Window::Window;
  Text command;  // "off" stops the music
};

}  // namespace tamsel

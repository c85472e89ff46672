#pragma once
// The codes window.
#include "kernel/window.h"

namespace tamsel {

class Cheats : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

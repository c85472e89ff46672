#pragma once
// The top promotion's picture: once shown it stays up until the game ends.
#include "kernel/window.h"

namespace tamsel {

class Greenback : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

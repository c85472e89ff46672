#pragma once
// The black start-up window.
#include "kernel/window.h"

namespace tamsel {

class Blackblank : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

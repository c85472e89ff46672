#pragma once
// The credits window.
#include "kernel/window.h"

namespace tamsel {

class Credits : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

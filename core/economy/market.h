#pragma once
// The market notice.
#include "kernel/window.h"

namespace tamsel {

class Market : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

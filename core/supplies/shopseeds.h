#pragma once
// The seed shop.
#include "kernel/window.h"

namespace tamsel {

class Shopseeds : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

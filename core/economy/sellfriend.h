#pragma once
// The friend's offer.
#include "kernel/window.h"

namespace tamsel {

class Sellfriend : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

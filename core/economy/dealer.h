#pragma once
// The dealer's offer.
#include "kernel/window.h"

namespace tamsel {

class Dealer : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

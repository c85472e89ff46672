#pragma once
// The compost and pot shop.
#include "kernel/window.h"

namespace tamsel {

class Shopcompost : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

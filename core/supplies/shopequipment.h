#pragma once
// The equipment shop.
#include "kernel/window.h"

namespace tamsel {

class Shopequipment : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

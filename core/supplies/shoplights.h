#pragma once
// The light shop.
#include "kernel/window.h"

namespace tamsel {

class Shoplights : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

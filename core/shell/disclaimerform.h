#pragma once
// The disclaimer window.
#include "kernel/window.h"

namespace tamsel {

class Disclaimerform : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

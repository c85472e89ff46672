#pragma once
// The exit advert; it ends the program.
#include "kernel/window.h"

namespace tamsel {

class Advert : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

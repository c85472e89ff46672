#pragma once
// The seed stock: the seeds bought and the germinate button.
#include "kernel/window.h"

namespace tamsel {

class Seedstock : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

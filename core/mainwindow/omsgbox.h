#pragma once
// The ordinary message box: a click hides it and it keeps its last text.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Omsgbox : public Window {
 public:
  using Window::Window;
  Label otext{"Msgbox"};
};

}  // namespace tamsel

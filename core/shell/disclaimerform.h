#pragma once
// The disclaimer: its picture carries the text, and a click closes it.
#include "kernel/window.h"

namespace tamsel {

class Disclaimerform : public Window {
 public:
  using Window::Window;
  void Form_Click();
};

}  // namespace tamsel

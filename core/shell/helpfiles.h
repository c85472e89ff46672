#pragma once
// The help window: sections and topics.
#include "kernel/window.h"

namespace tamsel {

class Helpfiles : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

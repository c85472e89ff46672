#pragma once
// The lamps bought, up to five; an empty first place means none yet.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Lightstock : public Window {
 public:
  using Window::Window;
  std::array<Text, 5> light{Text(""), Text(""), Text(""), Text(""), Text("")};
};

}  // namespace tamsel

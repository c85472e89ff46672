#pragma once
// The loading window: what is being loaded, and how far it has got.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Loading : public Window {
 public:
  using Window::Window;
  // Only the second of each is on the window.
  std::array<Label, 2> whatdoing{Label(""), Label("")};
  std::array<ProgressBar, 2> loadstate{};
};

}  // namespace tamsel

#pragma once
// The loading window: what is being loaded, and how far it has got. Whoever shows it
// sets both, and discards the window when done.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Loading : public Window {
 public:
  using Window::Window;
  // The bar takes the colours of the main window's health bars.
  void Form_Load() override {
    loadstate[1].bar = {0, 30, 0};
    loadstate[1].background = {0, 10, 0};
  }

  // Only the second of each is on the window.
  std::array<Label, 2> whatdoing{Label(""), Label("Loading...")};
  std::array<ProgressBar, 2> loadstate{};
};

}  // namespace tamsel

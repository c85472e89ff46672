#pragma once
// The main window: the plant tabs, the side buttons and the step live here.
#include <string>

#include "kernel/window.h"

namespace tamsel {

class Main1 : public Window {
 public:
  explicit Main1(Game& game);

  std::string caption = "Tamsel";
};

}  // namespace tamsel

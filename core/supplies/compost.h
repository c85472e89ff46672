#pragma once
// The potting dialog: compost bags, pots, potting and transplanting. A sprouting
// seed brings it up so the player can pot the seedling.
#include "kernel/window.h"

namespace tamsel {

class Compost : public Window {
 public:
  using Window::Window;
};

}  // namespace tamsel

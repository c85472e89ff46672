#pragma once
// The saved-games window: the list of ten saved games, saving and loading.
// It keeps its values while hidden.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Savingloading : public Window {
 public:
  using Window::Window;
  Button save;  // the save hot spot
};

}  // namespace tamsel

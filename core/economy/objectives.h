#pragma once
// The objectives window. It keeps its values while hidden.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Objectives : public Window {
 public:
  using Window::Window;
  // The hidden count of achieved objectives.
  Text calc{"0"};
  // Whether each objective line obj(0..6) is bold: achieved. obj(4) is the cash one.
  std::array<bool, 7> objBold{};
};

}  // namespace tamsel

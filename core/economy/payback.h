#pragma once
// The loan window. It keeps its values while hidden.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

// The loan window's text once the lender has ended the game.
inline constexpr const char* kLoanGameOver =
    "You were warned about keeping up your payments, now your growing days are over.";

class Payback : public Window {
 public:
  using Window::Window;
  Label otext;
};

}  // namespace tamsel

#pragma once
// The scientist's offers. It keeps its values while hidden.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Scientist : public Window {
 public:
  using Window::Window;
  // Steps before the scientist may offer again; "0" means ready.
  Text countbuffer{"0"};
  // The potency a flowering superstrain grows toward; the offers raise it.
  Text STRVALUE{"8"};
};

}  // namespace tamsel

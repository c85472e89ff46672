#pragma once
// The strains-grown window. It keeps its values while hidden.
#include <array>

#include "kernel/window.h"
#include "store/strain_catalogue.h"

namespace tamsel {

class Strainsgrown : public Window {
 public:
  using Window::Window;
  // Whether each stock strain's label (afghan .. whitewidowf) is bold: that strain
  // has been grown.
  std::array<bool, kStockStrainCount> bold{};
};

}  // namespace tamsel

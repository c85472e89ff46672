#pragma once
// The strains-grown window. It keeps its values while hidden.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"
#include "store/strain_catalogue.h"

namespace tamsel {

class Strainsgrown : public Window {
 public:
  using Window::Window;

  static constexpr const char* kHeading = "  Strains Grown";

  // Whether each stock strain's label (afghan .. whitewidowf) is bold: that strain
  // has been grown.
  std::array<bool, kStockStrainCount> bold{};

  Picture closeimage{"\\art\\pressed_close.bmp", false};

  void close_Click() { Hide(); }
  void crossoff_Click() { Hide(); }
  void close_MouseDown() { closeimage.visible = true; }
  void close_MouseUp() { closeimage.visible = false; }
};

}  // namespace tamsel

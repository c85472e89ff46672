#pragma once
// The stash and market window: the ten stash rows and the early-harvest row of
// each plant slot. It keeps its values while hidden.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Stashharvest : public Window {
 public:
  using Window::Window;

  std::array<Label, 3> femname = PerSlot<Label>("Empty");
  std::array<Label, 3> pweight = PerSlot<Label>("0");
  std::array<Button, 3> harvest = PerSlot<Button>(false);
  ListBox List1, List2;  // the market: strain names and their prices
  Text remplantnum;      // the slot whose early harvest is under way
  std::array<Label, 10> sweight{Label("0"), Label("0"), Label("0"), Label("0"), Label("0"),
                                Label("0"), Label("0"), Label("0"), Label("0"), Label("0")};
};

}  // namespace tamsel

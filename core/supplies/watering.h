#pragma once
// The watering and feeding dialog. It has no lasting state: the step discards it
// and the next touch creates it afresh from the plant slots.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Watering : public Window {
 public:
  explicit Watering(Game& game);
  void Form_Load() override;

  std::array<CheckBox, 3> pselect = PerSlot<CheckBox>();
  std::array<ProgressBar, 3> waterlevel{};

  void pselect_Click(int index);
};

}  // namespace tamsel

#pragma once
// The colours of the image combo's Windows XP drop button, worked out line by line
// so the painter only draws them.
#include <cstdint>
#include <vector>

#include "widgets/is_combo.h"

namespace tamsel {

// A one-pixel line from (x1, y1) to (x2, y2), the end point left out.
struct ColourLine {
  int x1, y1, x2, y2;
  std::uint32_t colour;
  bool operator==(const ColourLine&) const = default;
};

// The button's face of w × h pixels in a paint state: the gradient rows from the
// bottom up, the frame lines and the single pixels, in drawing order.
std::vector<ColourLine> XpButtonLines(const ISCombo& combo, int state, int w, int h);

}  // namespace tamsel

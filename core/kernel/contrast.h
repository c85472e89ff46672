#pragma once
// How far a text stands out from what lies under it, by the WCAG 2 contrast ratio:
// 1 : 1 for the same colour, 21 : 1 for black on white. The views' tests and the
// picture generator measure with these, so a text counts as readable in one place.
#include <vector>

#include "kernel/elements.h"

namespace tamsel {

// What a text needs to stand out: 4.5 : 1; a disabled or dimmed text, and a bar's fill
// against its trough, 3 : 1.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kDimContrast = 3.0;

double ContrastRatio(Rgb a, Rgb b);

// How far a drawn text stands out, given the contrast of each pixel it changed against
// the same pixel without it: what its strongest tenth of pixels reach, so a thin font
// whose strokes never reach their colour reads fainter than its colour. 1 for none.
double StandOut(std::vector<double> pixelContrasts);

}  // namespace tamsel

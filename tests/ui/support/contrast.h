#pragma once
// The WCAG 2 contrast ratio between two colours: 1 : 1 for the same colour, 21 : 1
// for black on white. Texts need 4.5 : 1; disabled texts and bars 3 : 1.
#include <QRgb>

namespace tamsel::testing {

inline constexpr double kTextContrast = 4.5;
inline constexpr double kDimContrast = 3.0;

double Contrast(QRgb a, QRgb b);

}  // namespace tamsel::testing

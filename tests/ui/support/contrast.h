#pragma once
// The contrast ratio between two pixels as Qt reads them.
#include <QRgb>

#include "kernel/contrast.h"

namespace tamsel::testing {

using tamsel::kDimContrast;
using tamsel::kTextContrast;

double Contrast(QRgb a, QRgb b);

}  // namespace tamsel::testing

/*
 * Splits two packed pixels into channels for the kernel's ContrastRatio; alpha is ignored.
 */
#include "contrast.h"

namespace tamsel::testing {

double Contrast(QRgb a, QRgb b) {
  return ContrastRatio({qRed(a), qGreen(a), qBlue(a)}, {qRed(b), qGreen(b), qBlue(b)});
}

}  // namespace tamsel::testing

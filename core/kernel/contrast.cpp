/*
 * Weighs the light of two colours into a contrast ratio and picks the one contrast that stands for
 * a drawn text.
 */
#include "kernel/contrast.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tamsel {
namespace {

double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double StandOut(std::vector<double> pixelContrasts) {
  if (pixelContrasts.empty()) return 1;
  // With 20 pixels this is index 18, the second highest; the index stays below the size, so it can
  // be dereferenced.
  const auto tenth =
      pixelContrasts.begin() + static_cast<std::ptrdiff_t>(pixelContrasts.size() * 9 / 10);
  std::ranges::nth_element(pixelContrasts, tenth);
  return *tenth;
}

}  // namespace tamsel

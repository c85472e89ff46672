#pragma once
// The drawn controls' colours: &HBBGGRR with red in the low byte, or, with the
// top bit set, the index of one of the desktop's own colours.
#include <cstdint>

#include "kernel/elements.h"

namespace tamsel {

constexpr std::uint32_t kSystemColourFlag = 0x80000000u;
constexpr std::uint32_t kButtonFaceColour = kSystemColourFlag | 15;

constexpr bool IsSystemColour(std::uint32_t colour) { return (colour & kSystemColourFlag) != 0; }
constexpr int SystemColourIndex(std::uint32_t colour) {
  return static_cast<int>(colour & ~kSystemColourFlag);
}
constexpr std::uint32_t ColourOfRgb(Rgb rgb) {
  return static_cast<std::uint32_t>(rgb.red) | static_cast<std::uint32_t>(rgb.green) << 8 |
         static_cast<std::uint32_t>(rgb.blue) << 16;
}
constexpr Rgb RgbOfColour(std::uint32_t colour) {
  return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
          static_cast<int>((colour >> 16) & 0xFF)};
}

}  // namespace tamsel

/*
 * Unpacks a colour into its 8-bit channels, applies one rule to each and packs the clamped results
 * again, so the lightening, mixing and blending functions share PerChannel and differ only in
 * their rule. They read channel bits alone: a desktop colour code has to pass through
 * TranslateSysColor first, or its index would be taken for red.
 */
#include "widgets/colour_maths.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "widgets/colour_value.h"

namespace tamsel {
namespace {

// The classic desktop scheme, so every control looks the same on every desktop.
constexpr std::array<std::uint32_t, 25> kSystemColours = {
    0xC8D0D4, 0xA56E3A, 0x6A240A, 0x808080, 0xC8D0D4, 0xFFFFFF, 0x000000, 0x000000, 0x000000,
    0xFFFFFF, 0xC8D0D4, 0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, 0xC8D0D4, 0x808080, 0x808080,
    0x000000, 0xC8D0D4, 0xFFFFFF, 0x404040, 0xC8D0D4, 0x000000, 0xE1FFFF};

int Channel(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// Builds a colour from one rule applied to each channel.
template <typename Rule>
std::uint32_t PerChannel(Rule rule) {
  std::uint32_t result = 0;
  // Shifts 0, 8 and 16 leave the top byte 0, so a result never carries the desktop colour flag.
  // The clamp stops an overflow from spilling into the next channel.
  for (int shift = 0; shift < 24; shift += 8)
    result |= static_cast<std::uint32_t>(std::clamp(rule(shift), 0, 255)) << shift;
  return result;
}

}  // namespace

std::uint32_t GetSysColor(int index) {
  return index >= 0 && index < static_cast<int>(kSystemColours.size()) ? kSystemColours[index] : 0;
}

std::uint32_t TranslateSysColor(std::uint32_t colour) {
  return IsSystemColour(colour) ? GetSysColor(SystemColourIndex(colour)) : colour;
}

std::uint32_t LightenColor(std::uint32_t colour, int amount) {
  // Amount 128 on channel 100 gives 128 + 127 * 100 / 255 = 177.
  return PerChannel(
      [&](int shift) { return amount + (255 - amount) * Channel(colour, shift) / 255; });
}

std::uint32_t MixColors(std::uint32_t a, std::uint32_t b) {
  return PerChannel([&](int shift) {
    const int sum = Channel(a, shift) + Channel(b, shift);
    const int half = sum / 2;
    // A sum of 3 halves to 1 and goes up to 2; a sum of 5 halves to 2 and stays.
    return sum % 2 == 1 && half % 2 == 1 ? half + 1 : half;
  });
}

std::uint32_t SoftColor(std::uint32_t colour) {
  return PerChannel([&](int shift) {
    const int c = Channel(colour, shift);
    // Channel 100 gives 100 + 76 - 19 * 2 = 138, and 255 stays 255.
    return c + 76 - 19 * ((c + 32) / 64);
  });
}

std::uint32_t OffsetColor(std::uint32_t colour, int offset) {
  return PerChannel([&](int shift) { return Channel(colour, shift) + offset; });
}

std::uint32_t BlendColour(std::uint32_t first, std::uint32_t last, int line, int count) {
  return PerChannel([&](int shift) {
    const int from = Channel(first, shift);
    const float step = static_cast<float>(Channel(last, shift) - from) / static_cast<float>(count);
    return static_cast<int>(
        std::nearbyint(static_cast<float>(from) + step * static_cast<float>(line)));
  });
}

}  // namespace tamsel

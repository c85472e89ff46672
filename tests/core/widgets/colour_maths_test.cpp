/*
 * Checks the colour arithmetic against worked values. One table pairs a name and a deferred call
 * with the expected result, and one loop runs the calls. The values pin down rounding and limits:
 * lightening drops the fraction, mixing and blending send an exact half to the even neighbour, and
 * an offset stops at 0 and 255.
 */
#include "widgets/colour_maths.h"

#include <gtest/gtest.h>

#include <functional>

namespace tamsel {
namespace {

struct Case {
  const char* what;
  std::function<std::uint32_t()> colour;
  std::uint32_t expected;
};

TEST(ColourMaths, WorkedValues) {
  // In 0xC56A31 lightened by 143 the top channel is 197, and 197 + 58 * 143 / 255 = 229.5, cut to
  // 229 or 0xE5. The offset of 48 takes 0x8D to 0xBD, while 0xFF stays at 255.
  const Case cases[] = {
      {"light(&H0, 176)", [] { return LightenColor(0x000000, 176); }, 0xB0B0B0},
      {"light(c, 0) keeps c", [] { return LightenColor(0x123456, 0); }, 0x123456},
      {"light(c, 255) is white", [] { return LightenColor(0x123456, 255); }, 0xFFFFFF},
      {"light rounds each channel down", [] { return LightenColor(0x808080, 1); }, 0x808080},
      {"light(&HC56A31, 143)", [] { return LightenColor(0xC56A31, 143); }, 0xE5BDA4},
      {"mix 1 and 2: 1.5 goes to 2", [] { return MixColors(0x000001, 0x000002); }, 0x000002},
      {"mix 2 and 3: 2.5 goes to 2", [] { return MixColors(0x000002, 0x000003); }, 0x000002},
      {"mix averages each channel", [] { return MixColors(0x204060, 0x402000); }, 0x303030},
      {"soft black", [] { return SoftColor(0x000000); }, 0x4C4C4C},
      {"soft white stays", [] { return SoftColor(0xFFFFFF); }, 0xFFFFFF},
      {"soft by band: 32, 96, 160", [] { return SoftColor(0xA06020); }, 0xB38659},
      {"offset darkens to black", [] { return OffsetColor(0x102030, -64); }, 0x000000},
      {"offset lightens to white", [] { return OffsetColor(0xF0F0F0, 48); }, 0xFFFFFF},
      {"offset &HFF8D6F by 48", [] { return OffsetColor(0xFF8D6F, 48); }, 0xFFBD9F},
      {"system window colour", [] { return TranslateSysColor(0x80000005); },
       GetSysColor(COLOR_WINDOW)},
      {"system button shadow", [] { return TranslateSysColor(0x80000010); }, 0x808080},
      {"unknown system colour", [] { return TranslateSysColor(0x800000FF); }, 0x000000},
      {"a plain colour stays", [] { return TranslateSysColor(0x123456); }, 0x123456},
      {"blend starts at the first", [] { return BlendColour(0x000000, 0x0000FF, 0, 4); }, 0x000000},
      {"blend ends at the last", [] { return BlendColour(0x000000, 0x0000FF, 4, 4); }, 0x0000FF},
      {"blend 2.5 goes to 2", [] { return BlendColour(0x000000, 0x000005, 1, 2); }, 0x000002},
      {"blend 7.5 goes to 8", [] { return BlendColour(0x000000, 0x00000F, 1, 2); }, 0x000008},
  };
  // EXPECT_EQ does not end the loop, so the rows after a failing one still run, and the name tells
  // which row failed.
  for (const Case& c : cases) EXPECT_EQ(c.colour(), c.expected) << c.what;
}

}  // namespace
}  // namespace tamsel

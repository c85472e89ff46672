#pragma once
// Colour arithmetic the drawn controls share. Colours are &HBBGGRR values (red
// in the low byte); &H80000000 plus an index names one of the desktop colours
// below, which TranslateSysColor turns into its RGB value.
#include <cstdint>

namespace tamsel {

// The desktop colours by their index, as the controls name them.
enum SystemColour : int {
  COLOR_SCROLLBAR = 0,
  COLOR_BACKGROUND = 1,
  COLOR_ACTIVECAPTION = 2,
  COLOR_INACTIVECAPTION = 3,
  COLOR_MENU = 4,
  COLOR_WINDOW = 5,
  COLOR_WINDOWFRAME = 6,
  COLOR_MENUTEXT = 7,
  COLOR_WINDOWTEXT = 8,
  COLOR_CAPTIONTEXT = 9,
  COLOR_ACTIVEBORDER = 10,
  COLOR_INACTIVEBORDER = 11,
  COLOR_APPWORKSPACE = 12,
  COLOR_HIGHLIGHT = 13,
  COLOR_HIGHLIGHTTEXT = 14,
  COLOR_BTNFACE = 15,
  COLOR_BTNSHADOW = 16,
  COLOR_GRAYTEXT = 17,
  COLOR_BTNTEXT = 18,
  COLOR_INACTIVECAPTIONTEXT = 19,
  COLOR_BTNHIGHLIGHT = 20,
  COLOR_3DDKSHADOW = 21,
  COLOR_3DLIGHT = 22,
  COLOR_INFOTEXT = 23,
  COLOR_INFOBK = 24,
};

// The RGB value of a desktop colour; 0 for an index the desktop does not have.
std::uint32_t GetSysColor(int index);
// A desktop colour code becomes its RGB value; any other colour stays as it is.
std::uint32_t TranslateSysColor(std::uint32_t colour);

// Moves each channel towards 255 by amount/255, rounding down: 0 keeps the
// colour, 255 gives white.
std::uint32_t LightenColor(std::uint32_t colour, int amount);
// The channel-by-channel average, halves to the even neighbour.
std::uint32_t MixColors(std::uint32_t a, std::uint32_t b);
// Lifts dark channels most: 0..31 gain 76, each further 64 steps 19 less.
std::uint32_t SoftColor(std::uint32_t colour);
// Adds the offset to each channel, clamped to 0..255; a negative offset darkens.
std::uint32_t OffsetColor(std::uint32_t colour, int offset);
// Line `line` of `count` + 1 lines blending from first to last (line 0 is
// first, line count is last), each channel rounded halves to even.
std::uint32_t BlendColour(std::uint32_t first, std::uint32_t last, int line, int count);

}  // namespace tamsel

#pragma once
// The game lays its windows and controls out in twips, fifteen to a pixel on the screen.

namespace tamsel {

inline constexpr int kTwipsPerPixel = 15;

}  // namespace tamsel

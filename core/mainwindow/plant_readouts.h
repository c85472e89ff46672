#pragma once
// The per-slot read-outs the step and other windows refresh.
#include "kernel/elements.h"

namespace tamsel {

class Game;
class Main1;

// How the second water line shows the soil moisture.
enum class WaterLinesForm { WholeNumbers, TwoDecimals, ThreeDecimals, MoistureLabel };

void RefreshWaterInfoLines(Game& game, WaterLinesForm form);

// Occupied slots show "Loading..." in place of their picture until the next tick.
void ShowLoadingLabels(Main1& main1);
void HideLoadingLabels(Main1& main1);

void ColorProgressBar(ProgressBar& bar, Rgb barColour, Rgb background);
// Health bars turn from green to brown and red as the health drops.
void ColorHealthBars(Game& game);

inline constexpr Rgb kBarGreen{0, 30, 0};
// Health at 60 or below, 40 or below, 20 or below.
inline constexpr Rgb kBarFair{30, 20, 0};
inline constexpr Rgb kBarPoor{30, 15, 0};
inline constexpr Rgb kBarCritical{40, 5, 0};
inline constexpr Rgb kBarBackground{0, 10, 0};

}  // namespace tamsel

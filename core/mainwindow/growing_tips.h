#pragma once
// The growing tips that close the step's advice: bred seeds waiting for a name,
// dry soil, and a tip drawn at random for each plant slot.

namespace tamsel {

class Game;

// Writes only the advice line; the humidity rule runs it once the game is past
// its first fifteen days.
void ShowGrowingTips(Game& game);

}  // namespace tamsel

#pragma once
// Nutrient rules shared with the watering dialog.

namespace tamsel {

class Game;

// One step off a slot's nutrient burn counter, never below 0: a counter left
// below 0 would never read 0 again, and the burn would never end.
void LowerNutrientBurnCount(Game& game, int slot);

}  // namespace tamsel

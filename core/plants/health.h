#pragma once
// A plant's stored health and rating, changed by the rules that reward or punish
// it. Every write passes the store's health clamp and rating floor.

#include <string>

#include "store/plant_slot.h"

namespace tamsel {

class Game;

void AddToHealth(Game& game, int slot, double change);
void AddToRating(Game& game, int slot, double change);

}  // namespace tamsel

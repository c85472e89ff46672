#pragma once
// Germination: a seed becomes a plant in the first empty plant slot.
#include <optional>
#include <string>

namespace tamsel {

class Game;

// Puts strain into the lowest empty slot as a germinating plant, with its sex,
// picture set and due hour (or a dud) drawn, and the owned lamps on its lists.
// A seed from the stock names its row: the row is charged, the strain-load panel
// shows the strain, the first such seed of a game is female, a superstrain is
// always female, and the player is told. A bred seed (no row) skips all that,
// never becomes a dud, gets the lamp lists only while the first lamp place is in
// use, and is dated from its sowing.
// Does nothing when every slot is taken.
void GerminateIntoFreeSlot(Game& game, const std::string& strain, std::optional<int> stockRow);

}  // namespace tamsel

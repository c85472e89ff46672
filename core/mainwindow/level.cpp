/*
 * Keeps the chosen difficulty as three flags and reads it back as one value; Select writes all
 * three together, so it leaves at most one set.
 */
#include "mainwindow/level.h"

#include "game/game.h"

namespace tamsel {

// Passing None clears all three flags.
void Level::Select(Difficulty difficulty) {
  novice = difficulty == Difficulty::Novice;
  intermediate = difficulty == Difficulty::Intermediate;
  expert = difficulty == Difficulty::Expert;
}

Difficulty CurrentDifficulty(Game& game) {
  const Level& level = game.windows.Get<Level>();
  if (level.novice) return Difficulty::Novice;
  if (level.intermediate) return Difficulty::Intermediate;
  if (level.expert) return Difficulty::Expert;
  return Difficulty::None;
}

}  // namespace tamsel

#include "mainwindow/level.h"

#include "game/game.h"

namespace tamsel {

Difficulty CurrentDifficulty(Game& game) {
  const Level& level = game.windows.Get<Level>();
  if (level.novice) return Difficulty::Novice;
  if (level.intermediate) return Difficulty::Intermediate;
  if (level.expert) return Difficulty::Expert;
  return Difficulty::None;
}

}  // namespace tamsel

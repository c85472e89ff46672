#pragma once
// The difficulty store: a hidden window holding three option buttons, exactly one
// selected during a game.
#include "kernel/window.h"

namespace tamsel {

enum class Difficulty { None, Novice, Intermediate, Expert };

class Level : public Window {
 public:
  using Window::Window;
  bool novice = false;
  bool intermediate = false;
  bool expert = false;

  // Selecting one option of the group clears the other two.
  void Select(Difficulty difficulty);
};

// The difficulty selected in the store, or None before a game has started.
Difficulty CurrentDifficulty(Game& game);

}  // namespace tamsel

#pragma once
#include <string_view>

namespace tamsel {

class Game;

// Plays a sound effect such as "\12.wav" without waiting, while sound effects are on.
void PlaySoundEffect(Game& game, std::string_view name);

}  // namespace tamsel

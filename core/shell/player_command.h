#pragma once
#include <string_view>

namespace tamsel {

class Game;

// Writes a command word such as "next" into the music player's command box. The
// box is emptied first, so a word that repeats the last one still reaches the player.
void SendPlayerCommand(Game& game, std::string_view word);

}  // namespace tamsel

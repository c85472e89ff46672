/*
 * Hands the music player a word by writing its command box twice, empty first.
 */
#include "shell/player_command.h"

#include <string>

#include "game/game.h"
#include "shell/frmplayer.h"

namespace tamsel {

void SendPlayerCommand(Game& game, std::string_view word) {
  Text& command = game.windows.Get<FrmPlayer>().command;
  command = "";
  command = std::string(word);
}

}  // namespace tamsel

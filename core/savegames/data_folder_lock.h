#pragma once
// The data folder held while a game writes into it. Another game of the player's
// may share the folder: every write into it happens under the lock, and a list read
// under it is replaced within the same hold, so that no save drops another's title.
#include <memory>

#include "kernel/file_port.h"

namespace tamsel {

class Game;

// The data folder to this game alone while the result lives; null when another game
// kept it too long. Where the folder takes no lock the writes go on, and the player
// is told once that two games on it may clash.
std::unique_ptr<HeldFolder> LockDataFolder(Game& game);

}  // namespace tamsel

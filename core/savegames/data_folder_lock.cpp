/*
 * Locks the data folder for the caller and warns the player once per Game when the lock cannot
 * keep others out.
 */
#include "savegames/data_folder_lock.h"

#include "game/game.h"
#include "mainwindow/message_boxes.h"

namespace tamsel {
namespace {

constexpr const char* kFolderUnguarded =
    "The folder your games are saved in cannot be locked, so two games open on it at the same "
    "time may overwrite each other's saves. Keep to one game at a time on this folder.";

}  // namespace

std::unique_ptr<HeldFolder> LockDataFolder(Game& game) {
  game.folders.Data("");  // made on first use
  std::unique_ptr<HeldFolder> held = LockFolder(*game.files, game.folders.DataFolder());
  // A null result skips the warning and goes back as it is, so a caller has to test it first.
  if (held && !held->KeepsOthersOut() && !game.toldFolderUnguarded) {
    game.toldFolderUnguarded = true;
    ShowOrdinaryMessage(game, kFolderUnguarded);
  }
  return held;
}

}  // namespace tamsel

#pragma once
// The player's files as the desktop game writes them: a file is synced to the
// disk before it takes the old one's name, and its folder after, so a power cut
// leaves either the old file or the new one, never an empty one.
#include <chrono>
#include <memory>

#include "kernel/file_port.h"

namespace tamsel {

FilePort& SyncedDiskFiles();

// Longer than any save takes on a loaded machine; a game that holds the folder
// beyond it has stopped, and the player is told rather than kept waiting.
inline constexpr std::chrono::milliseconds kLongestFolderWait{10000};

// Where a folder's file system locks no folder (NFS), the lock is taken on this
// file inside it, made the first time it is needed.
inline constexpr const char* kFolderLockFile = "folder.lock";

// How the desktop's files take a folder's lock: the system's flock, waiting up to
// kLongestFolderWait, for the game; tests shorten the wait or answer as a file system
// that refuses locks would.
struct FolderLocking {
  std::chrono::milliseconds longestWait;
  int (*lock)(int descriptor, int operation);
};
std::unique_ptr<FilePort> SyncedDiskFilesLocking(FolderLocking locking);

}  // namespace tamsel

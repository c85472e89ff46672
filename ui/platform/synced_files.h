#pragma once
// The player's files as the desktop game writes them: a file is synced to the
// disk before it takes the old one's name, and its folder after, so a power cut
// leaves either the old file or the new one, never an empty one.
#include "kernel/file_port.h"

namespace tamsel {

FilePort& SyncedDiskFiles();

}  // namespace tamsel

#pragma once
// The help topics and music tracks the game opens by name. A build or an install
// that lacks one shows a blank help page or plays no music without a word, so the
// game names the missing files when it starts.
#include <string>
#include <vector>

#include "kernel/folders.h"

namespace tamsel {

// Game names such as "\helpfiles\humidifier.rtf" and "\music\track1.wma".
std::vector<std::string> NamedDataFiles();
// Those of them that are not files in the asset folder.
std::vector<std::string> MissingDataFiles(const Folders& folders);

}  // namespace tamsel

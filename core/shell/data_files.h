#pragma once
// The files the game opens by name: the help topics and music tracks it knows, and the
// pictures and sounds the build generated. A build or an install that lacks one shows a
// blank help page or picture, or plays nothing, without a word; so the game checks for
// them when it starts and tells the player in one message.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/folders.h"

namespace tamsel {

// Game names such as "\helpfiles\humidifier.rtf" and "\music\track1.wma".
std::vector<std::string> NamedDataFiles();
// Those of them, and of the `generated` names, that are not files in the asset folder.
std::vector<std::string> MissingDataFiles(const Folders& folders,
                                          std::span<const std::string_view> generated = {});
// What to tell the player about the `missing` files, by their paths below the asset folder
// (or that the folder itself is missing); empty when nothing is missing.
std::string MissingDataMessage(const Folders& folders, const std::vector<std::string>& missing);

}  // namespace tamsel

#pragma once
// Reading a saved game back: the whole file is read, unscrambled and checked
// before anything of the game in play is touched.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tamsel {

// The 448 plain lines of a saved game; nothing when the file is missing, short,
// long, not made with the save key, lacks its end mark, or holds a line that does
// not read as its kind.
std::optional<std::vector<std::string>> ReadSavedGame(const std::filesystem::path& file);

// The same check on lines already in memory, still scrambled.
std::optional<std::vector<std::string>> UnscrambleSavedGame(
    const std::vector<std::string>& scrambled);

}  // namespace tamsel

#pragma once
// Reading a saved game back: the whole file is read, unscrambled and checked
// before anything of the game in play is touched. The save holds the lines it
// builds to the same check, so it never writes a file the load would refuse.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tamsel {

// The first line, counted from 1, that keeps plain lines from loading: a missing
// end mark, a line that does not read as its kind or within its limits, or the
// count of achievements when the objective lines disagree; none when they load.
std::optional<int> LineThatCannotLoad(const std::vector<std::string>& plain);

// The 448 plain lines of a saved game; nothing when the file is missing, short,
// long, not made with the save key, or holds a line that cannot load.
std::optional<std::vector<std::string>> ReadSavedGame(const std::filesystem::path& file);

// The same check on lines already in memory, still scrambled.
std::optional<std::vector<std::string>> UnscrambleSavedGame(
    const std::vector<std::string>& scrambled);

}  // namespace tamsel

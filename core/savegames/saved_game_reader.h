#pragma once
// Reading a saved game back: the whole file is read, unscrambled and checked
// before anything of the game in play is touched. The save holds the lines it
// builds to the same check of each line, so it never writes a file the load would
// refuse for a line. The load also refuses values it would itself carry past
// their bounds (the clock it moves on), so what it takes can be saved again; a
// game only reaches such a clock in play from a file edited by hand, and a
// bound no game reaches in play.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tamsel {

// The first line, counted from 1, that no saved game may hold: a missing end
// mark, a line that does not read as its kind or within its limits, or the count
// of achievements when the objective lines disagree; none when they all keep.
std::optional<int> LineASavedGameCannotHold(const std::vector<std::string>& plain);

// The same, and then a line the load would carry past its bounds: the clock with
// the load's hours and the owed step's, the stash total of a "full" game as the
// sum of its rows; none when the lines load and can be saved again.
std::optional<int> LineThatCannotLoad(const std::vector<std::string>& plain);

// The 448 plain lines of a saved game; nothing when the file is missing, short,
// long, not made with the save key, or holds a line that cannot load.
std::optional<std::vector<std::string>> ReadSavedGame(const std::filesystem::path& file);

// The line a whole file of the save key is refused for, which the player is told;
// none when it loads, or when it is missing, short, long or of another key.
std::optional<int> RefusedLineOf(const std::filesystem::path& file);

// The same check on lines already in memory, still scrambled.
std::optional<std::vector<std::string>> UnscrambleSavedGame(
    const std::vector<std::string>& scrambled);

}  // namespace tamsel

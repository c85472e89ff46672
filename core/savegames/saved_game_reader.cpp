#include "savegames/saved_game_reader.h"

#include <algorithm>
#include <array>

#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "kernel/file_port.h"
#include "kernel/numbers.h"
#include "savegames/objective_lines.h"
#include "savegames/save_lines.h"
#include "savegames/scrambler.h"

namespace tamsel {
namespace {

constexpr int kEndLine = 447;
constexpr int kGameModeLine = 87;
constexpr int kStashTotalLine = 251;
constexpr int kFirstStashGramsLine = 383;
// The load's own twelve hours, and the twelve of the step it leaves owing.
constexpr long long kHoursTheLoadAdds = 24;

std::optional<std::string> ClockAfterLoad(const std::vector<std::string>& plain) {
  return std::to_string(static_cast<long long>(LeadingNumber(plain[kClockLine - 1])) +
                        kHoursTheLoadAdds);
}

// A "sim" game keeps its own running total, which the load leaves as saved.
std::optional<std::string> StashTotalAfterLoad(const std::vector<std::string>& plain) {
  if (plain[kGameModeLine - 1] != "full") return std::nullopt;
  const auto rows = plain.begin() + (kFirstStashGramsLine - 1);
  return StashTotalOf(std::vector<std::string>(rows, rows + kStashRows));
}

// A line the load writes other than as saved: from its own line (the clock moves on)
// or from others (the stash total adds up the rows). What it writes must still be a
// value of that line, or the game in play could never be saved again.
struct CarriedValue {
  int line;
  std::optional<std::string> (*afterLoad)(const std::vector<std::string>& plain);
};
constexpr std::array<CarriedValue, 2> kCarriedValues{{
    {kClockLine, ClockAfterLoad},
    {kStashTotalLine, StashTotalAfterLoad},
}};

}  // namespace

std::optional<int> LineASavedGameCannotHold(const std::vector<std::string>& plain) {
  if (plain.size() != kSavedGameLines)
    return std::min(static_cast<int>(plain.size()), kSavedGameLines) + 1;
  if (plain[kEndLine - 1] != "end") return kEndLine;
  for (int number = 1; number < kEndLine; ++number)
    if (!LineReadable(number, plain[number - 1])) return number;
  if (!ObjectiveLinesAgree(plain)) return kAchievementCountLine;
  return std::nullopt;
}

std::optional<int> LineThatCannotLoad(const std::vector<std::string>& plain) {
  if (const std::optional<int> line = LineASavedGameCannotHold(plain)) return line;
  for (const CarriedValue& carried : kCarriedValues) {
    const std::optional<std::string> value = carried.afterLoad(plain);
    if (value && !LineReadable(carried.line, *value)) return carried.line;
  }
  return std::nullopt;
}

namespace {

// The plain lines of a whole file of the save key, before their values are checked.
std::optional<std::vector<std::string>> UnscrambledLines(
    const std::vector<std::string>& scrambled) {
  if (scrambled.size() != kSavedGameLines) return std::nullopt;
  std::vector<std::string> plain;
  plain.reserve(scrambled.size());
  for (const std::string& line : scrambled) {
    std::optional<std::string> text = Encrypt(line, kSaveKey, true);
    if (!text) return std::nullopt;
    plain.push_back(std::move(*text));
  }
  return plain;
}

}  // namespace

std::optional<std::vector<std::string>> UnscrambleSavedGame(
    const std::vector<std::string>& scrambled) {
  std::optional<std::vector<std::string>> plain = UnscrambledLines(scrambled);
  if (!plain || LineThatCannotLoad(*plain)) return std::nullopt;
  return plain;
}

std::optional<std::vector<std::string>> ReadSavedGame(const std::filesystem::path& file) {
  return UnscrambleSavedGame(ReadFileLines(file));
}

std::optional<int> RefusedLineOf(const std::filesystem::path& file) {
  const std::optional<std::vector<std::string>> plain = UnscrambledLines(ReadFileLines(file));
  if (!plain) return std::nullopt;
  return LineThatCannotLoad(*plain);
}

}  // namespace tamsel

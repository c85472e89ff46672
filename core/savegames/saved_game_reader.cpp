#include "savegames/saved_game_reader.h"

#include <algorithm>

#include "kernel/file_port.h"
#include "savegames/objective_lines.h"
#include "savegames/save_lines.h"
#include "savegames/scrambler.h"

namespace tamsel {
namespace {

constexpr int kEndLine = 447;

}  // namespace

std::optional<int> LineThatCannotLoad(const std::vector<std::string>& plain) {
  if (plain.size() != kSavedGameLines)
    return std::min(static_cast<int>(plain.size()), kSavedGameLines) + 1;
  if (plain[kEndLine - 1] != "end") return kEndLine;
  for (int number = 1; number < kEndLine; ++number)
    if (!LineReadable(number, plain[number - 1])) return number;
  if (!ObjectiveLinesAgree(plain)) return kAchievementCountLine;
  return std::nullopt;
}

std::optional<std::vector<std::string>> UnscrambleSavedGame(
    const std::vector<std::string>& scrambled) {
  if (scrambled.size() != kSavedGameLines) return std::nullopt;
  std::vector<std::string> plain;
  plain.reserve(scrambled.size());
  for (const std::string& line : scrambled) {
    std::optional<std::string> text = Encrypt(line, kSaveKey, true);
    if (!text) return std::nullopt;
    plain.push_back(std::move(*text));
  }
  if (LineThatCannotLoad(plain)) return std::nullopt;
  return plain;
}

std::optional<std::vector<std::string>> ReadSavedGame(const std::filesystem::path& file) {
  return UnscrambleSavedGame(ReadFileLines(file));
}

}  // namespace tamsel

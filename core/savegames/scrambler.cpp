/*
 * Shifts text by adding or subtracting a number on each character's code, and applies the save key
 * to a list of lines; one character out of range fails the whole list, so no caller receives part
 * of it.
 */
#include "savegames/scrambler.h"

namespace tamsel {

std::optional<std::string> Encrypt(std::string_view text, int key, bool decrypt) {
  std::string result(text.size(), '\0');
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Without the unsigned cast, codes above 127 could count as negative. With key 117, 65 becomes
    // 182, while 139 would become 256 and is refused.
    const int code = static_cast<unsigned char>(text[at]) + (decrypt ? -key : key);
    if (code < 0 || code > 255) return std::nullopt;
    result[at] = static_cast<char>(code);
  }
  return result;
}

std::optional<std::vector<std::string>> ScrambleLines(const std::vector<std::string>& lines) {
  std::vector<std::string> scrambled;
  scrambled.reserve(lines.size());
  for (const std::string& line : lines) {
    std::optional<std::string> shifted = Encrypt(line, kSaveKey, false);
    if (!shifted) return std::nullopt;
    scrambled.push_back(std::move(*shifted));
  }
  return scrambled;
}

}  // namespace tamsel

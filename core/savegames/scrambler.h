#pragma once
// Saved games are not kept as plain text: every character of a line is shifted
// by one fixed key. Line ends are not shifted.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamsel {

// Large enough that no shifted character becomes a line end, small enough that
// every printable ASCII character stays within a byte.
inline constexpr int kSaveKey = 117;

// Each character's code plus the key (minus it when decrypting); nothing when a
// code would leave 0..255.
std::optional<std::string> Encrypt(std::string_view text, int key, bool decrypt);

// Every line scrambled with the save key; nothing when any line cannot be.
std::optional<std::vector<std::string>> ScrambleLines(const std::vector<std::string>& lines);

}  // namespace tamsel

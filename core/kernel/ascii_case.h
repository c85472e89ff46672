#pragma once
// Letters and digits as ASCII has them, the same in every locale. The C library's
// character functions follow the player's locale (Turkish folds 'I' to a letter
// outside ASCII), and names and titles must be checked alike everywhere.
#include <algorithm>
#include <string>
#include <string_view>

namespace tamsel {

constexpr bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool IsAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAsciiLetter(char c) { return IsAsciiLower(c) || IsAsciiUpper(c); }
constexpr bool IsAsciiAlnum(char c) { return IsAsciiLetter(c) || IsAsciiDigit(c); }

constexpr char AsciiUpper(char c) { return IsAsciiLower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// Every other byte, those of UTF-8 letters too, stays as it is.
inline std::string AsciiUppercase(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), AsciiUpper);
  return upper;
}

inline bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiUpper(x) == AsciiUpper(y); });
}

inline bool StartsWithIgnoringAsciiCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         SameIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

}  // namespace tamsel

#pragma once
// Typed names and amounts are reduced to the characters the game accepts.
#include <string>
#include <string_view>

namespace tamsel {

inline constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view kDigits = "0123456789";

// The characters of text that are in allowed, in their order; bytes compare
// exactly, so accented letters (several bytes each) are dropped whole.
std::string CleanTheString(std::string_view text, std::string_view allowed);

}  // namespace tamsel

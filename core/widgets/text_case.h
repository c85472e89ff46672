#pragma once
// Item texts that the combos compare regardless of case.
#include <algorithm>
#include <cctype>
#include <string>

namespace tamsel {

inline std::string Upper(std::string text) {
  std::ranges::transform(text, text.begin(),
                         [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

inline bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return Upper(a) == Upper(b);
}

}  // namespace tamsel

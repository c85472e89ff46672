/*
 * Filters text byte by byte against an allowed set: "a-1b" with kDigits gives "1".
 */
#include "kernel/clean_string.h"

namespace tamsel {

std::string CleanTheString(std::string_view text, std::string_view allowed) {
  std::string kept;
  for (char c : text)
    if (allowed.find(c) != std::string_view::npos) kept += c;
  return kept;
}

}  // namespace tamsel

/*
 * Tests CleanTheString, which keeps those characters of a text that are in the allowed set and
 * drops the rest, a minus sign, a comma and a decimal point among them when digits are allowed.
 */
#include "kernel/clean_string.h"

#include <gtest/gtest.h>

#include <string>

namespace tamsel {
namespace {

TEST(CleanTheString, KeepsOnlyTheAllowedCharactersInOrder) {
  const struct {
    std::string text;
    std::string_view allowed;
    std::string kept;
  } cases[] = {
      {"My STR", kLetters, "MySTR"},   {"Purple1", kLetters, "Purple"},
      {"Ab c1!d", kLetters, "Abcd"},   {"Caf\xC3\xA9", kLetters, "Caf"},
      {"123", kLetters, ""},           {"", kLetters, ""},
      {"1,000.50", kDigits, "100050"}, {"-60 ", kDigits, "60"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanTheString(c.text, c.allowed), c.kept) << c.text;
}

}  // namespace
}  // namespace tamsel

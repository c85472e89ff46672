/*
 * Checks two text filters that drop unwanted bytes and then limit the length, one counting ASCII
 * characters and the other whole UTF-8 characters.
 */
#include "kernel/text_limits.h"

#include <gtest/gtest.h>

#include <string>

namespace tamsel {
namespace {

// Dropped bytes do not use up the limit: two euro signs, six bytes, vanish and twelve letters
// still fit.
TEST(PrintableAscii, KeepsWhatASavedGameLineCanHold) {
  const struct {
    // Holding a std::string lets a row carry a NUL byte, given an explicit length.
    std::string text;
    std::size_t maxLength;
    std::string kept;
  } cases[] = {
      {"Ann", 12, "Ann"},
      {"", 12, ""},
      {" ", 12, " "},
      {"1234567890123", 12, "123456789012"},
      {"Tab\there\r\n", 12, "Tabhere"},
      {"Zo\xC3\xAB Smith", 12, "Zo Smith"},
      {std::string("\x7F\x01\0Bob", 6), 12, "Bob"},
      {"~!@#$%^&*()_+{}", 12, "~!@#$%^&*()_"},
      {"\xE2\x82\xAC\xE2\x82\xAC"
       "abcdefghijklmn",
       12, "abcdefghijkl"},
  };
  for (const auto& c : cases) EXPECT_EQ(PrintableAscii(c.text, c.maxLength), c.kept) << c.text;
}

// The limit counts characters, not bytes, so two accented letters of two bytes each fit a limit of
// 2. Overlong forms, surrogates and a sequence cut short at the end are dropped, while the "("
// after a stray lead byte stays.
TEST(WithoutControlCharacters, DropsControlsAndInvalidBytesAndCutsWholeCharacters) {
  const struct {
    std::string text;
    std::size_t maxCharacters;
    std::string kept;
  } cases[] = {
      {"News of today", 1000, "News of today"},
      {"a\tb\x01"
       "c\x7F"
       "d\x1B[31m",
       1000, "abcd[31m"},
      {std::string("nul\0byte", 8), 1000, "nulbyte"},
      {"C1\xC2\x85"
       "gone, \xC2\xA0 kept",
       1000, "C1gone, \xC2\xA0 kept"},
      {"caf\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x8C\xB1", 1000,
       "caf\xC3\xA9 \xE2\x82\xAC 5 \xF0\x9F\x8C\xB1"},
      {"bad\xFF\xC3(\x80\xE0\x80\x80\xED\xA0\x80"
       "end",
       1000, "bad(end"},
      {std::string(1500, 'x'), 1000, std::string(1000, 'x')},
      {std::string(999, 'x') + "\xC3\xA9yz", 1000, std::string(999, 'x') + "\xC3\xA9"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9", 2, "\xC3\xA9\xC3\xA9"},
      {"trail\xE2\x82", 1000, "trail"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(WithoutControlCharacters(c.text, c.maxCharacters), c.kept) << c.text;
}

}  // namespace
}  // namespace tamsel

/*
 * Checks which texts a line of a saved game may hold. The first two tests build limits by hand and
 * ask WithinLimit about texts on both sides of each bound. The last goes through LineReadable,
 * which takes a line number in place of a limit, so it also covers which limit belongs to which
 * line.
 */
#include "savegames/line_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "savegames/save_lines.h"

namespace tamsel {
namespace {

TEST(LineLimits, NumbersAreFiniteDecimalsInRange) {
  constexpr LineLimit kPrice = Number(0, 1e6);
  const struct {
    // Owns its text because one case is built at run time: 400 nines, a plain decimal in form but
    // past the largest double.
    std::string text;
    bool kept;
  } cases[] = {
      {"5.70", true},        {"1,234.50", true},
      {"0", true},           {"1000000", true},
      {"1000000.01", false}, {"-0.01", false},
      {"1e3", false},        {"nan", false},
      {"inf", false},        {"", false},
      {" 5 ", false},        {"5x", false},
      {"0x10", false},       {std::string(400, '9'), false},
      {"--1", false},
  };
  for (const auto& c : cases) EXPECT_EQ(WithinLimit(kPrice, c.text), c.kept) << c.text;
  EXPECT_TRUE(WithinLimit(Whole(0, 100), "100"));
  EXPECT_FALSE(WithinLimit(Whole(0, 100), "50.5"));
  // Words given to Or are accepted beside the range and match by exact case, so "NA" fails below.
  EXPECT_TRUE(WithinLimit(Number(0, 14).Or("na"), "na"));
  EXPECT_FALSE(WithinLimit(Number(0, 14).Or("na"), "NA"));
  // The bar separates words, so "|na" is an empty word and "na": a blank line passes here, though
  // a bare Number refuses it.
  EXPECT_TRUE(WithinLimit(Number(0, 1).Or("|na"), ""));
  EXPECT_TRUE(WithinLimit(Number(0, 1).Or(""), ""));
  EXPECT_FALSE(WithinLimit(Number(0, 1).Or(""), "na"));
  EXPECT_FALSE(WithinLimit(Number(0, 1), ""));
}

TEST(LineLimits, TextsArePrintableAndNoLongerThanTheirBoxes) {
  EXPECT_TRUE(WithinLimit(Printable(12), "New User"));
  EXPECT_TRUE(WithinLimit(Printable(12), "TwelveLetter"));
  EXPECT_FALSE(WithinLimit(Printable(12), "ThirteenChars"));
  EXPECT_FALSE(WithinLimit(Printable(12), "Tab\there"));
  EXPECT_FALSE(WithinLimit(Printable(12), "Del\x7f"));
  // Five bytes, well within 12, so it is the two non-ASCII bytes of the last letter that fail, not
  // the length.
  EXPECT_FALSE(WithinLimit(Printable(12), "caf\xc3\xa9"));
  EXPECT_TRUE(WithinLimit(OnlyOf("ab", 3), "aba"));
  EXPECT_FALSE(WithinLimit(OnlyOf("ab", 3), "abc"));
  // Each letter is allowed and may repeat; four of them are one too many.
  EXPECT_FALSE(WithinLimit(OnlyOf("ab", 3), "abab"));
  EXPECT_TRUE(WithinLimit(Words("Day|Night"), "Night"));
  EXPECT_FALSE(WithinLimit(Words("Day|Night"), "Dusk"));
  EXPECT_FALSE(WithinLimit(Words("Day|Night"), ""));
  EXPECT_TRUE(WithinLimit(Unchecked(), std::string(10'000, '\x01')));
}

// Lines by number: 1 a copy of a list entry (dropped at a load, and held by the
// save to what the list may hold), 11 the title, 77 the clock, 84 the user name, 252 a lamp slider,
// 278 a health bar, 326 a title colour; numbers of the other kinds keep the file's blanks.
TEST(LineLimits, EachLineIsHeldToItsElementsLimit) {
  const struct {
    int line;
    const char* text;
    bool kept;
  } cases[] = {
      {77, "480", true},      {77, "1000000000", true},     {77, "1000000012", false},
      {77, "-12", false},     {84, "Grower", true},         {84, "", true},
      {252, " 4 ", true},     {252, " 11 ", false},         {278, " 100 ", true},
      {278, " 50.5 ", false}, {326, " 16777215 ", true},    {326, "-2147483630 ", true},
      {326, " 0 ", false},    {447, "end", true},           {1, "My Game", true},
      {11, "Untitled", true}, {11, "Alpha", true},          {11, "Abcdefghijklmnopqrst", true},
      {11, "", false},        {11, "My Game", false},       {11, "Abcdefghijklmnopqrstu", false},
      {11, "Game2", false},   {11, "G\xc3\xa4rten", false},
  };
  // The quotes in the failure text make leading and trailing blanks visible, which decide some
  // cases.
  for (const auto& c : cases)
    EXPECT_EQ(LineReadable(c.line, c.text), c.kept) << c.line << " '" << c.text << "'";
}

}  // namespace
}  // namespace tamsel

/*
 * Checks the number helpers against tables of inputs and expected results: reading text, comparing
 * text with a number, writing decimals and rounding. The two readers part ways on text that is no
 * clean number, where LeadingNumber falls back to 0 and WholeNumber returns an empty value. Each
 * loop adds its input to the failure message, so a failing row can be told from the others.
 */
#include "kernel/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace tamsel {
namespace {

// Spaces are skipped even between digits, so "1 2" reads as 12, while a comma, a second point or a
// letter ends the number: "1,234" gives 1.
TEST(LeadingNumber, ReadsTheNumberAtTheStart) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"", 0},          {"na", 0},     {"DUD", 0},   {"12", 12},     {"  12.5", 12.5},
      {"-3.25", -3.25}, {"+7", 7},     {"1,234", 1}, {"1.2.3", 1.2}, {"4.75abc", 4.75},
      {".5", 0.5},      {"-.5", -0.5}, {"5.", 5},    {"1 2", 12},    {"Day 12", 0},
      {"-", 0},         {"3GAL", 3},   {"0.00", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LeadingNumber(c.text), c.expected) << c.text;
}

// Group commas, outer spaces and exponents are accepted, but a leading or trailing comma or
// leftover letters give no value. Neither does 1e999, which is beyond the range of a double.
TEST(WholeNumber, ExistsOnlyWhenTheWholeTextIsANumber) {
  const struct {
    const char* text;
    bool exists;
    double value;
  } cases[] = {
      {"1,234", true, 1234}, {"1,234.50", true, 1234.5}, {" 42 ", true, 42},  {"-0.5", true, -0.5},
      {"1e3", true, 1000},   {".5", true, 0.5},          {"", false, 0},      {"na", false, 0},
      {"DUD", false, 0},     {"Day 3", false, 0},        {"12abc", false, 0}, {",5", false, 0},
      {"1,", false, 0},      {"1.2.3", false, 0},        {"1e999", false, 0}, {"-", false, 0},
      {"1e", false, 0},
  };
  for (const auto& c : cases) {
    const auto v = WholeNumber(c.text);
    EXPECT_EQ(v.has_value(), c.exists) << c.text;
    if (v && c.exists) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
}

TEST(CompareTextToNumber, TextThatIsNoNumberCountsGreaterThanEveryNumber) {
  EXPECT_LT(CompareTextToNumber("5", 6), 0);
  EXPECT_EQ(CompareTextToNumber("6", 6), 0);
  EXPECT_GT(CompareTextToNumber("1,000", 999), 0);
  for (const char* text : {"", "na", "DUD", "Day 4"})
    EXPECT_GT(CompareTextToNumber(text, 1e300), 0) << text;
}

// Halves follow the decimal digits, not the stored binary value: 1.005 is held slightly below
// itself yet gives 1.01. A negative that rounds to zero loses its sign, and 999.995 carries into a
// new group.
TEST(DecimalText, WritesNumbersAsTheGameShowsThem) {
  const struct {
    double value;
    const char* shortest;
    const char* twoDecimals;
    const char* grouped;
  } cases[] = {
      {0.5 + 0.5, "1", "1.00", "1.00"},
      {1.30, "1.3", "1.30", "1.30"},
      {0.1 + 0.2, "0.3", "0.30", "0.30"},
      {1234.5, "1234.5", "1234.50", "1,234.50"},
      {9000000, "9000000", "9000000.00", "9,000,000.00"},
      {-1234567.891, "-1234567.891", "-1234567.89", "-1,234,567.89"},
      {0.125, "0.125", "0.13", "0.13"},
      {1.005, "1.005", "1.01", "1.01"},
      {-0.004, "-0.004", "0.00", "0.00"},
      {0.0001, "0.0001", "0.00", "0.00"},
      {999.995, "999.995", "1000.00", "1,000.00"},
      {0, "0", "0.00", "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ShortestDecimal(c.value), c.shortest) << c.value;
    EXPECT_EQ(FixedDecimals(c.value, 2), c.twoDecimals) << c.value;
    EXPECT_EQ(GroupedTwoDecimals(c.value), c.grouped) << c.value;
  }
  EXPECT_EQ(FixedDecimals(2.5, 0), "3");
  EXPECT_EQ(FixedDecimals(4.9, 1), "4.9");
  EXPECT_EQ(FixedDecimals(12.3456, 3), "12.346");
}

// As a decimal tie 2.675 goes to 2.68 in both modes, since 8 is even and also lies away from zero.
TEST(Rounding, HalvesToEvenOrAwayFromZero) {
  const struct {
    double value;
    int decimals;
    double toEven;
    double away;
  } cases[] = {
      {0.5, 0, 0, 1},    {1.5, 0, 2, 2},    {2.5, 0, 2, 3},         {28.5, 0, 28, 29},
      {85.5, 0, 86, 86}, {-2.5, 0, -2, -3}, {0.125, 2, 0.12, 0.13}, {2.675, 2, 2.68, 2.68},
      {1.4999, 0, 1, 1}, {7, 0, 7, 7},      {0.05, 1, 0, 0.1},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(RoundHalfEven(c.value, c.decimals), c.toEven) << c.value;
    EXPECT_DOUBLE_EQ(RoundHalfAway(c.value, c.decimals), c.away) << c.value;
  }
}

}  // namespace
}  // namespace tamsel

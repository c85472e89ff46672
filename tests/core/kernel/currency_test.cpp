/*
 * Tests Currency, an amount held as a whole number of ten-thousandths, in its arithmetic, its
 * parsing and its text with two decimals, plain or grouped.
 */
#include "kernel/currency.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

// Parse gives nothing for text that is no amount, so this may be called only with text known to
// parse.
Currency Money(const char* text) { return *Currency::Parse(text); }

TEST(Currency, KeepsFourDecimalsAndShowsTwo) {
  // 5.71 less 0.90 is 4.81, times 5.5 is 26.455, shown as 26.46.
  const struct {
    Currency amount;
    const char* twoDecimals;
    const char* grouped;
  } cases[] = {
      {Currency::FromDouble(5.725), "5.73", "5.73"},
      {(Money("5.71") - Money("0.90")) * 5.5, "26.46", "26.46"},
      {Money("8.1") + Money("0.57"), "8.67", "8.67"},
      {Money("1,234.5"), "1234.50", "1,234.50"},
      {Money("9,000,000"), "9000000.00", "9,000,000.00"},
      {Money("-12.345"), "-12.35", "-12.35"},
      {Money("-0.004"), "0.00", "0.00"},
      {Currency::FromDouble(0.00005), "0.00", "0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.amount.TwoDecimals(), c.twoDecimals);
    EXPECT_EQ(c.amount.GroupedTwoDecimals(), c.grouped);
  }
  EXPECT_EQ(Money("5.725").units(), 57250);
  EXPECT_EQ(Currency::FromDouble(0.00005).units(), 0);  // a half unit goes to even
  EXPECT_EQ(Currency::FromDouble(0.00015).units(), 2);
}

TEST(Currency, RefusesTextThatIsNoAmount) {
  for (const char* text : {"", "abc", "12x", "1e300", "-"})
    EXPECT_FALSE(Currency::Parse(text)) << text;
  EXPECT_LT(Money("9,999,998.99"), Money("9,999,999"));
}

}  // namespace
}  // namespace tamsel

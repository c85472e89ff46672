#pragma once
// Numbers the game keeps as text: how they are read back and written out.
// One format everywhere: "." for the decimal point, "," between thousands.
#include <optional>
#include <string>
#include <string_view>

namespace tamsel {

// The number at the start of a text: blanks are skipped, then an optional sign,
// digits and at most one point. Anything else ends it; no number reads 0
// ("na", "", "DUD" all give 0, "1,234" gives 1).
double LeadingNumber(std::string_view text);

// The number the whole text spells, thousands grouping allowed ("1,234" is 1234);
// nothing when any part of the text is not a number.
std::optional<double> WholeNumber(std::string_view text);

// Whether a text is an amount as the player types one: digits with at most one
// point, and optionally commas between groups of exactly three digits before it
// ("1,000.50"). No sign, blank or exponent.
bool IsTypedAmount(std::string_view text);

// Compares a stored text with a number: numerically when the whole text is a
// number, otherwise the text counts greater than every number.
// Returns <0, 0 or >0 as text is below, equal to or above the number.
int CompareTextToNumber(std::string_view text, double number);

// Shortest decimal text of a value: no trailing zeros, no grouping ("1", "1.3").
std::string ShortestDecimal(double value);

// Exactly n decimals, halves away from zero (0.125 -> "0.13"), no grouping.
std::string FixedDecimals(double value, int decimals);

// Two decimals with thousands grouping ("1,234.50").
std::string GroupedTwoDecimals(double value);

// Rounds to n decimals, halves to the even neighbour (2.5 -> 2, 85.5 -> 86).
double RoundHalfEven(double value, int decimals = 0);

// Rounds to n decimals, halves away from zero (0.125 -> 0.13).
double RoundHalfAway(double value, int decimals = 0);

// Inserts "," between groups of three in the integer part of a plain decimal text.
std::string GroupThousands(std::string_view plainDecimal);

}  // namespace tamsel

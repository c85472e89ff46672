/*
 * Tests a text against one limit and changes neither: WithinLimit picks the test by the limit's
 * form and leaves word lists and number ranges to the helpers.
 */
#include "savegames/line_limits.h"

#include <algorithm>
#include <cmath>

#include "kernel/numbers.h"

namespace tamsel {
namespace {

bool IsPrintable(char c) { return c >= ' ' && c <= '~'; }

// Whole parts between bars are compared, so "|na" accepts "" and "na" but not "n"; an empty list
// still holds one part, the empty text.
bool IsOneOf(std::string_view words, std::string_view text) {
  for (std::size_t start = 0;;) {
    const std::size_t end = words.find('|', start);
    // At the last part end is npos, and substr cuts the oversized length at the end of words.
    if (words.substr(start, end - start) == text) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

// Digits, a sign, a point and thousands commas only: no exponent, "nan" or "inf".
bool InRange(const LineLimit& limit, std::string_view text) {
  if (text.find_first_not_of("0123456789.,-") != std::string_view::npos) return false;
  const std::optional<double> value = WholeNumber(text);
  if (!value || !std::isfinite(*value)) return false;
  if (limit.whole && *value != std::floor(*value)) return false;
  return *value >= limit.low && *value <= limit.high;
}

}  // namespace

bool WithinLimit(const LineLimit& limit, std::string_view text) {
  switch (limit.form) {
    case LimitForm::None:
      return true;
    case LimitForm::Printable:
      return text.size() <= limit.length && std::all_of(text.begin(), text.end(), IsPrintable);
    case LimitForm::Characters:
      return text.size() <= limit.length &&
             text.find_first_not_of(limit.characters) == std::string_view::npos;
    case LimitForm::Number:
      // Only this form reads orWords: Number(0, 14).Or("na") takes "na" as a word and "7.5" by
      // range.
      return (limit.orWords && IsOneOf(limit.words, text)) || InRange(limit, text);
    case LimitForm::Word:
      return IsOneOf(limit.words, text);
    case LimitForm::Rule:
      return limit.rule(text);
  }
  return false;
}

}  // namespace tamsel

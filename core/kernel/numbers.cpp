/*
 * Turns text into doubles and doubles into text without depending on the locale. The readers copy
 * the accepted characters into a plain string and hand that to from_chars. The writers and
 * rounders start from the same fifteen-digit decimal form and work on its digits, so a half is
 * judged on the decimal value a person would read, not on the binary fraction beneath it.
 * RoundHalfEven and RoundHalfAway round to text first and parse that back.
 */
#include "kernel/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "kernel/ascii_case.h"

namespace tamsel {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A value as fifteen significant decimal digits: value = 0.digits x 10^(point),
// which is how the game has always seen its doubles when it prints or rounds them.
struct Decimal {
  bool negative = false;
  std::string digits;  // exactly 15 digits, or empty for zero
  int point = 0;       // digits before the decimal point
};

// Zero, infinities and NaN leave the digits empty, so they print as zero.
Decimal ToDecimal(double value) {
  Decimal d;
  if (!std::isfinite(value) || value == 0.0) return d;
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
  std::string_view s(buf, res.ptr - buf);
  if (s.front() == '-') {
    d.negative = true;
    s.remove_prefix(1);
  }
  const auto e = s.find('e');
  for (char c : s.substr(0, e))
    if (IsAsciiDigit(c)) d.digits += c;
  // Scientific form has one digit before its point, hence the added one: 1234.5 has exponent 3 and
  // gets point 4.
  d.point = std::atoi(std::string(s.substr(e + 1)).c_str()) + 1;
  return d;
}

enum class Halves { ToEven, AwayFromZero };

// Rounds to n decimals and returns the plain text with exactly n decimals.
std::string RoundToText(double value, int decimals, Halves halves) {
  const Decimal d = ToDecimal(value);
  const int keep = d.point + decimals;  // digits that stay in front of the cut
  std::string kept;                     // the unscaled integer, as digits
  bool roundUp = false;
  // A negative keep means the value is below a tenth of the last decimal and rounds to zero. With
  // keep at 0 the first digit still decides: 0.006 to two decimals becomes 0.01.
  if (!d.digits.empty() && keep >= 0) {
    const int n = static_cast<int>(d.digits.size());
    kept = d.digits.substr(0, std::min(keep, n));
    if (keep < n) {
      const char first = d.digits[keep];
      const bool restZero = d.digits.find_first_not_of('0', keep + 1) == std::string::npos;
      if (first > '5' || (first == '5' && !restZero)) {
        roundUp = true;
      } else if (first == '5') {
        // An exact half: ToEven looks at the last kept digit, so 2.5 gives 2 and 3.5 gives 4. No
        // kept digit counts as an even 0.
        const int last = kept.empty() ? 0 : kept.back() - '0';
        roundUp = halves == Halves::AwayFromZero || last % 2 == 1;
      }
    } else {
      kept.append(keep - n, '0');
    }
  }
  if (kept.empty()) kept = "0";
  // The carry runs left through nines: 9.99 to one decimal keeps "99", which becomes "00", then
  // "100", and is cut below into "10.0".
  if (roundUp) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[i] == '9') kept[i--] = '0';
    if (i < 0)
      kept.insert(kept.begin(), '1');
    else
      ++kept[i];
  }
  // Leaves at least one digit before the point: "5" with two decimals becomes "005" and reads
  // 0.05.
  if (static_cast<int>(kept.size()) < decimals + 1) kept.insert(0, decimals + 1 - kept.size(), '0');
  std::string text = kept.substr(0, kept.size() - decimals);
  text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
  if (decimals > 0) text += "." + kept.substr(kept.size() - decimals);
  // Keeps the minus off a result that rounded to zero: -0.001 to two decimals is "0.00".
  const bool isZero = text.find_first_not_of("0.") == std::string::npos;
  if (d.negative && !isZero) text.insert(0, "-");
  return text;
}

bool AllDigits(std::string_view text) {
  for (const char c : text)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

// "1,000" or "12,345,678": one to three digits, then groups of three after commas.
bool GroupedByThousands(std::string_view whole) {
  const std::size_t first = whole.find(',');
  if (first == std::string_view::npos || first == 0 || first > 3) return false;
  if (!AllDigits(whole.substr(0, first))) return false;
  // Steps from comma to comma; in "1,0000" the second step lands on the last 0 instead of a comma
  // and fails.
  for (std::size_t comma = first; comma < whole.size(); comma += 4)
    if (whole[comma] != ',' || whole.size() - comma < 4 || !AllDigits(whole.substr(comma + 1, 3)))
      return false;
  return true;
}

// A number beyond the range of a double leaves v at 0.
double ParsePlain(std::string_view text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

}  // namespace

double LeadingNumber(std::string_view text) {
  std::string number;
  size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && IsBlank(text[i])) ++i;
  };
  skipBlanks();
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  bool seenPoint = false;
  bool seenDigit = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    // Blanks inside the number are skipped too, so "1 000" reads 1000 and "- 5" reads -5.
    if (IsBlank(c)) continue;
    if (IsAsciiDigit(c)) {
      number += c;
      seenDigit = true;
    } else if (c == '.' && !seenPoint) {
      number += c;
      seenPoint = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return 0.0;
  if (number.back() == '.') number.pop_back();
  if (number.front() == '.' || (number.size() > 1 && number[0] == '-' && number[1] == '.'))
    number.insert(number.front() == '-' ? 1 : 0, "0");
  return ParsePlain(number);
}

// Copies sign, digits, fraction and exponent in turn, then requires that nothing is left over. A
// comma needs only a digit on each side; group sizes are not checked here, unlike in
// IsTypedAmount.
std::optional<double> WholeNumber(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  std::string plain;
  size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  size_t digits = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsAsciiDigit(c)) {
      plain += c;
      ++digits;
    } else if (c == ',' && digits > 0 && i + 1 < text.size() && IsAsciiDigit(text[i + 1])) {
      continue;  // thousands grouping
    } else {
      break;
    }
  }
  if (i < text.size() && text[i] == '.') {
    plain += text[i++];
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i, ++digits) plain += text[i];
  }
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += text[i++];
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) plain += text[i++];
    size_t expDigits = 0;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i, ++expDigits) plain += text[i];
    if (expDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  double v = 0;
  const auto res = std::from_chars(plain.data(), plain.data() + plain.size(), v);
  if (res.ec != std::errc() || res.ptr != plain.data() + plain.size()) return std::nullopt;
  return v;
}

bool IsTypedAmount(std::string_view text) {
  const std::size_t point = std::min(text.find('.'), text.size());
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = text.substr(std::min(point + 1, text.size()));
  // A lone "." or an empty text is refused, while ".5" and "5." pass.
  if (whole.empty() && fraction.empty()) return false;
  return AllDigits(fraction) && (AllDigits(whole) || GroupedByThousands(whole));
}

int CompareTextToNumber(std::string_view text, double number) {
  const auto value = WholeNumber(text);
  if (!value) return 1;
  return (*value > number) - (*value < number);
}

std::string ShortestDecimal(double value) {
  const Decimal d = ToDecimal(value);
  if (d.digits.empty()) return "0";
  std::string digits = d.digits;
  digits.erase(digits.find_last_not_of('0') + 1);
  std::string text;
  if (d.point <= 0) {
    text = "0." + std::string(-d.point, '0') + digits;
  } else if (d.point >= static_cast<int>(digits.size())) {
    text = digits + std::string(d.point - digits.size(), '0');
  } else {
    text = digits.substr(0, d.point) + "." + digits.substr(d.point);
  }
  return d.negative ? "-" + text : text;
}

std::string FixedDecimals(double value, int decimals) {
  return RoundToText(value, decimals, Halves::AwayFromZero);
}

std::string GroupThousands(std::string_view plainDecimal) {
  std::string text(plainDecimal);
  const size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
  size_t end = text.find('.');
  if (end == std::string::npos) end = text.size();
  // Works from right to left so that an insertion does not move the positions still to visit. The
  // sign stays out of the count: "-123456" gives "-123,456".
  for (size_t i = end; i > start + 3; i -= 3) text.insert(i - 3, ",");
  return text;
}

std::string GroupedTwoDecimals(double value) { return GroupThousands(FixedDecimals(value, 2)); }

double RoundHalfEven(double value, int decimals) {
  return ParsePlain(RoundToText(value, decimals, Halves::ToEven));
}

double RoundHalfAway(double value, int decimals) {
  return ParsePlain(RoundToText(value, decimals, Halves::AwayFromZero));
}

}  // namespace tamsel

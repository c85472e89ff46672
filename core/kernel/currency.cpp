/*
 * Turns numbers and text into fixed-point units and units into text; parsing and multiplying both
 * end in FromDouble, which rounds and bounds the value.
 */
#include "kernel/currency.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kernel/numbers.h"

namespace tamsel {
namespace {
// Amounts beyond this are not money the game can hold (about 922 trillion).
constexpr double kLimit = 9.2e14;
}  // namespace

Currency Currency::FromDouble(double value) {
  if (!std::isfinite(value)) return {};
  // Clamping first keeps the scaled value, at most 9.2e18, within 64 bits; Parse refuses such
  // amounts instead.
  value = std::clamp(value, -kLimit, kLimit);
  return FromUnits(static_cast<std::int64_t>(RoundHalfEven(value * kScale)));
}

std::optional<Currency> Currency::Parse(std::string_view text) {
  const auto value = WholeNumber(text);
  if (!value || std::fabs(*value) > kLimit) return std::nullopt;
  return FromDouble(*value);
}

Currency Currency::operator*(double factor) const { return FromDouble(ToDouble() * factor); }

std::string Currency::TwoDecimals() const {
  const std::int64_t magnitude = std::llabs(units_);
  std::int64_t cents = magnitude / 100;
  // 12350 units leave 50 and become 1.24; 12349 become 1.23.
  if (magnitude % 100 >= 50) ++cents;  // halves away from zero
  std::string text = std::to_string(cents / 100) + ".";
  const std::int64_t rest = cents % 100;
  text += (rest < 10 ? "0" : "") + std::to_string(rest);
  // -49 units round to no cents and read "0.00", without a minus.
  return (units_ < 0 && cents != 0) ? "-" + text : text;
}

std::string Currency::GroupedTwoDecimals() const { return GroupThousands(TwoDecimals()); }

}  // namespace tamsel

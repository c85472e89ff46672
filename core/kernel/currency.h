#pragma once
// Money as the game counts it: fixed point with four decimals, so sums and
// differences of prices are exact and only display rounds.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tamsel {

class Currency {
 public:
  static constexpr std::int64_t kScale = 10000;

  constexpr Currency() = default;
  // Rounds to four decimals, halves to the even neighbour.
  static Currency FromDouble(double value);
  // The whole text as an amount, grouping accepted ("1,234.50"); nothing when the
  // text is not a number or lies beyond what the game can hold.
  static std::optional<Currency> Parse(std::string_view text);
  // The same, with 0 for a text that is not an amount ("", "na").
  static Currency ParseOrZero(std::string_view text) { return Parse(text).value_or(Currency()); }
  static constexpr Currency FromUnits(std::int64_t units) {
    Currency c;
    c.units_ = units;
    return c;
  }

  constexpr std::int64_t units() const { return units_; }
  double ToDouble() const { return static_cast<double>(units_) / kScale; }

  // Two decimals, halves away from zero, with or without thousands grouping.
  std::string TwoDecimals() const;
  std::string GroupedTwoDecimals() const;
  // The amount kept to whole cents, halves away from zero.
  Currency ToCents() const { return ParseOrZero(TwoDecimals()); }

  Currency operator+(Currency o) const { return FromUnits(units_ + o.units_); }
  Currency operator-(Currency o) const { return FromUnits(units_ - o.units_); }
  Currency operator*(double factor) const;
  Currency operator-() const { return FromUnits(-units_); }
  auto operator<=>(const Currency&) const = default;

 private:
  std::int64_t units_ = 0;
};

}  // namespace tamsel

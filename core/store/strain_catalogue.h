#pragma once
// The fifteen stock strains in the order every price table and list uses.
#include <array>
#include <optional>
#include <string_view>

namespace tamsel {

inline constexpr int kStockStrainCount = 15;

inline constexpr std::array<std::string_view, kStockStrainCount> kStrainNames{
    "Afghan", "Big Bud",     "California Orange", "Durban Poison", "Early Bud",
    "Haze",   "Master Kush", "Northern Lights",   "Top44",         "White Widow",
    "Venus",  "Kaya",        "Northern Bright",   "PPP",           "Snow White"};

// The index of a stock strain, compared exactly; bred strains and superstrains
// have none, and each caller decides what that means.
inline std::optional<int> FindStrainIndex(std::string_view name) {
  for (int index = 0; index < kStockStrainCount; ++index)
    if (kStrainNames[index] == name) return index;
  return std::nullopt;
}

// The scientist's superstrains are named "STR" and their value; the capitals
// anywhere in a name count.
inline bool IsSuperstrain(std::string_view name) { return name.find("STR") != name.npos; }

}  // namespace tamsel

/*
 * Translates light cycles between shown texts and codes, and fills a slot's rows in Main1. One
 * formula gives the timed texts for lookup, mirror and list alike, so each listed row maps back to
 * its code.
 */
#include "climate/light_cycles.h"

#include "game/game.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

constexpr int kFirstTimedCode = 2;  // "24/00"
constexpr int kLastTimedCode = 25;  // "01/23"
constexpr int kOffCode = 26;

// Code k burns 26 - k hours and rests k - 2, each with two digits.
std::string TimedCycleText(int code) {
  const auto twoDigits = [](int hours) {
    return std::string{static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10)};
  };
  return twoDigits(26 - code) + "/" + twoDigits(code - 2);
}

int FirstCodeOf(CycleListKind kind) {
  switch (kind) {
    case CycleListKind::VegetativeList:
      return kFirstTimedCode;
    case CycleListKind::FloweringList:
      return 14;  // "12/12"
    case CycleListKind::SwitchFloweringList:
      return 13;  // "13/11"
  }
  return kFirstTimedCode;
}

}  // namespace

std::optional<int> CycleCodeOfText(const std::string& text) {
  if (text.empty() || text == "00/00") return 1;
  if (text == "OFF") return kOffCode;
  // The match is exact: "09/15" gives 17 (26 - 17 = 9, 17 - 2 = 15), but the mirror's "9/15" gives
  // no code.
  for (int code = kFirstTimedCode; code <= kLastTimedCode; ++code)
    if (text == TimedCycleText(code)) return code;
  return std::nullopt;
}

std::optional<std::string> CycleMirrorText(const std::string& written) {
  // No result is itself a code, so when coverme2_Change writes it back, the change that follows
  // finds nothing to convert and stops.
  for (int code = 0; code <= kOffCode; ++code) {
    if (written != std::to_string(code)) continue;
    if (code == 0) return "";
    if (code == 1) return "00/00";
    if (code == kOffCode) return "OFF";
    // Short days lose the leading zero of their light hours here: "9/15", not "09/15".
    const std::string text = TimedCycleText(code);
    return text[0] == '0' ? text.substr(1) : text;
  }
  return std::nullopt;
}

void FillLightCycleList(Game& game, int slot, CycleListKind kind) {
  ComboBox& cycle = game.windows.Get<Main1>().pcycle[slot];
  cycle.list.clear();
  // Set apart from the rows, which start at "13/11"; Timer1_Timer later puts the stored cycle
  // back.
  if (kind == CycleListKind::SwitchFloweringList) cycle.text = "12/12";
  for (int code = FirstCodeOf(kind); code <= kLastTimedCode; ++code)
    cycle.list.push_back(TimedCycleText(code));
  cycle.list.push_back("OFF");
}

std::array<int, 2> OtherSlots(int slot) {
  // Order matters in psource_ItemClick: the last sharing slot sets the distance, so slot 0 wins
  // over 1 for slot 2.
  static constexpr std::array<std::array<int, 2>, 3> kOthers{{{1, 2}, {0, 2}, {1, 0}}};
  return kOthers[slot];
}

bool SharesLamp(const Main1& main1, int slot, int other) {
  return main1.psource[slot].text == main1.psource[other].text;
}

}  // namespace tamsel

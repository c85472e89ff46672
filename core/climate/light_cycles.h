#pragma once
// Light cycles: the texts a slot's cycle list shows, their codes, the fixed lists
// and which slots count as sharing a lamp.
#include <array>
#include <optional>
#include <string>

namespace tamsel {

class Game;
class Main1;

// The code of a cycle text: 1 for no cycle ("" or "00/00"), 2 for "24/00" down to
// 25 for "01/23", 26 for "OFF"; no code for any other text.
std::optional<int> CycleCodeOfText(const std::string& text);

// What the hidden cycle mirror turns a code written into it into; no text when
// what was written is not a code from "0" to "26".
std::optional<std::string> CycleMirrorText(const std::string& written);

enum class CycleListKind {
  VegetativeList,       // "24/00" .. "01/23", "OFF"
  FloweringList,        // "12/12" .. "01/23", "OFF"
  SwitchFloweringList,  // "13/11" .. "01/23", "OFF", showing "12/12"
};

// Replaces the slot's cycle rows; only the switch list also changes the shown text.
void FillLightCycleList(Game& game, int slot, CycleListKind kind);

// The other two slots of a slot, in the order the light rules visit them.
std::array<int, 2> OtherSlots(int slot);

// Slots share a lamp when their lamp lists show the same text, empty included.
bool SharesLamp(const Main1& main1, int slot, int other);

}  // namespace tamsel

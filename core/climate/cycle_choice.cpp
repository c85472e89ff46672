// The main window's light-cycle handlers: the player's pick, and the change rules
// of the hidden cycle code and cycle mirror of each slot.
#include "climate/light_cycles.h"
#include "game/game.h"
#include "kernel/input_range.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"

namespace tamsel {

void Main1::DesignLightControls() {
  Own(Timer1);
  Timer1.OnTimer([this] { Timer1_Timer(); });
  for (int slot = 0; slot < 3; ++slot) {
    item[slot].OnChange([this, slot] { item_Change(slot); });
    coverme2[slot].OnChange([this, slot] { coverme2_Change(slot); });
  }
}

// Every slot's code is recomputed from its own shown text, and the slots sharing
// the chosen slot's lamp take its text, pass by pass in slot order.
void Main1::pcycle_ItemClick(int index, const std::string&, int) {
  if (!InRange(index, pcycle)) return;
  for (int s = 0; s < 3; ++s) {
    if (const auto code = CycleCodeOfText(pcycle[s].text)) item[s] = std::to_string(*code);
    const std::string chosen = pcycle[index].text;
    for (int other : OtherSlots(index)) {
      if (!SharesLamp(*this, other, index)) continue;
      pcycle[other].text = chosen;
      coverme2[other] = chosen;
    }
    coverme2[index] = chosen;
  }
  StartFloweringOnShortLight(game_);
}

// A code spreads to the slots under the same lamp; their own change rules copy
// it back, which changes nothing and so ends the chain.
void Main1::item_Change(int index) {
  if (!InRange(index, item) || keepCycleCodes) return;
  for (int other : OtherSlots(index))
    if (SharesLamp(*this, other, index)) item[other] = item[index].get();
}

void Main1::coverme2_Change(int index) {
  if (!InRange(index, coverme2)) return;
  if (const auto text = CycleMirrorText(coverme2[index])) coverme2[index] = *text;
}

}  // namespace tamsel

#include "climate/lamp_choice.h"

#include <array>

#include "climate/light_cycles.h"
#include "game/game.h"
#include "kernel/input_range.h"
#include "mainwindow/main1.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// Stages whose plant still grows leaves and takes the full range of cycles.
bool BeforeFlowering(const std::string& stage) {
  return stage == PlantStage::Unplanted || stage == PlantStage::Germinating ||
         stage == PlantStage::Germinated || stage == PlantStage::Vegetating;
}

// Every slot with a lamp gets its slider and cycle list, with the rows of its stage.
void OpenLightControls(Game& game, Main1& main1) {
  for (int k = 0; k < 3; ++k) {
    if (main1.psource[k].text.empty()) continue;
    main1.plight[k].enabled = true;
    main1.pcycle[k].enabled = true;
    const std::string& stage = main1.status[k].caption.get();
    if (BeforeFlowering(stage))
      FillLightCycleList(game, k, CycleListKind::VegetativeList);
    else if (stage == PlantStage::Flowering)
      FillLightCycleList(game, k, CycleListKind::FloweringList);
  }
}

}  // namespace

std::optional<int> WattageCodeOfLamp(const std::string& lampName) {
  static constexpr std::array<const char*, 6> kPowers{"70w",  "150w", "250w",
                                                      "400w", "600w", "1000w"};
  for (int power = 0; power < 6; ++power) {
    const std::string watts = kPowers[power];
    if (lampName == watts + " HPS" || lampName == watts + " MH") return power + 1;
  }
  return std::nullopt;
}

// Slots already under the chosen lamp take this slot's cycle text, and this slot
// takes their distance.
void Main1::psource_ItemClick(int index, const std::string&, int) {
  if (!InRange(index, psource)) return;
  OpenLightControls(game_, *this);
  for (int s = 0; s < 3; ++s) {
    if (const auto code = WattageCodeOfLamp(psource[s].text)) item2[s] = std::to_string(*code);
    const std::string cycle = pcycle[index].text;
    for (int other : OtherSlots(index)) {
      if (!SharesLamp(*this, other, index)) continue;
      pcycle[other].text = cycle;
      coverme2[other] = cycle;
      plight[index].value = plight[other].value.get();
    }
    coverme[index] = psource[index].text;
  }
}

}  // namespace tamsel

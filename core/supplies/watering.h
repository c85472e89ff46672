#pragma once
// The watering and feeding dialog. It has no lasting state: the step discards it
// and the next touch creates it afresh from the plant slots.
#include <array>
#include <string>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Watering : public Window {
 public:
  explicit Watering(Game& game);

  static constexpr const char* kCaption = "Watering and Nutrients";
  static constexpr const char* kTitle = "Watering + Nutrients";

  // Slots 0..2 show the strain names; 3 heads the water slider.
  std::array<Label, 4> plantname{Label("No Strain Loaded"), Label("No Strain Loaded"),
                                 Label("No Strain Loaded"), Label("Watering Amount")};
  std::array<ProgressBar, 3> waterlevel{};
  std::array<CheckBox, 3> pselect = PerSlot<CheckBox>();
  std::array<Text, 3> nutesadd = PerSlot<Text>("");

  // Millilitres of water, and tenths of a dose of each nutrient, for one press.
  Slider wateramount{0, 1000};
  Slider calcium{0, 20};
  Slider nitrogen{0, 20};
  Slider phosphours{0, 20};
  Slider potassium{0, 20};

  // The pressed looks of the OK and cancel hot spots.
  Picture waterimage{"", false};
  Picture closeimage{"", false};

  WindowTimer phostimer{500, true};

  // The hours the last-feed lines report, kept between refreshes.
  long long lastFeedHours = 0;

  void Form_Load() override;
  void Form_GotFocus();
  void phostimer_Timer();
  void pselect_Click(int index);
  void cancelbutton_MouseDown();
  void cancelbutton_MouseUp();
  void cancelbutton_Click();
  void crossoff_Click();
  void okbutton_MouseDown();
  // Waters and feeds every ticked plant (feeding.cpp).
  void okbutton_MouseUp();

 private:
  void ShowLastFeed(int slot);
  void CopyMainTicks();

  // The steps of one press, in feeding.cpp.
  bool RefusedPress();
  void PenaliseRepeatFeeding();
  void AddCalcium();
  void AddNitrogen();
  void AddPhosphorus();
  void AddPotassium();
  void WaterSlot(int slot, int watered);
  void ApplyWateringHealthEffects(int slot);
  void ShowMoistureOnBars();
  void LeachNutrients();
};

}  // namespace tamsel

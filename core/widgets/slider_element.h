#pragma once
// A window's slider element shown on its drawn control: the element holds the
// game's value, the control mirrors it and reports the player's moves back.
#include "kernel/elements.h"
#include "widgets/uc_slider.h"

namespace tamsel {

// Brings the control's range, value and enabled flag to the element's.
void ShowSliderElement(ucSlider& control, const Slider& element);

}  // namespace tamsel

#include "widgets/slider_element.h"

namespace tamsel {

// The control refuses a range whose ends cross, so the end that moves away from
// the other goes first. Setting Min resets the value, which is set again last.
void ShowSliderElement(ucSlider& control, const Slider& element) {
  if (element.min != control.Min() || element.max != control.Max()) {
    if (element.min < control.Max()) {
      control.SetMin(element.min);
      control.SetMax(element.max);
    } else {
      control.SetMax(element.max);
      control.SetMin(element.min);
    }
  }
  control.SetValue(element.value.get());
  control.SetEnabled(element.enabled);
}

}  // namespace tamsel

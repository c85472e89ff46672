#pragma once
// A window's slider element on a drawn slider: the control shows the element,
// and the player's moves write the element's value through the game's handlers.
#include <cstdint>
#include <string_view>

#include "kernel/elements.h"
#include "platform/view_host.h"
#include "widgets/drawn_slider.h"

namespace tamsel {

// How a game window places a slider: its pictures come from the game's art.
struct SliderLook {
  std::int32_t orientation;
  std::int32_t railStyle;
  std::uint32_t backColor;
  std::string_view knob;
  std::string_view rail;
};

class ElementSlider : public DrawnSlider {
 public:
  ElementSlider(QWidget* parent, Slider& model, ViewHost& host, const SliderLook& look);
  void Refresh();

 private:
  Slider& model_;
  bool refreshing_ = false;  // the control follows the model; nothing goes back
};

}  // namespace tamsel

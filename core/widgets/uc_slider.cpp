#include "widgets/uc_slider.h"

#include <utility>

namespace tamsel {
namespace {

void Raise(const std::function<void()>& event) {
  if (event) event();
}

}  // namespace

ucSlider::ucSlider() { ResetKnobPosition(); }

void ucSlider::SetBackcolor(std::uint32_t colour) {
  backColor_ = colour;
  Redraw();
}

bool ucSlider::SetMousePointer(std::int64_t pointer) {
  if (!std::in_range<std::int16_t>(pointer)) return false;
  mousePointer_ = static_cast<std::int16_t>(pointer);
  Raise(OnPointer);
  return true;
}

void ucSlider::SetMouseIcon(ControlPicture icon) {
  mouseIcon_ = std::move(icon);
  Raise(OnPointer);
}

// A new maximum leaves the value and the knob where they are, even above it:
// the next change brings them into the new range.
bool ucSlider::SetMax(std::int32_t max) {
  if (max <= min_) return false;
  max_ = max;
  valueRange_ = std::int64_t{max_} - min_;
  return true;
}

bool ucSlider::SetMin(std::int32_t min) {
  if (min >= max_) return false;
  min_ = min;
  SetValue(min);
  valueRange_ = std::int64_t{max_} - min_;
  return true;
}

bool ucSlider::SetValue(std::int32_t value) {
  if (value < min_ || value > max_) return false;
  value_ = value;
  if (value == lastValue_) return true;
  // A dragged knob follows the pointer, not the value.
  if (!dragging_) PlaceKnobOnAxis(value);
  Redraw();
  lastValue_ = value_;
  RaiseValueEvents();
  return true;
}

// The Change handlers may set the value again; the arrivals see what they left.
void ucSlider::RaiseValueEvents() {
  Raise(Change);
  if (value_ == max_) Raise(ArrivedLast);
  if (value_ == min_) Raise(ArrivedFirst);
}

void ucSlider::SetOrientation(std::int32_t orientation) {
  orientation_ = orientation;
  ResetKnobPosition();
  Layout();
}

void ucSlider::SetRailStyle(std::int32_t style) {
  railStyle_ = style;
  Layout();
}

void ucSlider::SetSliderIcon(ControlPicture knob) {
  knob_ = std::move(knob);
  Layout();
}

void ucSlider::SetRailPicture(ControlPicture rail) {
  rail_ = std::move(rail);
  Layout();
}

void ucSlider::Redraw() { Raise(OnRedraw); }

}  // namespace tamsel

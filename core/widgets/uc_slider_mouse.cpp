// The drag: a press on the knob holds it where it was taken, a press beside it
// brings its centre under the pointer, and every move sets the value the knob's
// position stands for.
#include "widgets/uc_slider.h"

namespace tamsel {
namespace {

// The far limit may lie below zero when the knob is larger than the surface;
// the knob then rests there rather than at zero.
double KeepInTravel(double position, int limit) {
  if (position < 0) return 0;
  return position <= limit ? position : limit;
}

}  // namespace

bool ucSlider::OnKnob(double x, double y) const {
  return left_ <= x && x < static_cast<float>(left_ + knob_.width) && top_ <= y &&
         y < static_cast<float>(top_ + knob_.height);
}

void ucSlider::PointerDown(int button, std::int16_t shift, double x, double y) {
  if (!enabled_ || button != kLeftButton) return;
  dragging_ = true;
  if (OnKnob(x, y)) {
    grabOffsetX_ = static_cast<float>(x - left_);
    grabOffsetY_ = static_cast<float>(y - top_);
  } else {
    grabOffsetX_ = static_cast<float>(knob_.width / 2);
    grabOffsetY_ = static_cast<float>(knob_.height / 2);
    DragKnobTo(x, y);
  }
  if (MouseDown) MouseDown(shift);
}

void ucSlider::PointerMove(double x, double y) {
  if (dragging_) DragKnobTo(x, y);
}

// The drag ends before the release is reported, so a handler that sets the
// value moves the knob to it.
void ucSlider::PointerUp(int button, std::int16_t shift, double x, double y) {
  const bool wasDragging = dragging_;
  dragging_ = false;
  if (button == kLeftButton && x >= 0 && x < width_ && y >= 0 && y < height_ && Click) Click();
  if (wasDragging && MouseUp) MouseUp(shift);
}

// With no travel or no range there is no value to take from the knob's
// position, and the value stays as it is.
void ucSlider::DragKnobTo(double x, double y) {
  if (Horizontal())
    left_ = KeepInTravel(x - grabOffsetX_, TravelX());
  else if (Vertical())
    top_ = KeepInTravel(y - grabOffsetY_, TravelY());
  else
    return;
  if (const std::optional<std::int32_t> value = KnobPositionToValue()) SetValue(*value);
}

}  // namespace tamsel

// Where the knob sits for a value, the value a knob position stands for, and the
// layout of surface, knob and rail.
#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/numbers.h"
#include "widgets/uc_slider.h"

namespace tamsel {

std::optional<double> ucSlider::LeftOf(std::int64_t value) const {
  if (valueRange_ == 0) return std::nullopt;
  return TravelX() * static_cast<double>(value - min_) / static_cast<double>(valueRange_);
}

std::optional<double> ucSlider::TopOf(std::int64_t value) const {
  if (valueRange_ == 0) return std::nullopt;
  return TravelY() -
         TravelY() * static_cast<double>(value - min_) / static_cast<double>(valueRange_);
}

void ucSlider::PlaceKnobOnAxis(std::int64_t value) {
  if (Horizontal()) left_ = LeftOf(value).value_or(left_);
  if (Vertical()) top_ = TopOf(value).value_or(top_);
}

// Multiplying before dividing keeps positions such as 55 of 100 on a range of
// ten at exactly 5.5, so the halfway rounding sees a true half.
std::optional<std::int32_t> ucSlider::ValueAtKnob() const {
  const int travel = Horizontal() ? TravelX() : Vertical() ? TravelY() : 0;
  if (travel == 0 || valueRange_ == 0) return std::nullopt;
  const double along = Horizontal() ? left_ : TravelY() - top_;
  const double exact = along * static_cast<double>(valueRange_) / travel + min_;
  constexpr double kLimit = 4.0e9;  // beyond 32 bits either way, short of the text rounding's
  if (!std::isfinite(exact) || std::abs(exact) > kLimit) return std::nullopt;
  const double rounded = RoundHalfEven(exact);
  if (!std::in_range<std::int32_t>(static_cast<std::int64_t>(rounded))) return std::nullopt;
  return static_cast<std::int32_t>(rounded);
}

std::optional<std::int32_t> ucSlider::KnobPositionToValue() {
  const std::optional<std::int32_t> value = ValueAtKnob();
  if (value) PlaceKnobOnAxis(*value);
  return value;
}

void ucSlider::ResetKnobPosition() {
  if (Horizontal()) left_ = top_ = 0;
  if (Vertical()) {
    left_ = 0;
    top_ = TravelY();
  }
}

void ucSlider::Resize(int width, int height) {
  width_ = width;
  height_ = height;
  Layout();
}

void ucSlider::Layout() {
  if (SizeToPictures() && OnResize) OnResize();
  PlaceKnobAcrossRail();
  PlaceRailRect();
  Redraw();
}

// A drawn rail picture decides the length and, with the knob, the thickness; a
// groove leaves the length to the placing window.
bool ucSlider::SizeToPictures() {
  int width = width_, height = height_;
  const bool pictureRail = !rail_.empty() && railStyle_ == kPictureRail;
  if (Horizontal() && pictureRail) {
    width = rail_.width + 4;
    height = std::max(knob_.height, rail_.height);
  } else if (Horizontal()) {
    if (width == 0) width = knob_.width;
    height = knob_.height;
  } else if (Vertical() && pictureRail) {
    width = std::max(knob_.width, rail_.width);
    height = rail_.height + 4;
  } else if (Vertical()) {
    if (height == 0) height = knob_.height;
    width = knob_.width;
  }
  const bool changed = width != width_ || height != height_;
  width_ = width;
  height_ = height;
  return changed;
}

void ucSlider::PlaceKnobAcrossRail() {
  const bool pictureRail = !rail_.empty() && railStyle_ == kPictureRail;
  if (Horizontal()) {
    top_ = pictureRail && rail_.height > knob_.height ? (rail_.height - knob_.height) / 2 : 0;
    left_ = LeftOf(value_).value_or(left_);
  } else if (Vertical()) {
    left_ = pictureRail && rail_.width > knob_.width ? (rail_.width - knob_.width) / 2 : 0;
    top_ = TopOf(value_).value_or(top_);
  }
}

// The groove runs from two pixels before the knob's centre at Min to two past
// its centre at Max, four pixels thick.
void ucSlider::PlaceRailRect() {
  const int kW = knob_.width, kH = knob_.height;
  if (Horizontal()) {
    railRect_.top = (kH - 4) / 2;
    railRect_.bottom = railRect_.top + 4;
    railRect_.left = kW / 2 - 2;
    railRect_.right = width_ + railRect_.left - kW + 4;
  } else if (Vertical()) {
    railRect_.left = (kW - 4) / 2;
    railRect_.right = railRect_.left + 4;
    railRect_.top = kH / 2 - 2;
    railRect_.bottom = height_ + railRect_.top - kH + 4;
  }
}

std::optional<PixelPoint> ucSlider::RailPicturePlace() const {
  if (railStyle_ != kPictureRail || rail_.empty()) return std::nullopt;
  if (Horizontal()) return PixelPoint{2, (height_ - rail_.height) / 2};
  if (Vertical()) return PixelPoint{(width_ - rail_.width) / 2, 2};
  return std::nullopt;
}

// Sunken, raised, sunken outer border, raised inner border, or none.
int ucSlider::RailEdge() const {
  constexpr int kEdges[] = {10, 5, 2, 4, 0};
  return railStyle_ >= 0 && railStyle_ <= 4 ? kEdges[railStyle_] : 0;
}

}  // namespace tamsel

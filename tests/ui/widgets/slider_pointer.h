#pragma once
// The player's hand on a drawn slider in the UI tests.
#include <QTest>
#include <cmath>

#include "widgets/drawn_slider.h"

namespace tamsel::testing {

// Where the knob's centre stands for value, in the slider's pixels.
inline QPoint PointOfValue(const DrawnSlider& slider, int value) {
  const ucSlider& c = slider.control();
  const double share = double(value - c.Min()) / (c.Max() - c.Min());
  const ControlPicture& knob = c.SliderIcon();
  if (c.Orientation() == ucSlider::kHorizontal)
    return {int(std::lround((c.Width() - knob.width) * share + knob.width / 2)), c.Height() / 2};
  return {c.Width() / 2,
          int(std::lround((c.Height() - knob.height) * (1 - share) + knob.height / 2))};
}

// A left click on the rail where the value lies.
inline void ClickValue(DrawnSlider& slider, int value) {
  const QPoint at = PointOfValue(slider, value);
  QTest::mousePress(&slider, Qt::LeftButton, {}, at);
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, at);
}

// Takes the knob at the Min end and drags it past the Max end.
inline void DragMinToMax(DrawnSlider& slider) {
  const ucSlider& c = slider.control();
  const bool across = c.Orientation() == ucSlider::kHorizontal;
  const QPoint from =
      across ? QPoint(2, slider.height() / 2) : QPoint(slider.width() / 2, slider.height() - 2);
  const QPoint to = across ? QPoint(slider.width() + 20, from.y()) : QPoint(from.x(), -20);
  QTest::mousePress(&slider, Qt::LeftButton, {}, from);
  QTest::mouseMove(&slider, to);
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, to);
}

}  // namespace tamsel::testing

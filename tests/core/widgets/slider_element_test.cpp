/*
 * Checks that ShowSliderElement carries an element's range, value and enabled flag to a slider
 * control, and does so silently when nothing differs.
 */
#include "widgets/slider_element.h"

#include <gtest/gtest.h>

#include "slider_fixture.h"

namespace tamsel {
namespace {

using testing::PlacedSlider;

TEST(SliderElement, TheControlTakesTheElementsRangeValueAndEnabledFlag) {
  const struct {
    // The control starts at 0..10, so 20..30 lies above its old maximum and -5..-1 below its old
    // minimum; no single order of setting the two ends suits both, since ends that cross are
    // refused.
    int min, max, value;
  } cases[] = {{0, 100, 55}, {20, 30, 25}, {-5, -1, -3}, {0, 10, 10}, {0, 10, 0}};
  for (const auto& c : cases) {
    PlacedSlider s(testing::LampDistanceDesign());
    Slider element(c.min, c.max, false);
    element.value = c.value;
    ShowSliderElement(s.slider, element);
    EXPECT_EQ(s.slider.Min(), c.min);
    EXPECT_EQ(s.slider.Max(), c.max);
    EXPECT_EQ(s.slider.Value(), c.value);
    EXPECT_FALSE(s.slider.Enabled());
  }
}

TEST(SliderElement, ShowingAnUnchangedElementRaisesNothing) {
  PlacedSlider s(testing::LampDistanceDesign());
  Slider element(0, 10);
  element.value = 6;
  ShowSliderElement(s.slider, element);
  s.log.Clear();
  ShowSliderElement(s.slider, element);
  EXPECT_TRUE(s.log.events.empty());
  EXPECT_EQ(s.log.redraws, 0);
}

}  // namespace
}  // namespace tamsel

/*
 * Checks what a slider makes of pointer presses, moves and releases. A left press starts a drag
 * and, beside the knob, first centres the knob on the pointer; moves then turn the knob's place
 * into a value; a release ends the drag and may click. The event log shows the order: on a press
 * Change precedes MouseDown, on a release Click precedes MouseUp.
 */
#include <gtest/gtest.h>

#include "slider_fixture.h"

namespace tamsel {
namespace {

using testing::NutrientDesign;
using testing::PlacedSlider;
using Events = std::vector<std::string>;
constexpr int kLeft = ucSlider::kLeftButton;
constexpr int kRight = ucSlider::kRightButton;

// A horizontal 0..20 slider, 124 x 14, the knob at 0: pixels 0..15.
struct Nutrient : PlacedSlider {
  Nutrient() : PlacedSlider(NutrientDesign()) {}
};

TEST(SliderMouse, APressBesideTheKnobBringsItsCentreThereAndTheValueEventsFirst) {
  Nutrient s;
  s.slider.PointerDown(kLeft, 2, 62, 7);
  EXPECT_TRUE(s.slider.Dragging());
  EXPECT_EQ(s.slider.Value(), 10) << "centre at 62: left 54 of 108";
  EXPECT_DOUBLE_EQ(s.slider.KnobLeft(), 54);
  EXPECT_EQ(s.log.events, (Events{"Change", "MouseDown 2"}));

  s.log.Clear();
  s.slider.PointerUp(kLeft, 1, 62, 7);
  EXPECT_FALSE(s.slider.Dragging());
  EXPECT_EQ(s.log.events, (Events{"Click", "MouseUp 1"}));
}

TEST(SliderMouse, AKnobTakenByItsEdgeMovesInStepsOfOneValue) {
  Nutrient s;
  // The press is 14 pixels from the knob's left side, a distance the drag keeps. One value is 5.4
  // pixels, so the pointer at 17 means left 3, or 0.56 of a value, which rounds to 1.
  s.slider.PointerDown(kLeft, 0, 14, 7);  // two pixels inside the knob's right edge
  EXPECT_EQ(s.log.events, (Events{"MouseDown 0"}));
  EXPECT_EQ(s.slider.KnobLeft(), 0) << "a press on the knob leaves it";
  s.slider.PointerMove(16.6, 40);  // 2.6 pixels along: just short of half a value
  EXPECT_EQ(s.slider.Value(), 0);
  s.slider.PointerMove(17, 40);
  EXPECT_EQ(s.slider.Value(), 1);
  EXPECT_DOUBLE_EQ(s.slider.KnobLeft(), 5.4);
  s.slider.PointerMove(900, -40);
  EXPECT_EQ(s.slider.Value(), 20);
  EXPECT_EQ(s.log.events, (Events{"MouseDown 0", "Change", "Change", "ArrivedLast"}));
}

TEST(SliderMouse, ADisabledSliderStartsNoDragButAReleaseInsideStillClicks) {
  Nutrient s;
  s.slider.SetEnabled(false);
  s.slider.PointerDown(kLeft, 0, 62, 7);
  EXPECT_FALSE(s.slider.Dragging());
  s.slider.PointerMove(100, 7);
  s.slider.PointerUp(kLeft, 0, 100, 7);
  EXPECT_EQ(s.slider.Value(), 0);
  // Click depends neither on a drag nor on the enabled flag, while MouseDown and MouseUp are both
  // left out.
  EXPECT_EQ(s.log.events, (Events{"Click"}));
}

TEST(SliderMouse, OnlyTheLeftButtonDragsAndClicks) {
  Nutrient s;
  s.slider.PointerDown(kRight, 0, 62, 7);
  s.slider.PointerMove(100, 7);
  s.slider.PointerUp(kRight, 0, 62, 7);
  EXPECT_TRUE(s.log.events.empty());
  EXPECT_EQ(s.slider.Value(), 0);

  // Any button's release ends a drag; only the left one clicks.
  s.slider.PointerDown(kLeft, 0, 8, 7);
  s.slider.PointerUp(kRight, 0, 8, 7);
  EXPECT_FALSE(s.slider.Dragging());
  EXPECT_EQ(s.log.events, (Events{"MouseDown 0", "MouseUp 0"}));
}

TEST(SliderMouse, ADragReleasedOutsideTheSurfaceEndsWithoutAClick) {
  // The surface is 124 x 14 with its right and bottom edges excluded, so x = 124 and y = 14 are
  // already outside.
  for (const auto& [x, y] : {std::pair{124.0, 7.0}, {-1.0, 7.0}, {50.0, 14.0}, {50.0, -0.5}}) {
    Nutrient s;
    s.slider.PointerDown(kLeft, 0, 8, 7);
    s.slider.PointerUp(kLeft, 0, x, y);
    EXPECT_EQ(s.log.events, (Events{"MouseDown 0", "MouseUp 0"})) << x << "," << y;
  }
}

TEST(SliderMouse, ACodeValueDuringADragKeepsTheKnobUnderThePointer) {
  Nutrient s;
  s.slider.PointerDown(kLeft, 0, 8, 7);
  s.log.Clear();
  s.slider.SetValue(20);
  EXPECT_EQ(s.log.events, (Events{"Change", "ArrivedLast"}));
  EXPECT_EQ(s.slider.KnobLeft(), 0);
}

TEST(SliderMouse, AValueSetOnTheReleaseMovesTheKnob) {
  Nutrient s;
  // The drag must be over before MouseUp is raised; otherwise this value would leave the knob at
  // 0, as a value set during a drag does.
  s.slider.MouseUp = [&](std::int16_t&) { s.slider.SetValue(20); };
  s.slider.PointerDown(kLeft, 0, 8, 7);
  s.slider.PointerUp(kLeft, 0, 8, 7);
  EXPECT_DOUBLE_EQ(s.slider.KnobLeft(), 108);
}

}  // namespace
}  // namespace tamsel

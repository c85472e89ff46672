/*
 * Checks the rules for a slider's value, range and pointer shape. SetValue refuses what lies
 * outside the range; an accepted change moves the knob, draws once and raises Change, then an
 * arrival event if the value is at an end. Changing the range is checked apart: a new minimum
 * resets the value, a lower maximum does not.
 */
#include <gtest/gtest.h>

#include "slider_fixture.h"

namespace tamsel {
namespace {

using testing::LampDistanceDesign;
using testing::PlacedSlider;
using Events = std::vector<std::string>;

// Starts between the ends, so that both arrivals and a plain change can be reached from it.
struct SliderAtFour : PlacedSlider {
  SliderAtFour() : PlacedSlider(LampDistanceDesign()) {
    slider.SetValue(4);
    log.Clear();
  }
};

TEST(SliderValue, ACodeChangeRaisesChangeThenTheArrivalAtAnEnd) {
  const struct {
    int value;
    Events events;
  } cases[] = {
      {10, {"Change", "ArrivedLast"}},
      {0, {"Change", "ArrivedFirst"}},
      {7, {"Change"}},
      {4, {}},
  };
  for (const auto& c : cases) {
    SliderAtFour s;
    // Setting 4 again also returns true: the result tells whether the value is allowed, not
    // whether it changed.
    EXPECT_TRUE(s.slider.SetValue(c.value));
    EXPECT_EQ(s.slider.Value(), c.value);
    EXPECT_EQ(s.log.events, c.events) << c.value;
    EXPECT_EQ(s.log.redraws, c.events.empty() ? 0 : 1) << "only a change draws";
  }
}

TEST(SliderValue, AValueOutsideTheRangeIsRefusedAndChangesNothing) {
  for (const int value : {12, 11, -1, INT32_MIN, INT32_MAX}) {
    SliderAtFour s;
    const double top = s.slider.KnobTop();
    EXPECT_FALSE(s.slider.SetValue(value)) << value;
    EXPECT_EQ(s.slider.Value(), 4);
    EXPECT_EQ(s.slider.KnobTop(), top);
    EXPECT_TRUE(s.log.events.empty());
    EXPECT_EQ(s.log.redraws, 0);
  }
}

TEST(SliderValue, AValueMovesTheKnobAlongItsAxisOnly) {
  SliderAtFour s;
  EXPECT_EQ(s.slider.KnobTop(), 60);
  s.slider.SetValue(10);
  EXPECT_EQ(s.slider.KnobTop(), 0);
  EXPECT_EQ(s.slider.KnobLeft(), 1) << "centred across the wider rail";
}

TEST(SliderValue, TheArrivalsReadTheValueTheChangeHandlersLeft) {
  SliderAtFour s;
  s.slider.Change = [&] {
    s.log.events.push_back("Change");
    // The inner SetValue(5) runs to its end first, raising the second Change. When the outer call
    // then looks for an arrival it reads 5, not 10, so ArrivedLast is not raised.
    if (s.slider.Value() == 10) s.slider.SetValue(5);
  };
  s.slider.SetValue(10);
  EXPECT_EQ(s.slider.Value(), 5);
  EXPECT_EQ(s.log.events, (Events{"Change", "Change"}));
}

TEST(SliderRange, ALowerMaximumKeepsTheValueAndTheKnobUntilTheNextChange) {
  PlacedSlider s(LampDistanceDesign());
  s.slider.SetValue(8);
  s.log.Clear();
  EXPECT_TRUE(s.slider.SetMax(5));
  EXPECT_EQ(s.slider.Max(), 5);
  EXPECT_EQ(s.slider.Value(), 8);
  EXPECT_EQ(s.slider.KnobTop(), 20);
  EXPECT_TRUE(s.log.events.empty());
  EXPECT_EQ(s.log.redraws, 0);

  // A drag over the whole rail now yields 0..5.
  s.slider.PointerDown(ucSlider::kLeftButton, 0, 10, 26);
  s.slider.PointerMove(10, -50);
  EXPECT_EQ(s.slider.Value(), 5);
  s.slider.PointerMove(10, 500);
  EXPECT_EQ(s.slider.Value(), 0);
}

TEST(SliderRange, EndsThatWouldCrossAreRefused) {
  PlacedSlider s(LampDistanceDesign());
  // Equal ends are refused as well as crossed ones.
  EXPECT_FALSE(s.slider.SetMax(0));
  EXPECT_FALSE(s.slider.SetMax(-3));
  EXPECT_FALSE(s.slider.SetMin(10));
  EXPECT_FALSE(s.slider.SetMin(11));
  EXPECT_EQ(s.slider.Min(), 0);
  EXPECT_EQ(s.slider.Max(), 10);
  EXPECT_TRUE(s.log.events.empty());
}

TEST(SliderRange, ANewMinimumBecomesTheValue) {
  PlacedSlider s(LampDistanceDesign());
  s.slider.SetValue(7);
  s.log.Clear();
  EXPECT_TRUE(s.slider.SetMin(3));
  // 7 would still fit 3..10, yet the value goes to the new minimum.
  EXPECT_EQ(s.slider.Value(), 3);
  EXPECT_EQ(s.log.events, (Events{"Change", "ArrivedFirst"}));
  EXPECT_EQ(s.slider.KnobTop(), 100) << "at the bottom end";
  s.slider.SetValue(10);
  EXPECT_EQ(s.slider.KnobTop(), 0) << "the range is 3..10 now";
}

TEST(SliderRange, ExtremeEndsNeitherOverflowNorLoseTheKnob) {
  PlacedSlider s(LampDistanceDesign());
  ASSERT_TRUE(s.slider.SetMax(INT32_MAX));
  ASSERT_TRUE(s.slider.SetMin(INT32_MIN));
  EXPECT_TRUE(s.slider.SetValue(INT32_MAX));
  EXPECT_EQ(s.slider.KnobTop(), 0);
  // Centring the knob here would put its top at 103.5, which is held to 100, the place of Min. The
  // range spans 2^32 - 1, more than a 32-bit int holds.
  s.slider.PointerDown(ucSlider::kLeftButton, 0, 10, 110);
  EXPECT_EQ(s.slider.Value(), INT32_MIN);
}

TEST(SliderPointer, APointerShapeOutsideSixteenBitsIsRefused) {
  ucSlider slider;
  int shown = 0;
  slider.OnPointer = [&] { ++shown; };
  EXPECT_TRUE(slider.SetMousePointer(99));
  EXPECT_TRUE(slider.SetMousePointer(-32768));
  EXPECT_FALSE(slider.SetMousePointer(32768));
  EXPECT_FALSE(slider.SetMousePointer(-32769));
  EXPECT_EQ(slider.MousePointer(), -32768);
  EXPECT_EQ(shown, 2);
}

}  // namespace
}  // namespace tamsel

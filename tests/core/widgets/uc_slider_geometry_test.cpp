/*
 * Checks where a slider puts its knob and rail, and which value a knob position stands for.
 * Orientation, rail style and pictures decide the control's size; the size less the knob's length
 * is the travel, over which the range is spread evenly. A drag goes the other way, from pointer to
 * knob position to nearest value, after which the knob snaps to that value's place.
 */
#include <gtest/gtest.h>

#include "slider_fixture.h"

namespace tamsel {
namespace {

using testing::LampDistanceDesign;
using testing::NutrientDesign;
using testing::PlacedSlider;

// Takes the knob where it rests and lets it go with its top at the given pixel.
void DragKnobTopTo(ucSlider& slider, double top) {
  // The slider keeps the distance between the press and the knob's top, so a pointer at top + 5
  // puts the top at the wanted pixel. The button is still down when this returns.
  const double grab = 5;
  slider.PointerDown(ucSlider::kLeftButton, 0, slider.KnobLeft() + 2, slider.KnobTop() + grab);
  slider.PointerMove(10, top + grab);
}

TEST(SliderGeometry, AVerticalKnobPositionGivesTheNearestValueHalvesToEven) {
  const struct {
    double top;
    // The value is (100 - top) / 10: top 45 gives 5.5 and top 35 gives 6.5, both rounded to the
    // even 6. Tops off the rail are held to its ends, so -30 counts as 0 and gives 10.
    int value;
  } cases[] = {{45, 6}, {35, 6}, {100, 0}, {0, 10}, {44.9, 6}, {55, 4}, {65, 4}, {-30, 10}};
  for (const auto& c : cases) {
    PlacedSlider s(LampDistanceDesign());
    ASSERT_EQ(s.slider.Height() - 13, 100) << "the travel";
    DragKnobTopTo(s.slider, c.top);
    EXPECT_EQ(s.slider.Value(), c.value) << "top " << c.top;
    EXPECT_EQ(s.slider.KnobTop(), 100 - 10 * c.value) << "the knob snaps to the value";
  }
}

TEST(SliderGeometry, PictureRailsSizeTheControl) {
  PlacedSlider nutrient(NutrientDesign(), 300, 40);
  // The 120-pixel picture gets two pixels at each end; the 300 x 40 asked for is ignored.
  EXPECT_EQ(nutrient.slider.Width(), 124);
  EXPECT_EQ(nutrient.slider.Height(), 14);
  EXPECT_EQ(nutrient.slider.RailPicturePlace(), (PixelPoint{2, 0}));
  nutrient.slider.SetValue(1);
  EXPECT_DOUBLE_EQ(nutrient.slider.KnobLeft(), 5.4) << "108 pixels of travel over 20 values";
  nutrient.slider.SetValue(20);
  EXPECT_DOUBLE_EQ(nutrient.slider.KnobLeft(), 108);

  PlacedSlider lamp(LampDistanceDesign());
  EXPECT_EQ(lamp.slider.Width(), 23);
  EXPECT_EQ(lamp.slider.Height(), 113);
  EXPECT_EQ(lamp.slider.RailPicturePlace(), (PixelPoint{0, 2}));
  // The 20-pixel knob leaves 3 of the 23 pixels, and half of that is cut to the whole pixel 1.
  EXPECT_EQ(lamp.slider.KnobLeft(), 1);
  EXPECT_EQ(lamp.slider.KnobTop(), 100) << "Min at the bottom";
}

TEST(SliderGeometry, ALayoutThatResizesTellsTheSurfaceOnce) {
  ucSlider slider;
  slider.ReadProperties(NutrientDesign());
  int resizes = 0;
  slider.OnResize = [&] { ++resizes; };
  slider.Resize(300, 40);
  slider.Resize(124, 14);
  EXPECT_EQ(resizes, 1);
}

TEST(SliderGeometry, AGrooveKeepsThePlacedLengthAndRunsBetweenTheKnobCentres) {
  DesignSettings design = NutrientDesign();
  design.Store("RailStyle", std::int64_t{0});  // the humidity slider: its rail picture unused
  PlacedSlider s(design, 124, 30);
  EXPECT_EQ(s.slider.Width(), 124);
  EXPECT_EQ(s.slider.Height(), 14) << "as thick as the knob";
  // The knob's centre travels from 8 to 116, and the groove reaches two pixels past both: 6 to
  // 118. Across, it is four pixels thick around the middle, 7.
  EXPECT_EQ(s.slider.RailRect(), (PixelRect{6, 5, 118, 9}));
  EXPECT_EQ(s.slider.RailPicturePlace(), std::nullopt);

  design.Store("Orientation", std::int64_t{ucSlider::kVertical});
  PlacedSlider vertical(design, 50, 100);
  EXPECT_EQ(vertical.slider.Width(), 16);
  EXPECT_EQ(vertical.slider.RailRect(), (PixelRect{6, 5, 10, 95}));
}

TEST(SliderGeometry, EachRailStyleHasItsEdgeAndOnlyNinetyNineItsPicture) {
  const struct {
    int style;
    int edge;
    bool picture;
  } cases[] = {{0, 10, false}, {1, 5, false}, {2, 2, false},  {3, 4, false},
               {4, 0, false},  {5, 0, false}, {-1, 0, false}, {99, 0, true}};
  for (const auto& c : cases) {
    ucSlider slider;
    slider.ReadProperties(LampDistanceDesign());
    slider.SetRailStyle(c.style);
    EXPECT_EQ(slider.RailEdge(), c.edge) << c.style;
    EXPECT_EQ(slider.RailPicturePlace().has_value(), c.picture) << c.style;
  }
  ucSlider noPicture;
  noPicture.SetRailStyle(ucSlider::kPictureRail);
  EXPECT_EQ(noPicture.RailPicturePlace(), std::nullopt);
}

// No travel (a knob as long as the control), no range (equal ends from a stored
// design) or another orientation: a drag leaves the value alone.
TEST(SliderGeometry, WithNoValueToTakeFromTheKnobADragKeepsTheValue) {
  // With a groove the control keeps the 13 pixels passed as its height below, exactly the knob's
  // length, so the travel is 0.
  DesignSettings noTravel = LampDistanceDesign();
  noTravel.Store("RailStyle", std::int64_t{0});
  DesignSettings noRange = LampDistanceDesign();
  noRange.Store("Min", std::int64_t{5});
  noRange.Store("Max", std::int64_t{5});
  noRange.Store("Value", std::int64_t{5});
  DesignSettings sideways = LampDistanceDesign();
  sideways.Store("Orientation", std::int64_t{2});
  for (const DesignSettings* design : {&noTravel, &noRange, &sideways}) {
    PlacedSlider s(*design, 40, design == &noTravel ? 13 : 40);
    const int value = s.slider.Value();
    s.slider.PointerDown(ucSlider::kLeftButton, 0, 3, 30);
    s.slider.PointerMove(200, -200);
    s.slider.PointerMove(-200, 200);
    EXPECT_EQ(s.slider.Value(), value);
    EXPECT_EQ(s.slider.KnobPositionToValue(), std::nullopt);
    EXPECT_EQ(s.log.events, (std::vector<std::string>{"MouseDown 0"}));
  }
  PlacedSlider sidewaysKeepsItsSize(sideways, 40, 40);
  EXPECT_EQ(sidewaysKeepsItsSize.slider.Width(), 40);
}

TEST(SliderGeometry, ANewControlRestsAtTheBottomWithTheDefaultKnob) {
  ucSlider slider;
  EXPECT_EQ(slider.SliderIcon(), ucSlider::DefaultKnob());
  EXPECT_EQ(slider.Orientation(), ucSlider::kVertical);
  slider.Resize(0, 80);
  EXPECT_EQ(slider.Width(), 16);
  EXPECT_EQ(slider.Height(), 80);
  // The default knob is 16 pixels long, so the bottom position is 80 - 16.
  EXPECT_EQ(slider.KnobTop(), 64);
  slider.SetOrientation(ucSlider::kHorizontal);
  EXPECT_EQ(slider.KnobTop(), 0);
  EXPECT_EQ(slider.KnobLeft(), 0);
}

}  // namespace
}  // namespace tamsel

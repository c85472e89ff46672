/*
 * Checks how a slider loads its stored design and saves it back. ReadProperties takes the
 * settings, Resize then lays the control out, and WriteProperties stores what differs from the
 * defaults. The tests run this path with empty, ordinary and damaged designs, and watch that
 * laying out a loaded value raises no Change.
 */
#include <gtest/gtest.h>

#include "slider_fixture.h"

namespace tamsel {
namespace {

using testing::LampDistanceDesign;

std::vector<std::string> Names(const DesignSettings& design) {
  std::vector<std::string> names;
  for (const auto& [name, value] : design.Entries()) names.push_back(name);
  return names;
}

TEST(SliderDesign, AMissingSettingReadsAsItsDefault) {
  ucSlider slider;
  slider.ReadProperties(DesignSettings{});
  EXPECT_EQ(slider.Backcolor(), kButtonFaceColour);
  EXPECT_EQ(slider.MousePointer(), 0);
  EXPECT_TRUE(slider.MouseIcon().empty());
  EXPECT_TRUE(slider.Enabled());
  EXPECT_EQ(slider.Orientation(), ucSlider::kVertical);
  EXPECT_EQ(slider.RailStyle(), 0);
  EXPECT_TRUE(slider.ShowValueTip());
  EXPECT_EQ(slider.Min(), 0);
  EXPECT_EQ(slider.Max(), 10);
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_TRUE(slider.SliderIcon().empty()) << "a stored design without a knob has none";
  EXPECT_TRUE(slider.RailPicture().empty());
}

TEST(SliderDesign, OnlyChangedSettingsAreKeptInTheSavingOrder) {
  ucSlider placed;
  placed.ReadProperties(DesignSettings{});
  DesignSettings unchanged;
  placed.WriteProperties(unchanged);
  EXPECT_TRUE(unchanged.Entries().empty());

  ucSlider lamp;
  lamp.ReadProperties(LampDistanceDesign());
  lamp.SetEnabled(false);
  lamp.SetShowValueTip(false);
  lamp.SetValue(3);
  lamp.SetMousePointer(2);
  DesignSettings saved;
  lamp.WriteProperties(saved);
  // Orientation, Min and Max still have their defaults and are left out. The order is that of
  // WriteProperties, not that of the setter calls: SetMousePointer came last, yet MousePointer is
  // third.
  EXPECT_EQ(Names(saved),
            (std::vector<std::string>{"BackColor", "Enabled", "MousePointer", "SliderIcon",
                                      "RailPicture", "RailStyle", "ShowValueTip", "Value"}));

  ucSlider loaded;
  loaded.ReadProperties(saved);
  DesignSettings again;
  loaded.WriteProperties(again);
  EXPECT_EQ(again.Entries(), saved.Entries());
  EXPECT_EQ(loaded.Backcolor(), 0u);
  EXPECT_EQ(loaded.Value(), 3);
}

TEST(SliderDesign, LoadingPlacesTheKnobForTheStoredValue) {
  DesignSettings design = LampDistanceDesign();
  design.Store("Value", std::int64_t{7});
  ucSlider slider;
  slider.ReadProperties(design);
  int changes = 0;
  slider.Change = [&] { ++changes; };
  slider.Resize(0, 0);
  // Seven tenths of the 100 pixels of travel up from the bottom: 100 - 70 = 30.
  EXPECT_EQ(slider.KnobTop(), 30);
  slider.SetValue(7);
  EXPECT_EQ(changes, 0) << "the stored value is the last one reported";
}

// Loading checks nothing: crossed ends or damaged entries still give a slider
// that takes the pointer without failing.
TEST(SliderDesign, ADamagedDesignLoadsAndStaysUsable) {
  DesignSettings design = LampDistanceDesign();
  design.Store("Min", std::int64_t{8});
  design.Store("Max", std::int64_t{2});
  design.Store("Value", std::int64_t{50});
  // This entry and the next two fall back to their defaults: 1 << 40 does not fit the pointer
  // shape, which is limited to 16 bits, and the other two hold the wrong type.
  design.Store("MousePointer", std::int64_t{1} << 40);
  design.Store("Orientation", true);
  design.Store("SliderIcon", std::int64_t{4});
  ucSlider slider;
  slider.ReadProperties(design);
  EXPECT_EQ(slider.MousePointer(), 0);
  EXPECT_EQ(slider.Orientation(), ucSlider::kVertical);
  EXPECT_TRUE(slider.SliderIcon().empty());
  slider.Resize(0, 0);
  slider.PointerDown(ucSlider::kLeftButton, 0, 5, 5);
  slider.PointerMove(5, 200);
  slider.PointerUp(ucSlider::kLeftButton, 0, 5, 200);
  EXPECT_EQ(slider.Value(), 50) << "no value of a crossed range is taken";
  // A value must be at least Min, 8, and at most Max, 2, so none passes, not even one between the
  // two.
  EXPECT_FALSE(slider.SetValue(5));
}

}  // namespace
}  // namespace tamsel

/*
 * Checks how a DrawnSlider sizes itself, turns pointer positions into values, reports events and
 * paints. NutrientOnScreen stores the design settings first, because the slider is built from
 * them, then hooks handlers that append to one shared log. The tests send mouse events or set
 * values on the control, then compare the value, the order of the log or pixels of a grabbed
 * picture.
 */
#include "widgets/drawn_slider.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "../mainwindow/main_window_on_screen.h"
#include "slider_pointer.h"
#include "widgets/control_painting.h"

namespace tamsel {
namespace {

// Red is in the low byte: 0x1B, 0x28 and 0x17 are the red 27, green 40 and blue 23 expected of the
// painted pixel.
constexpr std::uint32_t kPanelBack = 0x17281B;

// A nutrient slider of the watering dialog, alone on screen, logging its events.
struct NutrientOnScreen {
  NutrientOnScreen() {
    DesignSettings design;
    design.Store("Orientation", std::int64_t{ucSlider::kHorizontal});
    design.Store("RailStyle", std::int64_t{ucSlider::kPictureRail});
    design.Store("BackColor", std::int64_t{kPanelBack});
    design.Store("Max", std::int64_t{20});
    design.Store("SliderIcon", ControlPictureOf(folders, "\\art\\knob.bmp"));
    design.Store("RailPicture", ControlPictureOf(folders, "\\art\\rail.bmp"));
    slider = std::make_unique<DrawnSlider>(nullptr, folders, design);
    // Larger than the rail picture on purpose: the slider still ends up 124 by 14.
    slider->Place(QRect(0, 0, 300, 40));
    ucSlider& c = slider->control();
    c.Click = [this] { events.push_back("Click"); };
    c.Change = [this] { events.push_back("Change"); };
    c.MouseDown = [this](std::int16_t& shift) {
      events.push_back("MouseDown " + std::to_string(shift));
    };
    c.MouseUp = [this](std::int16_t& shift) {
      events.push_back("MouseUp " + std::to_string(shift));
    };
    slider->show();
  }
  QImage Picture() { return slider->grab().toImage(); }

  QTemporaryDir data;
  Folders folders{testing::GameAssets(), data.path().toStdString()};
  std::unique_ptr<DrawnSlider> slider;
  std::vector<std::string> events;
};

TEST(DrawnSlider, TheGamesRailAndKnobMakeA124By14Control) {
  NutrientOnScreen s;
  EXPECT_EQ(s.slider->size(), QSize(124, 14));
  EXPECT_EQ(s.slider->control().Width(), 124);
  s.slider->resize(200, 50);
  EXPECT_EQ(s.slider->size(), QSize(124, 14)) << "the rail picture keeps the size";
}

TEST(DrawnSlider, TheQtPointerDragsTheKnobWithItsKeys) {
  NutrientOnScreen s;
  // The knob is 16 pixels wide, so its centre travels 108 of the 124 pixels. A press at 62 puts it
  // (62 - 8) / 108 = half way, which is 10 of 20.
  QTest::mousePress(s.slider.get(), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier,
                    QPoint(62, 7));
  EXPECT_EQ(s.slider->control().Value(), 10);
  // Far beyond the right edge, so the value stops at Max.
  QTest::mouseMove(s.slider.get(), QPoint(400, 7));
  EXPECT_EQ(s.slider->control().Value(), 20);
  QTest::mouseRelease(s.slider.get(), Qt::LeftButton, Qt::AltModifier, QPoint(400, 7));
  // The keys add up as Shift 1, Ctrl 2 and Alt 4, hence 3 on the press and 4 on the release. The
  // value changes before MouseDown is reported.
  EXPECT_EQ(s.events, (std::vector<std::string>{"Change", "MouseDown 3", "Change", "MouseUp 4"}))
      << "released outside: no Click";
}

TEST(DrawnSlider, ADisabledSliderOnlyClicks) {
  NutrientOnScreen s;
  s.slider->control().SetEnabled(false);
  // Value 10 lies at (62, 7), the same point that sets the value when the slider is enabled.
  testing::ClickValue(*s.slider, 10);
  EXPECT_EQ(s.slider->control().Value(), 0);
  EXPECT_EQ(s.events, (std::vector<std::string>{"Click"}));
}

TEST(DrawnSlider, PaintsTheBackColourTheRailAndTheKnobWhereItStands) {
  NutrientOnScreen s;
  const QImage atMin = s.Picture();
  EXPECT_EQ(atMin.pixelColor(123, 0), QColor(27, 40, 23)) << "back colour past the rail";
  s.slider->control().SetValue(20);
  const QImage atMax = s.Picture();
  // At Max the knob's left edge is at 124 - 16 = 108.
  EXPECT_EQ(atMax.copy(108, 0, 16, 14), atMin.copy(0, 0, 16, 14)) << "the knob moved to the end";
  EXPECT_NE(atMax.copy(0, 0, 16, 14), atMin.copy(0, 0, 16, 14));

  s.slider->control().SetRailStyle(0);
  // Asked for after the style change, since the groove's place belongs to the new rail style. The
  // value is still 20, which keeps the knob away from column 40.
  const PixelRect groove = s.slider->control().RailRect();
  EXPECT_EQ(s.Picture().pixel(40, groove.top), s.slider->palette().color(QPalette::Dark).rgb())
      << "a sunken groove is shaded at its top";
}

}  // namespace
}  // namespace tamsel

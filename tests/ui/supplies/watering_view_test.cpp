/*
 * Waters plants through the watering window and checks what reaches the plant data. The fixture
 * sets up two plants, one vegetating and one still germinating, and then shows the window. The
 * tests tick plants, set the sliders and press ok; the result lands in Data and in the info line
 * of Main1, while a refusal goes to Omsgbox.
 */
#include "supplies/watering_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "../widgets/slider_pointer.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "widgets/element_slider.h"

namespace tamsel {
namespace {

class WateringViewTest : public ::testing::Test {
 protected:
  WateringViewTest() {
    screen.host.Run([this] {
      Game& game = screen.t.game;
      Main1& main1 = game.windows.Get<Main1>();
      Data& data = game.windows.Get<Data>();
      const char* names[] = {"Haze", "White Widow"};
      const char* stages[] = {PlantStage::Vegetating, PlantStage::Germinating};
      // Slots 0 and 1 hold plants that can be ticked; slot 2 is left empty so that a test can try
      // to tick it.
      for (int slot = 0; slot < 2; ++slot) {
        main1.pname[slot].caption = names[slot];
        main1.status[slot].caption = stages[slot];
        main1.pselect[slot].enabled = true;
      }
      main1.pwater[0].caption = "48";
      data.waterlevel[0] = "350";
      data.nit[0] = "24";
      data.pot[0] = "24";
      // Discarding first makes Show bring up a new window, created after the plants and their
      // levels are in place.
      game.windows.Discard<Watering>();
      game.windows.Show<Watering>();
    });
  }
  Watering& watering() { return screen.t.game.windows.Get<Watering>(); }
  View* view() { return screen.host.ViewOf<Watering>(); }
  template <class Widget = QWidget>
  Widget& Find(const QString& name) {
    Widget* widget = view()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return *widget;
  }

  testing::MainWindowOnScreen screen;
};

TEST_F(WateringViewTest, ShowsEachPlantAndWatersTheTickedOne) {
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(view()->windowTitle(), "Watering and Nutrients");
  EXPECT_EQ(Find<QLabel>("plantname0").text(), "Haze");
  EXPECT_EQ(Find<QLabel>("plantname2").text(), "No Strain Loaded");
  EXPECT_EQ(Find<QProgressBar>("waterlevel0").value(), 350);
  // The 24 hours come from the nutrient values the fixture stored for slot 0; the germinating
  // plant gets a different sentence instead of a time.
  EXPECT_EQ(Find<QLineEdit>("nutesadd0").text(), "Nutrients last added to your Haze 24 hours ago.");
  EXPECT_EQ(Find<QLineEdit>("nutesadd1").text(), "Your White Widow is still germinating.");

  QTest::mouseClick(&Find<QCheckBox>("pselect2"), Qt::LeftButton);
  EXPECT_FALSE(Find<QCheckBox>("pselect2").isChecked());  // no plant there
  QTest::mouseClick(&Find<QCheckBox>("pselect0"), Qt::LeftButton);
  // The tick is made in this window but read from Main1, which shares the choice of plants with
  // it.
  EXPECT_EQ(screen.main1().pselect[0].value.get(), 1);

  auto& water = Find<ElementSlider>("wateramount");
  testing::ClickValue(water, 250);
  // The slider is set through its widget, and the checks below read the window's own values to
  // prove that the click got through.
  testing::ClickValue(Find<ElementSlider>("nitrogen"), 10);
  EXPECT_EQ(watering().wateramount.value.get(), 250);
  EXPECT_EQ(watering().nitrogen.value.get(), 10);
  testing::SaveSnapshot(*view(), "watering");

  QTest::mouseClick(&Find<QWidget>("okbutton"), Qt::LeftButton);
  // Water is added to what the plant already has: 350 + 250 = 600, in the stored data and on the
  // bar alike.
  EXPECT_EQ(screen.t.game.windows.Get<Data>().waterlevel[0].get(), "600");
  EXPECT_EQ(Find<QProgressBar>("waterlevel0").value(), 600);
  EXPECT_EQ(screen.main1().info.caption.get(), "Your Haze has been watered.");
  EXPECT_EQ(water.control().Value(), 250);  // the sliders stay for the next press
}

TEST_F(WateringViewTest, ThePressRefusesAGerminatingSeed) {
  // The tick is set directly on Main1 rather than by a click. Slot 1 is the White Widow that is
  // still germinating, which is what the press must refuse.
  screen.host.Run([this] { screen.main1().pselect[1].value = 1; });
  // An amount is chosen first, so the press does ask for water and the message is about the seed.
  testing::ClickValue(Find<ElementSlider>("wateramount"), 250);
  QTest::mouseClick(&Find<QWidget>("okbutton"), Qt::LeftButton);
  EXPECT_EQ(screen.t.game.windows.Get<Omsgbox>().otext.caption.get(),
            "You have selected a seed which has not yet been planted in a pot.");
}

// The two ways out differ in what they keep. The slider is moved to 5 first because that value
// tells a hidden window from a new one.
TEST_F(WateringViewTest, TheCrossHidesAndCancelDiscards) {
  testing::ClickValue(Find<ElementSlider>("potassium"), 5);
  QTest::mouseClick(&Find<QWidget>("crossoff"), Qt::LeftButton);
  EXPECT_FALSE(screen.t.game.windows.IsShowing<Watering>());
  screen.host.Run([this] { screen.t.game.windows.Show<Watering>(); });
  // The value is still there after the window is shown again, so the cross kept the window and its
  // settings.
  EXPECT_EQ(Find<ElementSlider>("potassium").control().Value(), 5);
  QTest::mouseClick(&Find<QWidget>("cancelbutton"), Qt::LeftButton);
  // Cancel removes the window from the game altogether, so there is nothing left to find.
  EXPECT_EQ(screen.t.game.windows.Find<Watering>(), nullptr);
}

}  // namespace
}  // namespace tamsel

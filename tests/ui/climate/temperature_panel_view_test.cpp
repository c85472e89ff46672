/*
 * Checks how the climate panel's temperature and humidity sliders respond to the mouse, to the
 * humidifier's switches and to a game step. The fixture opens the panel and keeps both sliders.
 * The tests change the game inside host events, then compare the game's value with what the slider
 * holds, since either could move without the other.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "../widgets/slider_pointer.h"
#include "climate/equipment.h"
#include "shell/blank.h"
#include "store/plant_slot.h"
#include "widgets/element_slider.h"

namespace tamsel {
namespace {

using testing::MainWindowOnScreen;

// The base class is constructed first, so the main window exists before the constructor clicks in
// it. The slider pointers are borrowed, not owned.
struct ClimatePanelOnScreen : MainWindowOnScreen {
  ClimatePanelOnScreen() {
    QTest::mouseClick(Find("tempunloaded"), Qt::LeftButton, {}, QPoint(5, 5));
    temp = Find<ElementSlider>("temp");
    humidity = Find<ElementSlider>("humidity");
  }
  void Step() {
    // The draws are queued before the click because the click runs the step, which then works from
    // known values.
    for (int draw = 0; draw < 50; ++draw) t.desktop.random.Push(0.5);  // the plant rules draw
    QTest::mouseClick(&view->StepButton(), Qt::LeftButton);
  }

  ElementSlider* temp = nullptr;
  ElementSlider* humidity = nullptr;
};

TEST(TemperaturePanelView, ThePlayerCannotMoveTheTemperatureNorALockedHumidity) {
  ClimatePanelOnScreen screen;
  ASSERT_NE(screen.temp, nullptr);
  ASSERT_NE(screen.humidity, nullptr);
  EXPECT_TRUE(screen.temp->isVisible());
  EXPECT_TRUE(screen.humidity->isVisible());
  EXPECT_EQ(screen.temp->control().Max(), 20);
  EXPECT_EQ(screen.humidity->control().Max(), 100);
  EXPECT_FALSE(screen.temp->control().Enabled());
  EXPECT_FALSE(screen.humidity->control().Enabled()) << "no humidifier yet";

  // The drags are sent straight to the disabled sliders, so both the game's values and the handles
  // must stay at 0.
  testing::DragMinToMax(*screen.temp);
  testing::DragMinToMax(*screen.humidity);
  EXPECT_EQ(screen.main1().temp.value.get(), 0);
  EXPECT_EQ(screen.main1().humidity.value.get(), 0);
  EXPECT_EQ(screen.temp->control().Value(), 0);
  EXPECT_EQ(screen.humidity->control().Value(), 0);
}

TEST(TemperaturePanelView, TheHumidityMovesWhileAHumidifierIsOwnedAndOn) {
  ClimatePanelOnScreen screen;
  screen.host.Run([&] { GiveHumidifier(screen.t.game); });
  EXPECT_TRUE(screen.humidity->control().Enabled());
  testing::DragMinToMax(*screen.humidity);
  EXPECT_EQ(screen.main1().humidity.value.get(), 100);

  screen.host.Run([&] { screen.t.game.windows.Get<Blank>().humidoff_Click(); });
  EXPECT_FALSE(screen.humidity->control().Enabled());
  EXPECT_EQ(screen.humidity->control().Value(), 100) << "switching off keeps the setting";
  // The click aims at 0, far from the kept 100, so a switched-off slider that still took input
  // would show up here.
  testing::ClickValue(*screen.humidity, 0);
  EXPECT_EQ(screen.main1().humidity.value.get(), 100);

  screen.host.Run([&] { screen.t.game.windows.Get<Blank>().humidon_Click(); });
  EXPECT_TRUE(screen.humidity->control().Enabled());
  // 90 differs from the kept 100, which proves that input works again and not just that the old
  // setting survived.
  testing::ClickValue(*screen.humidity, 90);
  EXPECT_EQ(screen.main1().humidity.value.get(), 90);
}

TEST(TemperaturePanelView, AStepMovesTheOpenPanelsTemperatureAtOnce) {
  ClimatePanelOnScreen screen;
  screen.host.Run([&] {
    Main1& main1 = screen.main1();
    main1.pname[0].caption = "Haze";
    main1.status[0].caption = PlantStage::Germinating;
    main1.psource[0].text = "600w HPS";
    main1.item[0] = "8";  // "18/06"
    main1.item2[0] = "5";
    GiveHumidifier(screen.t.game);
    main1.humidity.value = 60;
  });
  // Nothing in this test writes the temperature directly or reopens the panel: the step has to
  // produce the 10, and the open slider has to pick it up.
  screen.Step();
  EXPECT_EQ(screen.main1().temp.value.get(), 10);
  EXPECT_EQ(screen.temp->control().Value(), 10);
  EXPECT_TRUE(screen.Find("temploaded")->isVisible()) << "the panel stays open across steps";
  testing::SaveSnapshot(*screen.view, "main1-temperature-panel");
}

}  // namespace
}  // namespace tamsel

/*
 * Drives the lamp-distance sliders with mouse events and checks the game's own fields as well as
 * the widgets. The plants and lamps are set up in one host event, then each slider is released in
 * turn. The game holds the corrected distance at once, but the sliders show it only after the
 * clock advances, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <algorithm>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "widgets/element_slider.h"

namespace tamsel {
namespace {

using testing::MainWindowOnScreen;

constexpr const char* kBurn =
    "Your 400w HPS light was too close to the plant causing burn marks on the leaves. The light "
    "has been moved.";

// The lamp-distance sliders from left to right: slots 0, 1 and 2.
QList<ElementSlider*> DistanceSliders(MainWindowOnScreen& screen) {
  // The sliders share one object name, so their x position is what tells the slots apart; the test
  // indexes this list by slot.
  QList<ElementSlider*> sliders = screen.view->findChildren<ElementSlider*>("plight");
  std::sort(sliders.begin(), sliders.end(),
            [](ElementSlider* a, ElementSlider* b) { return a->x() < b->x(); });
  return sliders;
}

// A press and release at the bottom of a slider, where distance 0 sits.
void PressAndRelease(ElementSlider& slider) {
  // Three pixels above the lower edge keeps the point inside the widget; a y equal to the height
  // would fall outside it.
  const QPoint bottom(slider.width() / 2, slider.height() - 3);
  QTest::mousePress(&slider, Qt::LeftButton, {}, bottom);
  QTest::mouseRelease(&slider, Qt::LeftButton, {}, bottom);
}

TEST(LampDistanceView, ReleasingASliderMovesATooCloseLampUpAndTheSliderFollows) {
  MainWindowOnScreen screen;
  Data& data = screen.t.game.windows.Get<Data>();
  screen.host.Run([&] {
    Main1& main1 = screen.main1();
    for (int slot : {1, 2}) {
      main1.pname[slot].caption = "Haze";
      main1.status[slot].caption = "Vegetating";
      main1.pheight[slot].caption = slot == 1 ? "35" : "45";
      main1.psource[slot].text = slot == 1 ? "400w HPS" : "600w MH";
      main1.coverme[slot] = main1.psource[slot].text;
      data.phealth[slot] = "60";
    }
    main1.plight[1].enabled = true;  // slot 2 has not had its lamp chosen since a load
    main1.lightdistanceimage_Click();
  });
  const QList<ElementSlider*> sliders = DistanceSliders(screen);
  ASSERT_EQ(sliders.size(), 3);

  // Slot 2 goes first, while its lamp is not enabled: no health is lost and no box shows, so the
  // box seen later comes from slot 1's release.
  PressAndRelease(*sliders[2]);
  EXPECT_EQ(data.phealth[2].get(), "60");
  EXPECT_FALSE(screen.t.game.windows.IsShowing<Omsgbox>());

  PressAndRelease(*sliders[1]);
  EXPECT_EQ(screen.main1().pchanged.get(), "1");
  EXPECT_EQ(screen.main1().ld[1].get(), "3");
  EXPECT_EQ(data.phealth[1].get(), "59");
  EXPECT_EQ(data.phealth[2].get(), "60");  // raised silently: one burn a run
  ASSERT_NE(screen.host.ViewOf<Omsgbox>(), nullptr);
  EXPECT_TRUE(screen.host.ViewOf<Omsgbox>()->isVisible());
  EXPECT_EQ(screen.main1().info.caption.get(), kBurn);
  EXPECT_EQ(sliders[1]->control().Value(), 0);  // until the timer shows the result

  // Both sliders catch up here, slot 2 too, although its own release raised no message.
  screen.host.Run([&] { screen.t.desktop.clock.Advance(100); });
  EXPECT_EQ(sliders[1]->control().Value(), 3);
  EXPECT_EQ(sliders[2]->control().Value(), 4);
  testing::SaveSnapshot(*screen.view, "main1-lamp-moved-up");
  testing::SaveSnapshot(*screen.host.ViewOf<Omsgbox>(), "omsgbox-lamp-burn");
}

}  // namespace
}  // namespace tamsel

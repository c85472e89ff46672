/*
 * Checks the lamp and light cycle choosers on the plant pages, both when the player picks from
 * them and when the model changes underneath. A pick has to reach the model, and picking a lamp is
 * what opens the cycle chooser. A refresh from the model must not count as a pick.
 */
#include <gtest/gtest.h>

#include "../widgets/combo_pointer.h"
#include "main_window_on_screen.h"
#include "mainwindow/main1.h"
#include "supplies/lightstock.h"

namespace tamsel {
namespace {

TEST(LightChoosersView, ThePlayerPicksALampAndACycleOnAPlantPage) {
  testing::MainWindowOnScreen w;
  w.host.Run([&] {
    w.main1().pname[0].caption = "Haze";
    w.main1().status[0].caption = "Vegetating";
    w.main1().pselect[0].enabled = true;
    AddOwnedLamp(w.t.game, "400w HPS");
    AddOwnedLamp(w.t.game, "600w MH");
  });
  DrawnCombo& source = testing::ComboNamed(*w.view, "psource0");
  DrawnCombo& cycle = testing::ComboNamed(*w.view, "pcycle0");
  EXPECT_EQ(source.control().ListCount(), 2);
  EXPECT_TRUE(source.isEnabled());
  EXPECT_FALSE(cycle.isEnabled());
  EXPECT_FALSE(testing::ComboNamed(*w.view, "psource1").isEnabled());  // no plant there

  // Items count from 1, so this is the lamp added first.
  testing::PickItem(source, 1);
  EXPECT_EQ(w.main1().psource[0].text, "400w HPS");
  EXPECT_EQ(w.main1().coverme[0].get(), "400w HPS");
  EXPECT_EQ(w.main1().item2[0].get(), "4");
  EXPECT_TRUE(cycle.isEnabled());
  EXPECT_EQ(cycle.control().ListCount(), 25);

  testing::PickItem(cycle, 25);
  EXPECT_EQ(w.main1().pcycle[0].text, "OFF");
  // The stored number is one more than the picked row, 26 for row 25, so the two can't be compared
  // directly.
  EXPECT_EQ(w.main1().item[0].get(), "26");
  EXPECT_EQ(testing::Shown(cycle), "OFF");
  testing::SaveSnapshot(*w.view, "main1-light-choosers");

  // A refresh while the list is open leaves it open and raises no pick.
  ASSERT_NE(testing::OpenList(cycle), nullptr);
  // An empty run changes nothing in the game but still refreshes the views.
  w.host.Run([] {});
  ASSERT_NE(cycle.ListWindow(), nullptr);
  EXPECT_EQ(w.main1().item[0].get(), "26");
  testing::SaveSnapshotWithList(*w.view, cycle, "main1-light-cycle-open");
}

TEST(LightChoosersView, AChooserShowsATextThatIsNoneOfItsRows) {
  testing::MainWindowOnScreen w;
  w.host.Run([&] {
    w.main1().pcycle[1].list = {"12/12", "OFF"};
    w.main1().pcycle[1].text = "13/11";
  });
  DrawnCombo& cycle = testing::ComboNamed(*w.view, "pcycle1");
  // -1 stands for no row at all. The text is shown even so, because the chooser takes it from the
  // model and not from its list.
  EXPECT_EQ(cycle.control().SelectedIndex(), -1);
  EXPECT_EQ(testing::Shown(cycle), "13/11");

  w.host.Run([&] { w.main1().pcycle[1].text = "OFF"; });
  EXPECT_EQ(testing::Shown(cycle), "OFF");
  EXPECT_EQ(cycle.control().SelectedIndex(), 2);
}

}  // namespace
}  // namespace tamsel

#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>

#include "../support/snapshot.h"
#include "main_window_on_screen.h"
#include "mainwindow/main1.h"
#include "supplies/lightstock.h"

namespace tamsel {
namespace {

TEST(LightChoosersView, ThePlayerPicksALampAndACycleOnAPlantPage) {
  testing::MainWindowOnScreen w;
  w.host.Dispatch([&] {
    w.main1().pname[0].caption = "Haze";
    w.main1().status[0].caption = "Vegetating";
    w.main1().pselect[0].enabled = true;
    AddOwnedLamp(w.t.game, "400w HPS");
    AddOwnedLamp(w.t.game, "600w MH");
  });
  auto* source = w.Find<QComboBox>("psource0");
  auto* cycle = w.Find<QComboBox>("pcycle0");
  ASSERT_NE(source, nullptr);
  ASSERT_NE(cycle, nullptr);
  EXPECT_EQ(source->count(), 2);
  EXPECT_TRUE(source->isEnabled());
  EXPECT_FALSE(cycle->isEnabled());
  EXPECT_FALSE(w.Find<QComboBox>("psource1")->isEnabled());  // no plant there

  QTest::keyClick(source, Qt::Key_Down);
  EXPECT_EQ(w.main1().psource[0].text, "400w HPS");
  EXPECT_EQ(w.main1().coverme[0].get(), "400w HPS");
  EXPECT_EQ(w.main1().item2[0].get(), "4");
  EXPECT_TRUE(cycle->isEnabled());
  EXPECT_EQ(cycle->count(), 25);

  QTest::keyClick(cycle, Qt::Key_End);
  EXPECT_EQ(w.main1().pcycle[0].text, "OFF");
  EXPECT_EQ(w.main1().item[0].get(), "26");
  EXPECT_EQ(cycle->currentText(), "OFF");
  testing::SaveSnapshot(*w.view, "main1-light-choosers");
}

TEST(LightChoosersView, AChooserShowsATextThatIsNoneOfItsRows) {
  testing::MainWindowOnScreen w;
  w.host.Dispatch([&] {
    w.main1().pcycle[1].list = {"12/12", "OFF"};
    w.main1().pcycle[1].text = "13/11";
  });
  auto* cycle = w.Find<QComboBox>("pcycle1");
  ASSERT_NE(cycle, nullptr);
  EXPECT_EQ(cycle->currentIndex(), -1);
  EXPECT_EQ(cycle->placeholderText(), "13/11");

  w.host.Dispatch([&] { w.main1().pcycle[1].text = "OFF"; });
  EXPECT_EQ(cycle->currentText(), "OFF");
}

}  // namespace
}  // namespace tamsel

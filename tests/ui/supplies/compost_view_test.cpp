/*
 * Drives the compost and pots dialog with the mouse and checks both the widgets and the game state
 * behind them. The fixture opens the dialog empty, and a test that needs supplies calls Stock()
 * before it clicks. Clicks go from the widgets into Compost and on to Main1, while changes made
 * directly to the game are wrapped in the host's Run so that the widgets follow.
 */
#include "supplies/compost_view.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "mainwindow/main1.h"
#include "store/plant_slot.h"
#include "supplies/lightstock.h"
#include "supplies/shopcompost.h"

namespace tamsel {
namespace {

class CompostViewTest : public ::testing::Test {
 protected:
  CompostViewTest() {
    screen.host.Run([this] { screen.t.game.windows.Show<Compost>(); });
  }
  Compost& compost() { return screen.t.game.windows.Get<Compost>(); }
  View* view() { return screen.host.ViewOf<Compost>(); }
  template <class Widget = QWidget>
  Widget& Find(const QString& name) {
    Widget* widget = view()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return *widget;
  }
  // Fills the store as purchases would, then lets the view catch up.
  void Stock() {
    // Places 0 to 2 each get a bag with 20 left, and pots exist only in sizes 0 (five) and 2
    // (one). The addverm box is disabled in a fresh dialog, so it has to be enabled here before a
    // click can tick it.
    screen.host.Run([this] {
      const char* names[] = {"Multipurpose compost", "Organic Compost", "Container Compost"};
      for (int place = 0; place < 3; ++place) {
        compost().stype[place] = names[place];
        compost().typen[place] = "50";
        compost().sph[place] = "5.6";
        compost().soilleft[place] = "20";
      }
      compost().numpots[0] = "5";
      compost().numpots[2] = "1";
      compost().addverm.enabled = true;
    });
  }

  testing::MainWindowOnScreen screen;
};

// Bags and pots differ when there are none: an empty bag place cannot be chosen, while every pot
// size stays enabled and shows a count of 0.
TEST_F(CompostViewTest, AFreshDialogShowsNothingToChoose) {
  ASSERT_NE(view(), nullptr);
  EXPECT_TRUE(view()->isVisible());
  EXPECT_EQ(view()->windowTitle(), "Compost and Pots");
  for (int place = 0; place < kCompostBagPlaces; ++place) {
    EXPECT_FALSE(Find<QRadioButton>(QString("typeselect%1").arg(place)).isEnabled());
    EXPECT_EQ(Find<QLineEdit>(QString("stype%1").arg(place)).text(), "");
  }
  for (int size = 0; size < kPotSizeCount; ++size) {
    EXPECT_TRUE(Find<QRadioButton>(QString("potsizes%1").arg(size)).isEnabled());
    EXPECT_EQ(Find<QLineEdit>(QString("numpots%1").arg(size)).text(), "0");
  }
  EXPECT_EQ(Find<QRadioButton>("potsizes2").text(), "1 gallon container");
  EXPECT_FALSE(Find<QCheckBox>("addverm").isEnabled());
  EXPECT_FALSE(Find<QCheckBox>("addperl").isEnabled());
  testing::SaveSnapshot(*view(), "compost-fresh");
}

TEST_F(CompostViewTest, ChoosingSuppliesAndOkPlantsTheTickedSeedling) {
  // Slot 0 starts as a ticked, germinated Haze, so the change to Vegetating and the pot caption
  // checked at the end can only come from pressing ok.
  screen.host.Run([this] {
    Main1& main1 = screen.main1();
    main1.pname[0].caption = "Haze";
    main1.status[0].caption = PlantStage::Germinated;
    main1.pselect[0].enabled = true;
    main1.pselect[0].value = 1;
    screen.t.game.windows.Get<Lightstock>().light[0] = "400w HPS";
  });
  Stock();
  // Two bags are clicked in turn to show that the choice is exclusive: the second click must
  // uncheck the first, and bag 2 is the one that pays for the planting.
  QTest::mouseClick(&Find<QRadioButton>("typeselect1"), Qt::LeftButton);
  QTest::mouseClick(&Find<QRadioButton>("typeselect2"), Qt::LeftButton);
  QTest::mouseClick(&Find<QRadioButton>("potsizes2"), Qt::LeftButton);
  QTest::mouseClick(&Find<QCheckBox>("addverm"), Qt::LeftButton);
  EXPECT_FALSE(Find<QRadioButton>("typeselect1").isChecked());
  EXPECT_TRUE(Find<QRadioButton>("typeselect2").isChecked());
  EXPECT_EQ(compost().thepotsize.get(), "1GAL");
  EXPECT_EQ(compost().addverm.value.get(), 1);
  EXPECT_EQ(Find<QLineEdit>("stype1").text(), "Organic Compost");

  // Press and release are sent separately because the pressed picture is visible only while the
  // button is held; a whole click would be over before it could be checked.
  QTest::mousePress(&Find("okbutton"), Qt::LeftButton);
  EXPECT_TRUE(compost().okimage.visible);
  testing::SaveSnapshot(*view(), "compost-ok-pressed");
  QTest::mouseRelease(&Find("okbutton"), Qt::LeftButton);

  // Letting go plants the seedling and hides the dialog without discarding it, so its stock can
  // still be read below.
  EXPECT_FALSE(compost().okimage.visible);
  EXPECT_FALSE(view()->isVisible());
  EXPECT_EQ(screen.main1().ppot[0].caption.get(), "1GAL");
  EXPECT_EQ(screen.main1().status[0].caption.get(), PlantStage::Vegetating);
  // One planting in a 1GAL pot takes 3 from the chosen bag, 20 - 3 = 17, and uses up the only pot
  // of that size, 1 - 1 = 0.
  EXPECT_EQ(compost().soilleft[2].get(), "17");
  EXPECT_EQ(compost().numpots[2].get(), "0");
}

TEST_F(CompostViewTest, DiscardCountsOnlyWhenLetGoOverTheSpot) {
  Stock();
  QWidget& discard = Find("dis1");
  QTest::mousePress(&discard, Qt::LeftButton);
  EXPECT_TRUE(compost().disimage[1].visible);
  testing::SaveSnapshot(*view(), "compost-stocked-discard-pressed");
  // The point is relative to the discard spot, so x = -30 lies to the left of it. Letting go there
  // drops the pressed picture but must keep the bag.
  QTest::mouseRelease(&discard, Qt::LeftButton, {}, QPoint(-30, 5));
  EXPECT_FALSE(compost().disimage[1].visible);
  EXPECT_EQ(compost().stype[1].get(), "Organic Compost");

  QTest::mouseClick(&discard, Qt::LeftButton);
  // A press and release on the spot empties place 1 alone: its choice stays enabled, and the bag
  // in place 0 is neither moved nor cleared.
  EXPECT_EQ(Find<QLineEdit>("stype1").text(), "");
  EXPECT_TRUE(Find<QRadioButton>("typeselect1").isEnabled());
  EXPECT_EQ(Find<QLineEdit>("stype0").text(), "Multipurpose compost");
}

TEST_F(CompostViewTest, BuyBringsUpTheShopAndTheCrossHides) {
  QTest::mouseClick(&Find("buycompost"), Qt::LeftButton);
  EXPECT_TRUE(screen.t.game.windows.IsShowing<Shopcompost>());
  EXPECT_TRUE(view()->isVisible());
  QTest::mouseClick(&Find("crossoff"), Qt::LeftButton);
  // The cross must hide the view and also change what the window itself reports, or the two would
  // disagree.
  EXPECT_FALSE(view()->isVisible());
  EXPECT_FALSE(compost().Visible());
}

}  // namespace
}  // namespace tamsel

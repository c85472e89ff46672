/*
 * Shows the seed stock window with three filled rows and works it with the mouse.
 * SeedStockOnScreen fills the rows and shows the window in a single Run, then keeps the view for
 * the tests to search. A click changes Seedstock, and sowing also reaches Main1; the tests read
 * the outcome from the widgets or from those windows.
 */
#include "supplies/seedstock_view.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "store/data.h"
#include "supplies/shopseeds.h"

namespace tamsel {
namespace {

struct SeedStockOnScreen {
  SeedStockOnScreen() {
    // The folders are replaced before the views are registered and before this fixture asks for
    // its first window.
    t.game.folders = Folders(testing::GameAssets(), "/nonexistent/data");
    RegisterViews(host);
    host.Run([&] {
      Seedstock& seeds = stock();
      const char* strains[] = {"Haze", "Northern Lights", "STR7"};
      const char* counts[] = {"10", "4", "3"};
      for (int row = 0; row < 3; ++row) {
        seeds.strain[row] = strains[row];
        seeds.quantity[row] = counts[row];
        seeds.check[row].enabled = true;
      }
      seeds.Show();
    });
    view = host.ViewOf<Seedstock>();
  }
  template <class Widget = QWidget>
  Widget* Find(const QString& name) {
    return view->findChild<Widget*>(name);
  }
  Seedstock& stock() { return t.game.windows.Get<Seedstock>(); }

  // The host refers to the game inside t, so t must be declared first: it is then built before the
  // host and destroyed after it.
  testing::TestGame t;
  ViewHost host{t.game};
  View* view = nullptr;
};

TEST(SeedstockView, ShowsTheRowsAndChoosesOnlySelectableOnes) {
  SeedStockOnScreen screen;
  ASSERT_NE(screen.view, nullptr);
  EXPECT_TRUE(screen.view->isVisible());
  EXPECT_TRUE(screen.view->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(screen.Find<QLineEdit>("strain1")->text(), "Northern Lights");
  // Only rows 0 to 2 were filled. Row 9 therefore shows a count of 0, and row 3, the first
  // unfilled one, cannot be chosen.
  EXPECT_EQ(screen.Find<QLineEdit>("quantity9")->text(), "0");
  EXPECT_FALSE(screen.Find<QRadioButton>("check3")->isEnabled());

  QTest::mouseClick(screen.Find("check1"), Qt::LeftButton);
  QTest::mouseClick(screen.Find("check2"), Qt::LeftButton);
  EXPECT_EQ(screen.stock().ChosenRow(), 2);
  EXPECT_FALSE(screen.Find<QRadioButton>("check1")->isChecked());
  EXPECT_TRUE(screen.Find<QRadioButton>("check2")->isChecked());
  testing::SaveSnapshot(*screen.view, "seedstock");
}

TEST(SeedstockView, GerminateSowsTheChosenSeedAndTheRowShowsOneLess) {
  SeedStockOnScreen screen;
  QTest::mouseClick(screen.Find("check0"), Qt::LeftButton);
  // The numbers are queued before the click so that the sowing it triggers draws from known
  // values.
  screen.t.desktop.random.Push({0.7, 0.1, 0.2, 0.45});
  QTest::mouseClick(screen.Find("germclick"), Qt::LeftButton);
  EXPECT_EQ(screen.t.game.windows.Get<Main1>().pname[0].caption.get(), "Haze");
  // Row 0 began with 10 seeds, and sowing one leaves 9 in the widget as well, with no further Run
  // in the test.
  EXPECT_EQ(screen.Find<QLineEdit>("quantity0")->text(), "9");
}

TEST(SeedstockView, BuyBringsUpTheSeedShopAndCloseHides) {
  SeedStockOnScreen screen;
  QTest::mouseClick(screen.Find("buyclick"), Qt::LeftButton);
  ASSERT_NE(screen.host.ViewOf<Shopseeds>(), nullptr);
  EXPECT_TRUE(screen.host.ViewOf<Shopseeds>()->isVisible());
  QTest::mouseClick(screen.Find("close"), Qt::LeftButton);
  EXPECT_FALSE(screen.view->isVisible());
}

}  // namespace
}  // namespace tamsel

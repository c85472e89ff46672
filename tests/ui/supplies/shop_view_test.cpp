/*
 * Tests the shop window through the seed shop: its catalogue, the buy button and the way to
 * another shop. SeedShopOnScreen sets the cash on Main1 and shows Shopseeds in one Run, without
 * showing the main window itself. Picking a row changes the shop's choice and the price on view,
 * and buying spends the cash, fills the seed stock and leaves a message in Omsgbox.
 */
#include "supplies/shop_view.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "../widgets/combo_pointer.h"
#include "mainwindow/omsgbox.h"
#include "supplies/seedstock.h"
#include "supplies/shoplights.h"
#include "supplies/shopseeds.h"

namespace tamsel {
namespace {

struct SeedShopOnScreen {
  SeedShopOnScreen() {
    t.game.folders = Folders(testing::GameAssets(), "/nonexistent/data");
    RegisterViews(host);
    host.Run([&] {
      t.game.windows.Get<Main1>().cash.caption = "25.00";
      t.game.windows.Show<Shopseeds>();
    });
    view = host.ViewOf<Shopseeds>();
  }
  template <class Widget = QWidget>
  Widget* Find(const char* name) {
    return view->findChild<Widget*>(name);
  }
  Shopseeds& shop() { return t.game.windows.Get<Shopseeds>(); }

  // Declaration order matters: the host is built on t.game, so t has to come first and outlive it.
  testing::TestGame t;
  ViewHost host{t.game};
  View* view = nullptr;
};

TEST(ShopView, ShowsTheCatalogueOnItsBackgroundAndChoosesAPickedRow) {
  SeedShopOnScreen screen;
  ASSERT_NE(screen.view, nullptr);
  EXPECT_TRUE(screen.view->isVisible());
  EXPECT_EQ(screen.view->size(), QSize(377, 195));
  DrawnCombo& list = testing::ComboNamed(*screen.view, "list");
  EXPECT_EQ(list.control().ListCount(), 17);
  EXPECT_EQ(testing::Shown(list), "Afghan");
  EXPECT_EQ(screen.Find<QLineEdit>("object")->text(), "9.99");
  EXPECT_TRUE(screen.Find<QPlainTextEdit>("info")->toPlainText().contains("cured"));
  // The background's button column shows at the right.
  EXPECT_NE(screen.view->grab().toImage().pixelColor(300, 30),
            screen.view->grab().toImage().pixelColor(200, 10));
  testing::SaveSnapshot(*screen.view, "shopseeds");

  // The list opens in a window of its own, so it needs a separate snapshot that includes it.
  // Picking a row must close that window again, as the last check confirms.
  ASSERT_NE(testing::OpenList(list), nullptr);
  testing::SaveSnapshotWithList(*screen.view, list, "shopseeds-list-open");
  testing::PickItem(list, 13);
  // The pick has to reach three places: the shop's own record of the choice, the price field and
  // the text of the closed list.
  EXPECT_EQ(screen.shop().coverup.get(), "Venus");
  EXPECT_EQ(screen.Find<QLineEdit>("object")->text(), "19.99");
  EXPECT_EQ(testing::Shown(list), "Venus");
  EXPECT_EQ(list.ListWindow(), nullptr);
}

TEST(ShopView, BuyShowsItsPressedPictureWhileHeldAndThenBuys) {
  SeedShopOnScreen screen;
  QWidget* buy = screen.Find("buy");
  ASSERT_NE(buy, nullptr);
  // The button is held first and let go later, because the pressed picture shows only in between
  // and the purchase is checked after the release.
  QTest::mousePress(buy, Qt::LeftButton);
  EXPECT_TRUE(screen.shop().buyimage.visible);
  testing::SaveSnapshot(*screen.view, "shopseeds-buy-pressed");
  QTest::mouseRelease(buy, Qt::LeftButton);
  EXPECT_FALSE(screen.shop().buyimage.visible);
  EXPECT_EQ(screen.t.game.windows.Get<Omsgbox>().otext.caption.get(),
            "You have purchased 10 Afghan seeds.");
  EXPECT_EQ(screen.t.game.windows.Get<Seedstock>().quantity[0].get(), "10");
  // The price buys a pack of 10 seeds, not a single one: 25.00 - 9.99 = 15.01.
  EXPECT_EQ(screen.t.game.windows.Get<Main1>().cash.caption.get(), "15.01");
}

TEST(ShopView, AShopButtonSwitchesShopsAndTheCrossHides) {
  SeedShopOnScreen screen;
  QTest::mouseClick(screen.Find("crossoff"), Qt::LeftButton);
  EXPECT_FALSE(screen.view->isVisible());
  // The cross only hid the shop, so showing it again brings back the same view and the stored
  // pointer still serves.
  screen.host.Run([&] { screen.t.game.windows.Show<Shopseeds>(); });
  ASSERT_TRUE(screen.view->isVisible());

  QTest::mouseClick(screen.Find("lights"), Qt::LeftButton);
  // Switching shops discards the seed shop instead of hiding it, so screen.view must not be used
  // from here on.
  EXPECT_EQ(screen.host.ViewOf<Shopseeds>(), nullptr);
  ASSERT_NE(screen.host.ViewOf<Shoplights>(), nullptr);
  EXPECT_TRUE(screen.host.ViewOf<Shoplights>()->isVisible());
}

}  // namespace
}  // namespace tamsel

/*
 * Follows purchases from the compost shop back into the potting dialog that opened it. Both
 * windows stay on the same game: the dialog's button brings up the shop, each purchase takes cash
 * from Main1, and the dialog's own widgets then show the goods.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "../widgets/combo_pointer.h"
#include "mainwindow/omsgbox.h"
#include "supplies/compost.h"
#include "supplies/shopcompost.h"

namespace tamsel {
namespace {

// The potting dialog's buy button brings up the shop; what is bought shows in the dialog.
TEST(ShopcompostView, PurchasesFillThePottingDialog) {
  testing::MainWindowOnScreen screen;
  screen.host.Run([&] {
    screen.main1().cash.caption = "20.00";
    screen.t.game.windows.Show<Compost>();
  });
  // This pointer is kept through the whole shopping trip, so the dialog has to survive while the
  // shop is open.
  View* dialog = screen.host.ViewOf<Compost>();
  ASSERT_NE(dialog, nullptr);
  QTest::mouseClick(dialog->findChild<QWidget*>("buycompost"), Qt::LeftButton);

  View* shop = screen.host.ViewOf<Shopcompost>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->isVisible());
  EXPECT_EQ(shop->windowTitle(), "Compost Shopping");
  DrawnCombo& list = testing::ComboNamed(*shop, "list");
  EXPECT_EQ(list.control().ListCount(), 13);
  EXPECT_EQ(testing::Shown(list), "Multipurpose compost");
  EXPECT_EQ(shop->findChild<QLineEdit*>("object")->text(), "2.99");
  testing::SaveSnapshot(*shop, "shopcompost");

  QWidget* buy = shop->findChild<QWidget*>("buy");
  // The first purchase takes the row already selected when the shop opens, with no pick before it.
  QTest::mouseClick(buy, Qt::LeftButton);
  testing::PickItem(list, 10);  // "3 gallon container"
  EXPECT_EQ(shop->findChild<QLineEdit*>("object")->text(), "3.99");
  QTest::mouseClick(buy, Qt::LeftButton);

  // Both purchases are paid for: 20.00 - 2.99 - 3.99 = 13.02.
  EXPECT_EQ(screen.main1().cash.caption.get(), "13.02");
  EXPECT_EQ(dialog->findChild<QLineEdit*>("stype0")->text(), "Multipurpose compost");
  EXPECT_TRUE(dialog->findChild<QRadioButton*>("typeselect0")->isEnabled());
  // The container counts as one pot of size 3, and that size is also the one checked in the
  // dialog.
  EXPECT_EQ(dialog->findChild<QLineEdit*>("numpots3")->text(), "1");
  EXPECT_TRUE(dialog->findChild<QRadioButton*>("potsizes3")->isChecked());
  EXPECT_EQ(screen.t.game.windows.Get<Omsgbox>().otext.caption.get(),
            "You have purchased 3 gallon container. Visit the Compost and Pots section to view or "
            "use your purchases.");
  testing::SaveSnapshot(*dialog, "compost-after-shopping");
}

}  // namespace
}  // namespace tamsel

/*
 * Follows a loan through its window: the first notice, a payment, and the end of the game on a
 * missed one. The fixture puts up a notice for 400.00 and keeps its view, which the tests use
 * across closing and showing again. Game steps run inside screen.host.Run, while closing and
 * paying are done by mouse.
 */
#include "economy/payback_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "mainwindow/newgame.h"
#include "mainwindow/step_rules.h"

namespace tamsel {
namespace {

class PaybackViewTest : public ::testing::Test {
 protected:
  PaybackViewTest() {
    screen.host.Run([this] {
      screen.t.game.windows.Hide<Newgame>();  // the main window's load asked for a game
      payback().loan = "400.00";
      payback().otext.caption =
          "You have borrowed 400.00, keep up your payments or your growing days are over.";
      payback().Show();
    });
    // Taken once Run has returned and the notice has been shown. Find searches this view, so it
    // can serve only while the view exists.
    view = screen.host.ViewOf<Payback>();
  }
  Payback& payback() { return screen.t.game.windows.Get<Payback>(); }
  template <class Widget = QLabel>
  Widget& Find(const char* name) {
    // A name alone is not enough: a widget of another type than the one asked for gives null.
    // Asking for QWidget matches whatever type bears the name.
    Widget* widget = view->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  testing::MainWindowOnScreen screen;
  View* view = nullptr;
};

TEST_F(PaybackViewTest, TheNoticeShowsTheLoanAndTheHelpLine) {
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(Find("loan").text(), "400.00");
  EXPECT_TRUE(Find("Label1").isVisible());
  EXPECT_FALSE(Find("payment").isVisible());
  EXPECT_FALSE(Find<QLineEdit>("payamount").isVisible());
  EXPECT_FALSE(Find<QWidget>("payimage").isVisible());
  // focusWidget names the child that has the focus within this window, even when the window itself
  // is not the active one.
  EXPECT_EQ(view->focusWidget(), &Find<QLineEdit>("cursor"));
  testing::SaveSnapshot(*view, "payback-notice");
}

TEST_F(PaybackViewTest, AfterTheFirstCloseThePlayerPaysFromTheBox) {
  screen.host.Run([this] {
    screen.main1().cash.caption = "1,000.00";
    screen.t.game.windows.Get<Data>().time = "1608";
    AdvanceLoanSchedule(screen.t.game);
  });
  // The schedule has moved on while the notice was still up. Only after this close and the next
  // Show are the payment controls expected in place of the help line.
  QTest::mouseClick(&Find<QWidget>("close"), Qt::LeftButton);
  EXPECT_FALSE(view->isVisible());
  screen.host.Run([this] { payback().Show(); });
  EXPECT_EQ(Find("payment").text(), "60");
  EXPECT_FALSE(Find("Label1").isVisible());
  QLineEdit& box = Find<QLineEdit>("payamount");
  ASSERT_TRUE(box.isVisible());
  box.selectAll();  // over the design "0"
  // The box refuses the letter and keeps the digits on either side of it, so 60 is what gets paid:
  // the loan goes from 400.00 to 340.00 and the cash from 1,000.00 to 940.00.
  QTest::keyClicks(&box, "6x0");
  EXPECT_EQ(box.text(), "60");
  testing::SaveSnapshot(*view, "payback-payment");

  QTest::mouseClick(&Find<QWidget>("payimage"), Qt::LeftButton);
  EXPECT_EQ(Find("payment").text(), "0.00");
  EXPECT_EQ(Find("loan").text(), "340.00");
  EXPECT_EQ(Find("otext").text(), "Thanks for the payment, I'll be seeing you again soon...");
  EXPECT_EQ(screen.main1().cash.caption.get(), "940.00");
}

TEST_F(PaybackViewTest, AfterTheGameOverTheCloseLeadsToANewGame) {
  screen.host.Run([this] { EndGameOnMissedPayment(screen.t.game); });
  EXPECT_EQ(screen.host.ViewOf<Main1>(), nullptr);
  EXPECT_EQ(Find("otext").text(), kLoanGameOver);
  EXPECT_FALSE(Find<QWidget>("payimage").isVisible());
  testing::SaveSnapshot(*view, "payback-game-over");
  // Checked before the click, so that the new game window seen afterwards is known to come from
  // the close. That click also ends the payback view, after which view and Find must not be used.
  EXPECT_FALSE(screen.host.ViewOf<Newgame>()->isVisible());
  QTest::mouseClick(&Find<QWidget>("close"), Qt::LeftButton);
  EXPECT_EQ(screen.host.ViewOf<Payback>(), nullptr);
  View* newgame = screen.host.ViewOf<Newgame>();
  ASSERT_NE(newgame, nullptr);
  EXPECT_TRUE(newgame->isVisible());
}

}  // namespace
}  // namespace tamsel

/*
 * Rolls for a trader with chosen numbers and checks the window that comes up, its wording and what
 * closing it leaves behind. The fixture sets the time, the cash and the advice line first, so that
 * the expected texts and sums are fixed. The dealer's deal is accepted in one test and declined in
 * another, and the market's notice is just closed.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "economy/dealer.h"
#include "economy/market.h"
#include "harvest/stashharvest.h"
#include "mainwindow/advice_line.h"

namespace tamsel {
namespace {

class TraderViewTest : public ::testing::Test {
 protected:
  TraderViewTest() {
    screen.host.Run([this] {
      windows().Get<Data>().time = "204";
      screen.main1().cash.caption = "100.00";
      ShowAdvice(screen.t.game, "Updating...");
    });
  }
  template <class W>
  QString Text(const char* name) {
    return static_cast<QLabel*>(screen.PartOf<W>(name))->text();
  }
  WindowRegistry& windows() { return screen.t.game.windows; }

  testing::MainWindowOnScreen screen;
};

TEST_F(TraderViewTest, TheDealersOfferIsReadAndAcceptedOnScreen) {
  // The first number decides who comes: 1/15 brings the dealer, 2/15 the market tips. The divisor
  // is written 15.0 because 1 / 15 in whole numbers would be 0.
  screen.RollTrader({1 / 15.0, 0.0});
  View* view = screen.host.ViewOf<Dealer>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(Text<Dealer>("otext"),
            "Your dealer has 5 grams of Afghan for 23.50. The market price for 5 grams is 28.50.");
  testing::SaveSnapshot(*view, "dealer-offer");

  QTest::mouseClick(screen.PartOf<Dealer>("accept"), Qt::LeftButton);
  const Stashharvest& stash = windows().Get<Stashharvest>();
  EXPECT_EQ(stash.strain[0].get(), "Afghan");
  // The dealer's 23.50 comes off the fixture's 100.00, not the 28.50 named as the market price.
  EXPECT_EQ(screen.main1().cash.caption.get(), "76.50");
  EXPECT_EQ(screen.host.ViewOf<Dealer>(), nullptr);
}

TEST_F(TraderViewTest, NoThanksDeclinesTheDeal) {
  screen.RollTrader({1 / 15.0, 0.0});
  QTest::mouseClick(screen.PartOf<Dealer>("optionclose"), Qt::LeftButton);
  EXPECT_EQ(windows().Find<Dealer>(), nullptr);
  EXPECT_EQ(screen.main1().cash.caption.get(), "100.00");
}

TEST_F(TraderViewTest, TheMarketTipsNoticeShowsTheTrendAndAClickOnItsTextClosesIt) {
  screen.RollTrader({2 / 15.0, 7 / 14.0, 0.2});  // a sharp rise of Northern Lights
  View* view = screen.host.ViewOf<Market>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(Text<Market>("Label2"), "Market Tips");
  EXPECT_EQ(Text<Market>("otext"),
            "Supplies of Northern Lights have been cut off, market prices are set to rise sharply "
            "over the next few days.");
  testing::SaveSnapshot(*view, "market-tips");

  // geometry() is in the coordinates of the label's parent, so its centre is the right point of
  // view only while the label lies directly in it.
  QTest::mouseClick(view, Qt::LeftButton, {}, screen.PartOf<Market>("otext")->geometry().center());
  EXPECT_EQ(windows().Find<Market>(), nullptr);
  EXPECT_EQ(screen.host.ViewOf<Market>(), nullptr);
  // The trend is kept in Data, so it outlasts the notice that told of it.
  EXPECT_EQ(windows().Get<Data>().marketchange.get(), "fasthighrise");
}

}  // namespace
}  // namespace tamsel

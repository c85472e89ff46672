/*
 * Takes the friend's and the scientist's offers from the game's side to the screen and back. A
 * test sets the stash, cash or progress, pushes the random draws and asks for the offer within one
 * screen.host.Run, then reads the text, clicks a button and looks at what the click left in the
 * game.
 */
#include "economy/offer_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "economy/objectives.h"
#include "harvest/stashharvest.h"
#include "mainwindow/step_rules.h"

namespace tamsel {
namespace {

class OfferViewTest : public ::testing::Test {
 protected:
  template <class W>
  QString Text() {
    // The cast is unchecked, so W's part named otext has to be a QLabel.
    return static_cast<QLabel*>(screen.PartOf<W>("otext"))->text();
  }
  WindowRegistry& windows() { return screen.t.game.windows; }

  testing::MainWindowOnScreen screen;
};

TEST_F(OfferViewTest, TheFriendsOfferIsReadAndAcceptedOnScreen) {
  screen.host.Run([this] {
    Stashharvest& stash = windows().Get<Stashharvest>();
    stash.strain[0] = "Afghan";
    stash.sweight[0].caption = "28";
    stash.pricepaid[0].caption = "5.70";
    screen.main1().cash.caption = "100.00";
    // The draws are pushed before the offer is made, so its price does not hang on chance. 28
    // times 5.70 is 159.60, and the 239.40 expected below is one and a half times that.
    screen.t.desktop.random.Push({0.0, 0.3});
    OfferFriendPurchase(screen.t.game);
  });
  View* view = screen.host.ViewOf<Sellfriend>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(Text<Sellfriend>(),
            "A friend has heard that your stash of Afghan is some quality weed, he'd like to buy "
            "it off you for 239.40.");
  QWidget* accept = screen.PartOf<Sellfriend>("accept");
  ASSERT_NE(accept, nullptr);
  EXPECT_TRUE(accept->isVisible());
  testing::SaveSnapshot(*view, "sellfriend-offer");

  QTest::mouseClick(accept, Qt::LeftButton);
  // The price is added to the 100.00 held before, which gives 339.40. Accepting also takes the
  // window out of the registry and its view with it, so view and accept must not be used from here
  // on.
  EXPECT_EQ(screen.main1().cash.caption.get(), "339.40");
  EXPECT_EQ(windows().Find<Sellfriend>(), nullptr);
  EXPECT_EQ(screen.host.ViewOf<Sellfriend>(), nullptr);
}

TEST_F(OfferViewTest, TheHarvestNoticeShowsNoAcceptAndCloseDiscardsIt) {
  screen.host.Run([this] {
    ShowFriendHarvestNotice(screen.t.game, "A friend bought your Haze harvest for 57.00.");
  });
  // The notice shares the Sellfriend window with the offer, so the accept part exists here too and
  // has to be hidden.
  EXPECT_FALSE(screen.PartOf<Sellfriend>("accept")->isVisible());
  testing::SaveSnapshot(*screen.host.ViewOf<Sellfriend>(), "sellfriend-notice");
  QTest::mouseClick(screen.PartOf<Sellfriend>("optionclose"), Qt::LeftButton);
  EXPECT_EQ(windows().Find<Sellfriend>(), nullptr);
}

TEST_F(OfferViewTest, TheScientistsOfferAndItsClose) {
  screen.host.Run([this] {
    windows().Get<Data>().growcomp = 1;
    windows().Get<Objectives>().calc = "3";
    screen.t.desktop.random.Push(0.1);
    OfferSuperstrain(screen.t.game);
  });
  View* view = screen.host.ViewOf<Scientist>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_TRUE(Text<Scientist>().contains("the STR8."));
  EXPECT_TRUE(screen.PartOf<Scientist>("accept")->isVisible());
  testing::SaveSnapshot(*view, "scientist-offer");

  QTest::mouseClick(screen.PartOf<Scientist>("optionclose"), Qt::LeftButton);
  // Unlike Sellfriend, this window is only hidden by its close, so view can still be asked.
  EXPECT_FALSE(view->isVisible());
  EXPECT_EQ(windows().Get<Scientist>().countbuffer.get(), "120");
}

}  // namespace
}  // namespace tamsel

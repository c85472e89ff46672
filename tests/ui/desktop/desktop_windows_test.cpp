// The windows as a player meets them on a desktop: every click that closes or
// discards a window leaves the game going, messages come up in front, and a window
// shown again comes back where it was. Offscreen they check the same rules as far
// as a platform without a window manager can; on a desktop they also check the
// stacking the window manager reports.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "desktop_fixture.h"
#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/objectives.h"
#include "harvest/breedinglab.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/message_boxes.h"
#include "savegames/savingloading.h"
#include "shell/advert.h"
#include "shell/blank.h"
#include "shell/file_menu.h"
#include "supplies/shopseeds.h"

namespace tamsel {
namespace {

using testing::DesktopWindows;
using testing::Eventually;
using testing::FrameOnScreen;
using testing::GetsKeyboard;
using testing::InPlace;

TEST_F(DesktopWindows, AClickOnTheMarketTipsNoticeClosesItAndTheGameGoesOn) {
  screen.RollTrader({2 / 15.0, 7 / 14.0, 0.2});
  View* notice = ActiveView<Market>();
  ASSERT_NE(notice, nullptr);
  Click(notice, screen.PartOf<Market>("otext")->geometry().center());
  EXPECT_EQ(windows().Find<Market>(), nullptr);
  ExpectTheStepRuns();
}

TEST_F(DesktopWindows, AcceptingTheDealersOfferClosesItAndTheGameGoesOn) {
  screen.RollTrader({1 / 15.0, 0.0});
  ActiveView<Dealer>();
  Click(screen.PartOf<Dealer>("accept"));
  EXPECT_EQ(windows().Find<Dealer>(), nullptr);
  EXPECT_EQ(windows().Get<Stashharvest>().strain[0].get(), "Afghan");
  ExpectTheStepRuns();
}

TEST_F(DesktopWindows, AClickOnThePromotionBoxClosesItAndTheGameGoesOn) {
  screen.host.Run([this] {
    windows().Get<Objectives>().Achieve(ObjectiveId::GrowAndSell);
    EvaluateObjectives(screen.t.game);
  });
  ASSERT_EQ(windows().Get<Imsgbox>().otext.caption.get().rfind("Congratulations! You have been "
                                                               "promoted to Newbie Grower.",
                                                               0),
            0u);
  Click(ActiveView<Imsgbox>());
  EXPECT_EQ(windows().Find<Imsgbox>(), nullptr);
  ExpectTheStepRuns();
}

TEST_F(DesktopWindows, AClickOnTheLoadedGameMessageClosesItAndTheGameGoesOn) {
  screen.host.Run([this] {
    windows().Get<Savingloading>().save.enabled = true;
    windows().Show<Savingloading>();
  });
  View* saved = ViewOf<Savingloading>();
  ASSERT_NE(saved, nullptr);
  QTest::keyClicks(saved->findChild<QLineEdit*>("newgamet"), "Alpha");
  Click(saved->findChild<QWidget*>("save"));
  Click(ActiveView<Omsgbox>());
  saved->findChild<QListWidget*>("gamelist")->setCurrentRow(0);
  for (int drift = 0; drift < 4; ++drift) screen.t.PushSteadyDrift();  // the store drawn anew
  Click(saved->findChild<QWidget*>("load"));
  EXPECT_EQ(windows().Get<Imsgbox>().otext.caption.get(),
            "Saved game 'Alpha' has been loaded. You will need to reset all your light settings.");
  View* loaded = ActiveView<Imsgbox>();
  ASSERT_NE(loaded, nullptr);
  ExpectOnTop(*loaded);
  Click(loaded);
  EXPECT_EQ(windows().Find<Imsgbox>(), nullptr);
  ExpectTheStepRuns();
}

TEST_F(DesktopWindows, TheRedCrossOfTheSeedShopClosesItAndTheGameGoesOn) {
  screen.host.Run([this] { windows().Show<Shopseeds>(); });
  ActiveView<Shopseeds>();
  Click(screen.PartOf<Shopseeds>("crossoff"));
  EXPECT_FALSE(windows().IsShowing<Shopseeds>());
  ExpectTheStepRuns();
}

TEST_F(DesktopWindows, TheBoxOfASaleFromTheStashComesUpInFrontOfEveryWindow) {
  screen.host.Run([this] {
    windows().Show<Stashharvest>();
    Stashharvest& stash = windows().Get<Stashharvest>();
    stash.strain[0] = "Haze";
    stash.sweight[0].caption = "10";
    stash.pricepaid[0].caption = "5.00";
    UpdateStashTotal(screen.t.game);
  });
  ActiveView<Stashharvest>();
  Click(screen.PartOf<Stashharvest>("sellall"));
  ASSERT_TRUE(windows().IsShowing<Omsgbox>());
  View* box = ActiveView<Omsgbox>();
  ASSERT_NE(box, nullptr);
  ExpectOnTop(*box);
  Click(box);
  EXPECT_FALSE(windows().IsShowing<Omsgbox>());
  ExpectTheStepRuns();
}

// Two boxes are never up together: an ordinary message waits behind the important
// box, unseen, and comes up in front once the player has clicked the important one;
// a second one raised meanwhile comes up with the next click.
TEST_F(DesktopWindows, TheOrdinaryBoxWaitsUntilTheImportantOneIsClickedAway) {
  screen.host.Run([this] {
    ShowImportantMessage(screen.t.game, "Saved game 'Alpha' has been loaded.");
    ShowOrdinaryMessage(screen.t.game, "You currently have no plants growing.");
  });
  View* important = ActiveView<Imsgbox>();
  ASSERT_NE(important, nullptr);
  ExpectOnTop(*important);
  screen.host.Run([this] { ShowOrdinaryMessage(screen.t.game, "Game saved as 'Alpha'."); });
  ExpectOnTop(*important);
  View* ordinary = ViewOf<Omsgbox>();
  EXPECT_FALSE(ordinary && ordinary->isVisible()) << "no box hides behind another";
  Click(important);
  ASSERT_TRUE(windows().IsShowing<Omsgbox>());
  EXPECT_EQ(windows().Get<Omsgbox>().otext.caption.get(), "You currently have no plants growing.");
  ordinary = ActiveView<Omsgbox>();
  ASSERT_NE(ordinary, nullptr);
  Click(ordinary);
  ASSERT_TRUE(windows().IsShowing<Omsgbox>());
  EXPECT_EQ(windows().Get<Omsgbox>().otext.caption.get(), "Game saved as 'Alpha'.");
  ExpectTheStepRuns();
}

// The window under a box, clicked, comes forward as a desktop brings it: the box
// takes the focus back and stays in front. Dismissed, it stays away, the exit included.
TEST_F(DesktopWindows, AMessageCannotSinkBehindTheWindowClickedUnderIt) {
  screen.host.Run([this] { ShowBreedingLab(screen.t.game); });
  ActiveView<Breedinglab>();
  Click(screen.PartOf<Breedinglab>("setname"));
  ASSERT_EQ(windows().Get<Omsgbox>().otext.caption.get(), "This strain is not yet available.");
  View* box = ActiveView<Omsgbox>();
  ASSERT_NE(box, nullptr);
  View* lab = ViewOf<Breedinglab>();
  const QWindow* labWindow = lab->windowHandle();
  bool labActivated = false;
  QObject watch;
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &watch,
                   [&](const QWindow* window) { labActivated |= window == labWindow; });
  lab->raise();
  lab->activateWindow();
  EXPECT_TRUE(Eventually([&] { return labActivated; })) << "the lab never had the keyboard";
  EXPECT_TRUE(windows().IsShowing<Omsgbox>());
  ActiveView<Omsgbox>();
  ExpectOnTop(*box);

  Click(box);
  EXPECT_FALSE(windows().IsShowing<Omsgbox>());
  screen.host.Run([this] {
    screen.t.desktop.random.Push(0.25);  // the advert's picture
    LeaveThroughAdvert(screen.t.game);
  });
  ActiveView<Advert>();
  EXPECT_FALSE(box->isVisible());
  ExpectOnTop(*ViewOf<Advert>());
}

// File > Exit with an ordinary box on show, not yet read: the advert comes on top
// with the keyboard and keeps it, the box makes way, and Escape, pressed as the
// player presses it, reaches the advert, which ends the program.
TEST_F(DesktopWindows, TheExitAdvertHoldsTheKeyboardOverTheOrdinaryBoxOnShow) {
  screen.host.Run([this] { ShowOrdinaryMessage(screen.t.game, "You need to buy a light."); });
  const QPointer<View> box = ActiveView<Omsgbox>();
  ASSERT_NE(box, nullptr);
  screen.host.Run([this] {
    screen.t.desktop.random.Push(0.25);  // the advert's picture
    windows().Get<Blank>().exit_Click();
    // Only the key may end it: the advert's own five seconds would end it anyway.
    windows().Get<Advert>().Timer1.SetEnabled(false);
  });
  View* advert = ActiveView<Advert>();
  ASSERT_NE(advert, nullptr);
  ExpectOnTop(*advert);
  EXPECT_TRUE(Eventually(Settled));
  EXPECT_TRUE(GetsKeyboard(*advert));
  EXPECT_FALSE(box && box->isVisible());

  QTimer stuck;
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(1); });
  stuck.start(testing::kPatienceMs);
  QTimer::singleShot(0, [] {
    if (testing::OnDesktop())
      QProcess::execute("xdotool", {"key", "Escape"});
    else if (QWindow* focus = QGuiApplication::focusWindow())
      QTest::keyClick(focus, Qt::Key_Escape);
  });
  EXPECT_EQ(QApplication::exec(), 0) << "Escape did not reach the advert";
}

TEST_F(DesktopWindows, AWindowShownAgainComesBackWhereItWas) {
  screen.host.Run([this] { windows().Show<Stashharvest>(); });
  View* stash = ActiveView<Stashharvest>();
  ASSERT_NE(stash, nullptr);
  const QPoint first = FrameOnScreen(*stash).topLeft();
  for (int again = 0; again < 5; ++again) {
    screen.host.Run([this] { windows().Hide<Stashharvest>(); });
    ASSERT_TRUE(Eventually([&] { return !stash->windowHandle()->isExposed(); }));
    screen.host.Run([this] { windows().Show<Stashharvest>(); });
    ASSERT_TRUE(GetsKeyboard(*stash));
    ASSERT_TRUE(Eventually([&] {
      return InPlace(*stash) && FrameOnScreen(*stash).topLeft() == first;
    })) << "shown again "
        << again + 1 << " at " << FrameOnScreen(*stash).x() << "," << FrameOnScreen(*stash).y();
  }
}

}  // namespace
}  // namespace tamsel

// When the window holding the keyboard goes, the keyboard goes back to a window the
// player was in: never to the backdrop behind every window, which the use of its
// menu bar activates, while a game window shows in front of it.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop_fixture.h"
#include "economy/payback.h"
#include "harvest/stashharvest.h"
#include "mainwindow/message_boxes.h"
#include "savegames/savingloading.h"
#include "shell/blank.h"

namespace tamsel {
namespace {

using testing::DesktopWindows;
using testing::Eventually;
using testing::FrameOnScreen;
using testing::GetsKeyboard;
using testing::UnderWindowManager;

TEST_F(DesktopWindows, AfterTheMenuBarAndABoxTheKeyboardGoesToAWindowInFrontOfTheBackdrop) {
  screen.host.Run([this] { windows().Show<Blank>(); });
  View* backdrop = ViewOf<Blank>();
  ASSERT_NE(backdrop, nullptr);
  // A menu of the bar is used, once the backdrop is up and the desktop has done with what
  // came before, as the player sees it: the backdrop has the keyboard meanwhile.
  ASSERT_TRUE(Eventually(Settled)) << "the desktop did not settle";
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*backdrop))
      << "the game hears no more from the desktop";
  backdrop->activateWindow();
  ASSERT_TRUE(GetsKeyboard(*backdrop));
  screen.host.Run(
      [this] { ShowOrdinaryMessage(screen.t.game, "This strain is not yet available."); });
  Click(ActiveView<Omsgbox>());
  ASSERT_FALSE(windows().IsShowing<Omsgbox>());
  EXPECT_TRUE(Eventually([backdrop] {
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->isVisible() && focus != backdrop->windowHandle();
  })) << "the keyboard is with the backdrop or no window";
}

// The desktop raised the backdrop over the main window without a word about it, as a
// window manager that lists no stacking order (twm) does at a click on the backdrop's
// title bar, and as the X server does at any program's ask where none runs: the backdrop
// goes back behind.
TEST_F(DesktopWindows, TheBackdropTheDesktopRaisedGoesBackBehind) {
  if (!testing::OnDesktop()) GTEST_SKIP() << "no desktop to raise it";
  if (UnderWindowManager()) GTEST_SKIP() << "the window manager keeps the backdrop behind";
  screen.host.Run([this] { windows().Show<Blank>(); });
  View* backdrop = ViewOf<Blank>();
  ASSERT_NE(backdrop, nullptr);
  ExpectInFront(*screen.view, *backdrop);
  testing::Told("xdotool", {"windowraise", QString::number(backdrop->winId())});
  ExpectInFront(*screen.view, *backdrop);
}

// A box over the saved-games window, which holds the keyboard: over that window a box
// leaves the keyboard where the player puts it.
class BoxOverSavedGames : public DesktopWindows {
 protected:
  void SetUp() override {
    screen.host.Run([this] { windows().Show<Savingloading>(); });
    savedGames = ActiveView<Savingloading>();
    ASSERT_NE(savedGames, nullptr);
    screen.host.Run(
        [this] { ShowOrdinaryMessage(screen.t.game, "Please choose a game to load."); });
    box = ActiveView<Omsgbox>();
    ASSERT_NE(box, nullptr);
    // The player, in the box a moment (a key of theirs there), goes to the saved games
    // by the desktop.
    QTest::keyClick(box->windowHandle(), Qt::Key_Shift);
    savedGames->activateWindow();
    ASSERT_TRUE(GetsKeyboard(*savedGames));
  }
  View* savedGames = nullptr;
  View* box = nullptr;
};

// A click on the box gives it the keyboard, and the desktop tells of that only after
// the click has put the box away: the keyboard must not go down with the box.
TEST_F(BoxOverSavedGames, ClickedAwayAsTheClickGivesItTheKeyboardItHandsTheKeyboardOn) {
  ExpectOnTop(*box);
  ClickOnScreen(box);
  ASSERT_TRUE(Eventually([this] { return !windows().IsShowing<Omsgbox>(); }));
  ExpectKeyboardWithAShownWindow();
}

// A window manager raises the window the player clicks, the one holding the keyboard
// too, which tells the program of no activation: the box still goes back over it.
TEST_F(BoxOverSavedGames, StaysOnTopOfTheWindowUnderItWhenThatIsClicked) {
  for (int click = 0; click < 2; ++click) {
    ClickOnScreen(savedGames, {4, 4});
    ExpectOnTop(*box);
  }
}

// A click on a window's title bar reaches the window manager alone, which raises the
// window without a word to the program: the box stays over it all the same.
TEST_F(BoxOverSavedGames, StaysOnTopOfTheWindowUnderItWhenItsTitleBarIsClicked) {
  const QRect frame = FrameOnScreen(*savedGames);
  const int titleBar = savedGames->geometry().top() - frame.top();
  if (!UnderWindowManager() || titleBar <= 0) GTEST_SKIP() << "no title bar on this display";
  for (int click = 0; click < 2; ++click) {
    ClickOnScreenAt({frame.left() + frame.width() / 3, frame.top() + titleBar / 2});
    ExpectOnTop(*box);
  }
}

// A window the desktop activates comes up over the others, as a window manager raises
// it: the box goes back over it, though the box does not hold the keyboard.
TEST_F(BoxOverSavedGames, StaysOnTopOfAnotherWindowTheDesktopActivates) {
  screen.host.Run([this] { windows().Show<Stashharvest>(); });
  View* stash = ViewOf<Stashharvest>();
  ASSERT_NE(stash, nullptr);
  ASSERT_TRUE(GetsKeyboard(*stash));
  savedGames->activateWindow();
  ASSERT_TRUE(GetsKeyboard(*savedGames));
  ExpectOnTop(*box);
  stash->raise();
  stash->activateWindow();
  ASSERT_TRUE(GetsKeyboard(*stash));
  ExpectOnTop(*box);
}

// The loan window, opened over them, stands in front of the plain windows too but
// behind the box: clicked, the window manager raises it, and the box goes back over it.
TEST_F(BoxOverSavedGames, StaysOnTopOfTheLoanWindowWhenThatIsClicked) {
  screen.host.Run([this] { windows().Show<Payback>(); });
  View* loan = ViewOf<Payback>();
  ASSERT_NE(loan, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(loan, testing::kPatienceMs));
  ExpectOnTop(*box);
  for (int click = 0; click < 2; ++click) {
    ClickOnScreen(loan, {10, 10});
    ASSERT_TRUE(windows().IsShowing<Payback>());
    ExpectOnTop(*box);
  }
}

}  // namespace
}  // namespace tamsel

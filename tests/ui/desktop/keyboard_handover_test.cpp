// When the window holding the keyboard goes, the keyboard goes back to the window
// the player was in: never to the backdrop behind every window, which the use of
// its menu bar activates, while a game window shows.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop_fixture.h"
#include "mainwindow/message_boxes.h"
#include "shell/blank.h"

namespace tamsel {
namespace {

using testing::DesktopWindows;

TEST_F(DesktopWindows, AfterTheMenuBarAndABoxTheKeyboardGoesBackToTheMainWindow) {
  screen.host.Run([this] { windows().Show<Blank>(); });
  View* backdrop = ViewOf<Blank>();
  ASSERT_NE(backdrop, nullptr);
  // A menu of the bar is used: the backdrop has the keyboard meanwhile.
  backdrop->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(backdrop, 30000));
  screen.host.Run([this] { ShowOrdinaryMessage(screen.t.game, "This strain is not yet available."); });
  Click(ActiveView<Omsgbox>());
  ASSERT_FALSE(windows().IsShowing<Omsgbox>());
  EXPECT_TRUE(QTest::qWaitForWindowActive(screen.view, 30000))
      << "the keyboard is with "
      << (QApplication::activeWindow() ? typeid(*QApplication::activeWindow()).name() : "no window");
}

}  // namespace
}  // namespace tamsel

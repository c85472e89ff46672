// When the window holding the keyboard goes, the keyboard goes back to a window the
// player was in: never to the backdrop behind every window, which the use of its
// menu bar activates, while a game window shows in front of it.
#include <gtest/gtest.h>

#include <QTest>

#include "desktop_fixture.h"
#include "mainwindow/message_boxes.h"
#include "shell/blank.h"

namespace tamsel {
namespace {

using testing::DesktopWindows;
using testing::Eventually;

TEST_F(DesktopWindows, AfterTheMenuBarAndABoxTheKeyboardGoesToAWindowInFrontOfTheBackdrop) {
  screen.host.Run([this] { windows().Show<Blank>(); });
  View* backdrop = ViewOf<Blank>();
  ASSERT_NE(backdrop, nullptr);
  // A menu of the bar is used: the backdrop has the keyboard meanwhile.
  backdrop->activateWindow();
  ASSERT_TRUE(Eventually([backdrop] { return HasKeyboard(*backdrop); }));
  screen.host.Run(
      [this] { ShowOrdinaryMessage(screen.t.game, "This strain is not yet available."); });
  Click(ActiveView<Omsgbox>());
  ASSERT_FALSE(windows().IsShowing<Omsgbox>());
  EXPECT_TRUE(Eventually([backdrop] {
    const QWindow* focus = QGuiApplication::focusWindow();
    return focus && focus->isVisible() && focus != backdrop->windowHandle();
  })) << "the keyboard is with the backdrop or no window";
}

}  // namespace
}  // namespace tamsel

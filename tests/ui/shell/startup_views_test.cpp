#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "shell/blackblank.h"
#include "shell/blank.h"
#include "shell/frmsplash.h"

namespace tamsel {
namespace {

// The window shown is the one the desktop was told to keep at the bottom: the view's own
// window, not one it left behind when its flags changed.
bool KeptBehind(const View& view) {
  const QWindow* window = view.windowHandle();
  return view.windowFlags() & Qt::WindowStaysOnBottomHint && window &&
         window->flags() & Qt::WindowStaysOnBottomHint && window->winId() == view.internalWinId();
}

// As the program starts: no window loaded before the black one.
TEST(StartupViews, TheSplashComesOverTheBlackWindowAndAClickOnItOpensTheMenu) {
  testing::FakeDesktop desktop;
  Game game{desktop.ports(), desktop.random, Folders(testing::GameAssets(), desktop.data)};
  ViewHost host(game);
  RegisterViews(host);
  host.Run([&] { game.windows.Show<Blackblank>(); });
  host.Run([&] { desktop.clock.Advance(1000); });
  View* splash = host.ViewOf<FrmSplash>();
  ASSERT_NE(splash, nullptr);
  EXPECT_TRUE(splash->isVisible());
  EXPECT_EQ(splash->size(), QSize(450, 310));
  EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_TRUE(KeptBehind(*host.ViewOf<Blackblank>()))
      << "the splash stays in front of the black window";
  EXPECT_FALSE(splash->windowFlags() & Qt::WindowStaysOnBottomHint);
  testing::SaveSnapshot(*splash, "frmsplash");

  QTest::mouseClick(splash, Qt::LeftButton);
  EXPECT_EQ(host.ViewOf<FrmSplash>(), nullptr);
  EXPECT_EQ(host.ViewOf<Blackblank>(), nullptr);
  ASSERT_NE(host.ViewOf<Blank>(), nullptr);
  EXPECT_TRUE(host.ViewOf<Blank>()->isVisible());
  EXPECT_TRUE(KeptBehind(*host.ViewOf<Blank>())) << "the backdrop stays behind the new-game dialog";
  ASSERT_NE(host.ViewOf<Newgame>(), nullptr);
  EXPECT_TRUE(host.ViewOf<Newgame>()->isVisible());
}

}  // namespace
}  // namespace tamsel

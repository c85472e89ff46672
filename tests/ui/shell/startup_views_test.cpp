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
  EXPECT_EQ(splash->windowHandle()->transientParent(), host.ViewOf<Blackblank>()->windowHandle())
      << "the splash stays in front of the black window";
  testing::SaveSnapshot(*splash, "frmsplash");

  QTest::mouseClick(splash, Qt::LeftButton);
  EXPECT_EQ(host.ViewOf<FrmSplash>(), nullptr);
  EXPECT_EQ(host.ViewOf<Blackblank>(), nullptr);
  ASSERT_NE(host.ViewOf<Blank>(), nullptr);
  EXPECT_TRUE(host.ViewOf<Blank>()->isVisible());
  ASSERT_NE(host.ViewOf<Newgame>(), nullptr);
  EXPECT_EQ(host.ViewOf<Newgame>()->windowHandle()->transientParent(),
            host.ViewOf<Blank>()->windowHandle());
}

}  // namespace
}  // namespace tamsel

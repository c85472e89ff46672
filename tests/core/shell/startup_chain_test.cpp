/*
 * Follows the start of the program from the black window through the splash to the menu, using a
 * clock that the tests move by hand. Each of the two windows has a timer and can also be clicked
 * away, and the tests check when the next window appears and whether the music has started.
 */
#include <gtest/gtest.h>

#include "fake_ports.h"
#include "mainwindow/newgame.h"
#include "shell/blackblank.h"
#include "shell/blank.h"
#include "shell/frmplayer.h"
#include "shell/frmsplash.h"

namespace tamsel {
namespace {

struct StartupChain : ::testing::Test {
  // Must come before the game, which is built from its ports and folders and is destroyed first.
  testing::FakeDesktop desktop;
  Game game{desktop.ports(), desktop.random, Folders(desktop.assets, desktop.data)};
  void SetUp() override { game.windows.Show<Blackblank>(); }

  bool Black() const { return game.windows.IsShowing<Blackblank>(); }
  bool Splash() const { return game.windows.IsShowing<FrmSplash>(); }
  // The menu counts as reached only when both start windows are unloaded, not just hidden.
  bool Menu() const {
    return game.windows.IsShowing<Blank>() && game.windows.IsShowing<Newgame>() &&
           !game.windows.Find<FrmSplash>() && !game.windows.Find<Blackblank>();
  }
  // Loading the player is what starts the music.
  bool MusicStarted() const { return game.windows.Find<FrmPlayer>() != nullptr; }
};

TEST_F(StartupChain, BlackForOneSecondThenTheSplashForFourThenTheMenu) {
  desktop.clock.Advance(999);
  EXPECT_TRUE(Black());
  EXPECT_FALSE(Splash());
  EXPECT_FALSE(MusicStarted());
  desktop.clock.Advance(1);
  EXPECT_TRUE(Splash());
  EXPECT_TRUE(MusicStarted());
  EXPECT_FALSE(game.windows.IsShowing<FrmPlayer>()) << "the player stays out of sight";
  // The splash loaded at 1000 ms, so its four seconds end at 5000; this step stops at 4999.
  desktop.clock.Advance(3999);
  EXPECT_TRUE(Splash());
  EXPECT_FALSE(game.windows.Find<Blank>());
  desktop.clock.Advance(1);
  EXPECT_TRUE(Menu());
  // Both timers died with their windows: nothing more happens.
  game.windows.Hide<Newgame>();
  desktop.clock.Advance(10000);
  EXPECT_FALSE(game.windows.IsShowing<Newgame>());
  EXPECT_TRUE(MusicStarted());
}

TEST_F(StartupChain, AClickOnTheBlackWindowShowsTheSplashAndTheSecondStillStartsTheMusic) {
  desktop.clock.Advance(300);
  game.windows.Get<Blackblank>().Form_Click();
  EXPECT_TRUE(Splash());
  EXPECT_TRUE(Black());
  const FrmSplash* splash = game.windows.Find<FrmSplash>();
  // 300 and 700 ms make up the black window's full second. Its timer then starts the music but
  // must not load a second splash, hence the pointer comparison.
  desktop.clock.Advance(700);
  EXPECT_EQ(game.windows.Find<FrmSplash>(), splash) << "the splash stays as it was";
  EXPECT_TRUE(MusicStarted());
  // The splash counts its four seconds from its own load.
  desktop.clock.Advance(3299);
  EXPECT_FALSE(Menu());
  desktop.clock.Advance(1);
  EXPECT_TRUE(Menu());
}

TEST_F(StartupChain, ClickingBothWindowsWithinTheFirstSecondStartsNoMusic) {
  game.windows.Get<Blackblank>().Form_DblClick();
  desktop.clock.Advance(500);
  // At 500 ms this ends the splash and the black window with it. The black window's timer would
  // have loaded the player at 1000 ms, so the music never starts.
  game.windows.Get<FrmSplash>().Form_Click();
  EXPECT_TRUE(Menu());
  desktop.clock.Advance(10000);
  EXPECT_FALSE(MusicStarted());
  EXPECT_TRUE(desktop.music.calls.empty());
}

TEST_F(StartupChain, AClickOnTheSplashAfterTheFirstSecondEndsItAtOnce) {
  // By now the splash has been up for 1500 of its 4000 ms, and the player is already loaded.
  desktop.clock.Advance(2500);
  game.windows.Get<FrmSplash>().Form_Click();
  EXPECT_TRUE(Menu());
  EXPECT_TRUE(MusicStarted());
}

}  // namespace
}  // namespace tamsel

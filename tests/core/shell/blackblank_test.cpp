/*
 * Puts the black window on a fake clock and tries both ways out of it, the timer and a click; each
 * must leave Newgame showing and Blackblank gone from the registry, not just hidden.
 */
#include "shell/blackblank.h"

#include <gtest/gtest.h>

#include "fake_ports.h"
#include "mainwindow/newgame.h"

namespace tamsel {
namespace {

struct BlackStart : ::testing::Test {
  testing::FakeDesktop desktop;
  // Built from desktop, which must stay declared above it.
  Game game{desktop.ports(), desktop.random, Folders(desktop.assets, desktop.data)};
  void SetUp() override { game.windows.Show<Blackblank>(); }
  bool Black() const { return game.windows.IsShowing<Blackblank>(); }
  bool Dialog() const { return game.windows.IsShowing<Newgame>(); }
};

TEST_F(BlackStart, TheNewGameDialogTakesOverAfterOneSecond) {
  desktop.clock.Advance(999);
  EXPECT_TRUE(Black());
  EXPECT_FALSE(Dialog());
  desktop.clock.Advance(1);
  EXPECT_FALSE(game.windows.Find<Blackblank>());
  EXPECT_TRUE(Dialog());
  // The timer died with its window: nothing more happens.
  game.windows.Hide<Newgame>();
  desktop.clock.Advance(5000);
  EXPECT_FALSE(Dialog());
}

TEST_F(BlackStart, AClickHandsOverAtOnce) {
  game.windows.Get<Blackblank>().Form_Click();
  EXPECT_FALSE(game.windows.Find<Blackblank>());
  EXPECT_TRUE(Dialog());
  // The timer's moment passing must not disturb the dialog.
  desktop.clock.Advance(1000);
  EXPECT_TRUE(Dialog());
}

}  // namespace
}  // namespace tamsel

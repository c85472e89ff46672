/*
 * Checks when the main window offers the new-game dialog, and what its focus handler and its
 * command property set off. The tests drive a game kit: they reload the window, call its focus
 * handler or assign a command word, then read back captions, window visibility and the clock.
 * Rules the game reports through its trace hook land in a list on the fixture, which lets a test
 * tell how often a rule ran.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "economy/payback.h"
#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "store/data.h"
#include "supplies/seedstock.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

class Main1StartupTest : public ::testing::Test {
 protected:
  // The hook goes in once t is built, so rules run during the kit's own set-up are not counted.
  Main1StartupTest() {
    t.game.ruleTrace = [this](std::string_view rule) { trace.emplace_back(rule); };
  }
  long Ran(std::string_view rule) const { return std::count(trace.begin(), trace.end(), rule); }
  bool DialogShowing() { return t.game.windows.IsShowing<Newgame>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }

  testing::TestGame t;
  std::vector<std::string> trace;
};

TEST_F(Main1StartupTest, LoadingFillsTheReadOutsAndOffersANewGameBeforeAnyPlay) {
  Main1& main = t.ReloadMainWindow();
  EXPECT_TRUE(DialogShowing());
  EXPECT_FALSE(main.Visible());
  EXPECT_EQ(Ran("MoveMarketPrices"), 1);
  EXPECT_EQ(main.humidity.max, 100);
  EXPECT_EQ(main.humidity.min, 0);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(main.infolist[slot].items,
              (std::vector<std::string>{"Lasted added water 0 hours ago.", "0ml soil moisture."}));
    EXPECT_EQ(main.phealth[slot].bar, (Rgb{0, 30, 0}));
    EXPECT_EQ(main.phealth[slot].background, (Rgb{0, 10, 0}));
    EXPECT_EQ(t.game.windows.Get<Watering>().waterlevel[slot].bar, (Rgb{0, 30, 0}));
    EXPECT_TRUE(main.pcycle[slot].list.empty());
    EXPECT_FALSE(main.pcycle[slot].enabled);
  }
}

// Loading goes by hours, cash and the loan window; the focus only by whether a
// game has started, since a spent budget before the first step is still a game.
TEST_F(Main1StartupTest, TheDialogWaitsWhileAGameIsInPlayOrTheLoanWindowShows) {
  // The cash is put in after the reload, so c.cash bears on the focus half alone. In the second
  // row, at hour 0 with the loan window up, loading holds the dialog back, yet the focus offers it
  // because no game has started.
  const struct {
    const char* hours;
    const char* cash;
    bool loanShowing;
    bool started;
    bool onLoad, onFocus;
  } cases[] = {
      {"0", "0.00", false, false, true, true},   {"0", "0.00", true, false, false, true},
      {"12", "0.00", false, false, false, true}, {"0", "10.00", false, false, true, true},
      {"0", "0.00", false, true, true, false},   {"12", "10.00", false, true, false, false},
  };
  for (const auto& c : cases) {
    testing::TestGame game;
    game.game.windows.Hide<Newgame>();  // the kit's own load offered it
    game.game.gameStarted = c.started;
    game.game.windows.Get<Data>().time = c.hours;
    if (c.loanShowing) game.game.windows.Show<Payback>();
    Main1& main = game.ReloadMainWindow();
    EXPECT_EQ(game.game.windows.IsShowing<Newgame>(), c.onLoad) << c.hours;
    // Dropping a dialog that loading may have shown makes the next check answer for the focus
    // alone.
    game.game.windows.Discard<Newgame>();
    main.cash.caption = c.cash;
    // The window must be up first, or finding it hidden would not prove that the focus made it
    // give way.
    main.Show();
    main.Form_GotFocus();
    EXPECT_EQ(game.game.windows.IsShowing<Newgame>(), c.onFocus) << c.hours << " " << c.cash;
    EXPECT_EQ(main.Visible(), !c.onFocus) << c.hours << " " << c.cash;
  }
}

TEST_F(Main1StartupTest, FocusHidesTheSeedStockAndRunsOneDeferredStep) {
  // A flag of 1 leaves a step pending; the next focus runs it and puts the flag back to 0.
  main1().callplus12 = 1;
  t.game.windows.Show<Seedstock>();
  main1().Form_GotFocus();
  EXPECT_TRUE(DialogShowing());  // no game has started
  EXPECT_FALSE(t.game.windows.IsShowing<Seedstock>());
  EXPECT_EQ(main1().callplus12.get(), 0);
  EXPECT_EQ(data().AMPM.get(), "Night");  // exactly one step flips the phase

  main1().Form_GotFocus();  // the flag is spent
  EXPECT_EQ(data().AMPM.get(), "Night");
}

TEST_F(Main1StartupTest, EveryWordButSetdaysChecksTheObjectivesTwice) {
  for (const char* word : {"checkobj", "callobj", "anything"}) {
    trace.clear();
    // Assigning the word runs it at once, and the property is empty again when the assignment
    // returns.
    main1().commandcall = word;
    EXPECT_EQ(Ran("EvaluateObjectives"), 2) << word;
    EXPECT_EQ(main1().commandcall.get(), "") << word;
  }
  EXPECT_EQ(data().time.get(), "0");
}

TEST_F(Main1StartupTest, SetdaysMovesTheClockOnAndReportsTheLoad) {
  // Set beforehand so that the last check can show the load report leaving the button picture
  // alone.
  main1().buttons.file = "\\skin\\buttonscross.bmp";
  trace.clear();
  main1().commandcall = "setdays";
  EXPECT_EQ(data().time.get(), "12");  // even with no plant loaded
  EXPECT_EQ(Ran("EvaluateObjectives"), 1);
  EXPECT_EQ(main1().commandcall.get(), "");
  EXPECT_EQ(main1().info.caption.get(), "Game Loaded.");
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonscross.bmp");
}

}  // namespace
}  // namespace tamsel

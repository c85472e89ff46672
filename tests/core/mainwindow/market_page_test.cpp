/*
 * Exercises the click that opens the market page from the main window: the one-time help, the
 * refreshed price board and the refusal in simulation mode. The hour, the game type and the strain
 * prices are set in the store before the click, and the outcome is read from the stash window and
 * the message box. That the help has been seen is remembered only as long as the store lives.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"

namespace tamsel {
namespace {

constexpr const char* kHelp =
    "From this page you can buy and sell strains from the market to make extra cash, prices go up "
    "and down every 12 hours. Growing female plants can be harvested early from this page and your "
    "stash will be stored on the right.";

TEST(MarketPage, TheHelpShowsOnceAndOnlyUpToHour3000) {
  // The limit includes hour 3000 itself; 3012 is one 12-hour step past it.
  struct Case {
    const char* hours;
    bool help;
  } cases[] = {{"0", true}, {"3000", true}, {"3012", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    testing::TestGame t;
    t.game.windows.Get<Data>().time = c.hours;
    Main1& main1 = t.game.windows.Get<Main1>();

    main1.trans7_Click();
    EXPECT_TRUE(t.game.windows.IsShowing<Stashharvest>());
    EXPECT_EQ(t.game.windows.IsShowing<Omsgbox>(), c.help);
    if (c.help) {
      EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), kHelp);
    }

    t.game.windows.Hide<Omsgbox>();
    main1.trans7_Click();
    EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>()) << "the help shows only once";
  }
}

TEST(MarketPage, ARebuiltStoreShowsTheHelpAgain) {
  testing::TestGame t;
  t.game.windows.Get<Main1>().trans7_Click();
  // Discarding the store also forgets that the help was shown; the next click works with a new
  // one.
  t.game.windows.Discard<Data>();
  t.game.windows.Hide<Omsgbox>();
  t.game.windows.Get<Main1>().trans7_Click();
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), kHelp);
}

TEST(MarketPage, EveryClickRefreshesTheBoardAndChoosesAfghan) {
  for (const char* mode : {"full", "sim"}) {
    SCOPED_TRACE(mode);
    testing::TestGame t;
    Data& data = t.game.windows.Get<Data>();
    data.gametype = mode;
    Stashharvest& stash = t.game.windows.Get<Stashharvest>();
    // Starting on another strain makes the switch to Afghan observable.
    stash.ChooseOnBoard("Haze");
    data.strain[0] = "3.10";
    data.strain[14] = "8.80";

    t.game.windows.Get<Main1>().trans7_Click();

    EXPECT_EQ(stash.List2.items.size(), 15u);
    EXPECT_EQ(stash.List2.items[14], "8.80");
    EXPECT_EQ(stash.strainlist.text, "Afghan");
    EXPECT_EQ(stash.coverup.get(), "Afghan");
    EXPECT_EQ(stash.strainprice0.get(), "3.10");
    // Simulation mode keeps the window hidden, yet the board behind it has been refreshed all the
    // same.
    EXPECT_EQ(stash.Visible(), std::string(mode) == "full");
    if (std::string(mode) == "sim") {
      EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(),
                "This feature is not for simulation mode.");
    }
  }
}

}  // namespace
}  // namespace tamsel

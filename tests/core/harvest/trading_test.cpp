/*
 * Tests buying, selling one row and selling the whole stash through the window's own handlers. A
 * purchase takes the chosen strain, its price and the typed amount, checks them against the cash
 * and the rows, and then changes the row, the cash and the total, or shows why it was refused. A
 * sale pays the price in Data, which is 5.70 a gram unless a test sets another, compares it with
 * the price paid and reports the difference. It also writes words into the main window's command
 * channel, which most tests here leave alone and some record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/objectives.h"
#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"

namespace tamsel {
namespace {

class TradingTest : public ::testing::Test {
 protected:
  Stashharvest& stash() { return t.game.windows.Get<Stashharvest>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  // Writing the name may set off the total before this row's grams are in, so the total is worth
  // reading only after a trade has taken it again.
  void Hold(int row, const std::string& name, const std::string& grams, const std::string& paid) {
    stash().strain[row] = name;
    stash().sweight[row].caption = grams;
    stash().pricepaid[row].caption = paid;
  }
  // The choice is written straight into the window, so a purchase can be tested at a price that is
  // not on the board.
  void Choose(const std::string& name, const std::string& price) {
    stash().strainlist.text = name;
    stash().strainprice0 = price;
  }
  std::string Row(int row) {
    return stash().strain[row].get() + " " + stash().sweight[row].caption.get() + " " +
           stash().pricepaid[row].caption.get();
  }
  std::string Message() { return testing::LastOrdinaryText(t.game); }
  // Records the words written into the command channel instead of running them;
  // like the channel, it empties itself after each word.
  void RecordCommands() {
    Text& channel = main1().commandcall;
    channel.OnChange([this, &channel] {
      // Emptying the channel below is itself a change and calls this handler again. The empty text
      // ends it there, and without this return an empty word would be recorded.
      if (channel.get().empty()) return;
      commands.push_back(channel.get());
      channel = "";
    });
    // The list outlives a case, so words recorded by the case before are dropped.
    commands.clear();
  }

  testing::TestGame t;
  std::vector<std::string> commands;
};

TEST_F(TradingTest, BuyingIntoAHeldRowPaysTheWeightedAverageToTheCent) {
  // First case: 10 grams at 5.00 and 5 at 6.20 cost 81.00, which over 15 grams is 5.4, and the
  // 31.00 spent leaves 69.00. Second: 22.90 over 4 grams is 5.725, kept as 5.73. Third: 2486 over
  // 1240 grams rounds to 2, and a price equal to the cash is still affordable.
  struct Case {
    const char *grams, *paid, *amount, *price, *cash, *heldAfter, *paidAfter, *cashAfter;
  } cases[] = {
      {"10", "5.00", "5", "6.20", "100.00", "15", "5.4", "69.00"},
      {"2", "5.70", "2", "5.75", "100.00", "4", "5.73", "88.50"},
      {"1,234", "2.00", "6", "3.00", "18.00", "1240", "2", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    t.game.windows.Discard<Stashharvest>();
    Hold(0, "Haze", c.grams, c.paid);
    Choose("Haze", c.price);
    main1().cash.caption = c.cash;
    stash().amount = c.amount;
    // The list of sounds keeps growing over the cases, so the count before the purchase is what
    // the new one is measured against.
    const std::size_t sounds = t.desktop.sound.played.size();

    stash().buy_Click();

    EXPECT_EQ(Row(0), std::string("Haze ") + c.heldAfter + " " + c.paidAfter);
    EXPECT_EQ(main1().cash.caption.get(), c.cashAfter);
    EXPECT_EQ(stash().amount.get(), "0");
    EXPECT_EQ(main1().stash.caption.get(), c.heldAfter);
    ASSERT_EQ(t.desktop.sound.played.size(), sounds + 1);
    EXPECT_EQ(t.desktop.sound.played.back().filename(), "paid.wav");
  }
}

TEST_F(TradingTest, BuyingANewStrainFillsTheFirstFreeRowAtThePriceAsShown) {
  Hold(0, "Afghan", "3", "4.00");
  Choose("Haze", "5.70");
  main1().cash.caption = "100.00";
  stash().amount = "2";

  stash().buy_Click();

  EXPECT_EQ(Row(0), "Afghan 3 4.00");
  // A new row takes the price as its text stands, so the closing zero of 5.70 stays, while an
  // averaged price is written without one.
  EXPECT_EQ(Row(1), "Haze 2 5.70");
  EXPECT_EQ(main1().cash.caption.get(), "88.60");
  EXPECT_EQ(main1().stashshow.caption.get(), "5g");
}

TEST_F(TradingTest, ARefusedPurchaseOnlyShowsWhy) {
  // One rule fails in each case. Ten grams at 5.70 cost 57.00, a cent more than 56.99, and the one
  // gram for the full stash is affordable, so the lack of a free row is what refuses it.
  struct Case {
    const char *amount, *cash;
    bool full;
    const char* message;
  } cases[] = {
      {"", "100.00", false, "You have not entered an amount to purchase"},
      {"0", "100.00", false, "You have not entered an amount to purchase"},
      {"00", "100.00", false, "You have not entered an amount to purchase"},
      {"10", "56.99", false, "You cannot afford to buy this much"},
      {"1", "100.00", true,
       "You do not have any space to stash more, sell some of your current stash first."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("amount '") + c.amount + "'");
    t.game.windows.Discard<Stashharvest>();
    // The condition includes full, so the other cases leave every row free.
    for (int row = 0; c.full && row < kStashRows; ++row)
      Hold(row, "S" + std::to_string(row), "1", "1.00");
    Choose("Afghan", "5.70");
    main1().cash.caption = c.cash;
    stash().amount = c.amount;
    const std::size_t sounds = t.desktop.sound.played.size();

    stash().buy_Click();

    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(main1().cash.caption.get(), c.cash);
    // In a full stash the last row is the one to look at, otherwise the first, which a purchase
    // would have filled.
    EXPECT_EQ(Row(c.full ? 9 : 0), c.full ? "S9 1 1.00" : " 0 0.00");
    EXPECT_EQ(t.desktop.sound.played.size(), sounds);
  }
}

TEST_F(TradingTest, AFullStashStillTakesMoreOfAStrainItHolds) {
  for (int row = 0; row < kStashRows; ++row) Hold(row, "S" + std::to_string(row), "1", "1.00");
  // The strain already has a row, so no free one is needed: 1.00 and 3.00 over two grams average
  // to 2.
  Choose("S7", "3.00");
  main1().cash.caption = "3.00";
  stash().amount = "1";

  stash().buy_Click();

  EXPECT_EQ(Row(7), "S7 2 2");
  EXPECT_EQ(main1().cash.caption.get(), "0.00");
}

TEST_F(TradingTest, SellingTheChosenRowReportsItsProfitAndClosesTheGap) {
  // All four are sold at 5.70. Ten grams of Afghan bring 57.00 and cost 52.50, a profit of 4.50.
  // Two of Haze bring 11.40 and cost 14.80, and the loss is reported with its minus sign. The bred
  // strain is in no catalogue row and still brings 5,700.00.
  struct Case {
    const char *name, *grams, *paid, *cashAfter, *message;
  } cases[] = {
      {"Afghan", "10", "5.25", "157.00", "Your Afghan has been sold for a profit of 4.50."},
      {"Haze", "2", "7.40", "111.40", "Your Haze has been sold for a loss of -3.40."},
      {"Kaya", "4.5", "5.70", "125.65", "Your Kaya has been sold, no profit or loss was made."},
      {"Bred STR", "1,000", "5.70", "5,800.00",
       "Your Bred STR has been sold, no profit or loss was made."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.game.windows.Discard<Stashharvest>();
    // The sold row has a neighbour on both sides: the one before must stay, and the one after must
    // move up into the gap.
    Hold(0, "Top44", "1", "1.00");
    Hold(1, c.name, c.grams, c.paid);
    Hold(2, "PPP", "3", "2.00");
    stash().selectme_Click(1);
    main1().cash.caption = "100.00";
    // The recorder has to be in place before the sale, which writes its word during the click.
    RecordCommands();

    stash().sell_Click();

    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(main1().cash.caption.get(), c.cashAfter);
    EXPECT_EQ(Row(1), "PPP 3 2.00");
    EXPECT_EQ(Row(2), " 0 0.00");
    EXPECT_EQ(main1().stash.caption.get(), "4");
    // A single sale sends one word, and not the one a whole sale sends.
    EXPECT_EQ(commands, (std::vector<std::string>{"callobj"}));
    EXPECT_EQ(t.desktop.sound.played.back().filename(), "paid.wav");
  }
}

TEST_F(TradingTest, OnlyAGrowCompletedAndACatalogueStrainMeetTheFirstObjective) {
  struct Case {
    const char* name;
    int growCompleted;
    bool achieved;
  } cases[] = {{"Haze", 1, true}, {"Haze", 0, false}, {"Bred STR", 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A game of its own for each case, so an objective met in the first cannot be taken for one
    // met in the next.
    testing::TestGame fresh;
    Stashharvest& stash = fresh.game.windows.Get<Stashharvest>();
    fresh.game.windows.Get<Data>().growcomp = c.growCompleted;
    stash.strain[0] = c.name;
    stash.sweight[0].caption = "1";
    stash.pricepaid[0].caption = "1.00";
    // Row 0 is the option that is on in a new stash. The command channel is not replaced here, so
    // the sale's word does its real work.
    stash.sell_Click();
    EXPECT_EQ(fresh.game.windows.Get<Objectives>().objBold[0], c.achieved);
  }
}

TEST_F(TradingTest, SellingAFreeRowDoesNothingAndTheLastRowMovesNothing) {
  Hold(0, "Haze", "1", "1.00");
  // Row 1 is free although row 0 is not, so the sale must go by the selected row and not by
  // whether anything is held.
  stash().selectme_Click(1);
  stash().sell_Click();
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
  EXPECT_EQ(main1().cash.caption.get(), "0.00");

  for (int row = 0; row < kStashRows; ++row) Hold(row, "S" + std::to_string(row), "1", "1.00");
  // The last row has none after it to move up, so the sale itself has to leave it free.
  stash().selectme_Click(9);
  stash().sell_Click();
  EXPECT_EQ(Row(8), "S8 1 1.00");
  EXPECT_EQ(Row(9), " 0 0.00");
}

TEST_F(TradingTest, APromotionShownBySellingSilencesTheTill) {
  Hold(0, "Haze", "1", "1.00");
  // The handler shows the message window as soon as the sale writes its word, and so plays the
  // part of a promotion. The sale must notice that window and skip its sound, yet still pay.
  main1().commandcall.OnChange([this] { t.game.windows.Show<Imsgbox>(); });
  const std::size_t sounds = t.desktop.sound.played.size();
  stash().sell_Click();
  EXPECT_EQ(t.desktop.sound.played.size(), sounds);
  EXPECT_EQ(main1().cash.caption.get(), "5.70");
}

TEST_F(TradingTest, SellingTheWholeStashReportsOneSumAndFreesEveryRow) {
  // In the second case 12 grams bring 68.40 and cost 52.50 and 14.80, which leaves 1.10 as one sum
  // for both rows. An empty stash still gets a message but no sound, and otherwise there is one
  // sound for each row held.
  struct Case {
    std::vector<std::vector<const char*>> rows;
    const char *cashAfter, *message;
    std::size_t sounds;
  } cases[] = {
      {{}, "100.00", "Your stash has been sold, no profit or loss was made.", 0},
      {{{"Haze", "10", "5.25"}, {"Bred STR", "2", "7.40"}},
       "168.40",
       "Your stash has been sold for a profit of 1.10.",
       2},
      {{{"Haze", "2", "7.40"}}, "111.40", "Your stash has been sold for a loss of -3.40.", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    t.game.windows.Discard<Stashharvest>();
    for (std::size_t row = 0; row < c.rows.size(); ++row)
      Hold(static_cast<int>(row), c.rows[row][0], c.rows[row][1], c.rows[row][2]);
    main1().cash.caption = "100.00";
    RecordCommands();
    const std::size_t sounds = t.desktop.sound.played.size();

    stash().sellall_Click();

    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(main1().cash.caption.get(), c.cashAfter);
    // The word is sent once for each of the rows, free ones included, so the count does not depend
    // on the case.
    EXPECT_EQ(commands, std::vector<std::string>(kStashRows, "checkobj"));
    EXPECT_EQ(t.desktop.sound.played.size(), sounds + c.sounds);
    for (int row = 0; row < kStashRows; ++row) EXPECT_EQ(Row(row), " 0 0.00") << row;
    EXPECT_EQ(main1().stash.caption.get(), "0");
  }
}

// The two prices are set apart to tell them from each other: Haze brings 9.00, the bred row 2.00.
// Both equal what was paid, so a wrong price would show in the message as well as in the cash.
TEST_F(TradingTest, TheBredRowOfAWholeSaleTakesTheFirstStrainsPrice) {
  data().strain[0] = "2.00";
  data().strain[5] = "9.00";
  Hold(0, "Haze", "1", "9.00");
  Hold(1, "Bred STR", "1", "2.00");
  stash().sellall_Click();
  EXPECT_EQ(main1().cash.caption.get(), "11.00");
  EXPECT_EQ(Message(), "Your stash has been sold, no profit or loss was made.");
}

TEST_F(TradingTest, EachHotSpotShowsItsPressedPictureWhileHeld) {
  // Pointers to members let one loop run the same check on the three buttons, each with its own
  // handlers and picture.
  struct Case {
    void (Stashharvest::*down)();
    void (Stashharvest::*up)();
    Picture Stashharvest::*picture;
  } cases[] = {
      {&Stashharvest::buy_MouseDown, &Stashharvest::buy_MouseUp, &Stashharvest::buyimage},
      {&Stashharvest::sell_MouseDown, &Stashharvest::sell_MouseUp, &Stashharvest::sellimage},
      {&Stashharvest::sellall_MouseDown, &Stashharvest::sellall_MouseUp,
       &Stashharvest::sellallimage},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE((stash().*c.picture).visible);
    (stash().*c.down)();
    EXPECT_TRUE((stash().*c.picture).visible);
    (stash().*c.up)();
    EXPECT_FALSE((stash().*c.picture).visible);
  }
}

}  // namespace
}  // namespace tamsel

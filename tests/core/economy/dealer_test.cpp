/*
 * Exercises the random trader event of a step, chiefly the dealer's offer: how it is rolled,
 * priced, accepted and declined. RollTraderEvent takes one draw to pick the event and, for a
 * dealer who can make an offer, a second for the strain. The offer then waits in the Dealer window
 * until a click settles it against the cash in Main1 and the rows in Stashharvest. A flag in Data
 * makes the dealer roll after an offer idle. Draws have to be queued in the fake random source
 * before the roll, in the order the code takes them.
 */
#include "economy/dealer.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/market.h"
#include "economy/sellfriend.h"
#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

// The trader roll scales a draw by 15 and rounds it, so 1/15 lands on 1, the dealer.
constexpr double kDealerDraw = 1 / 15.0;

// A "full" game in the step that brought the clock to 204 hours, at the trader
// roll, with 100.00 in cash.
class DealerTest : public ::testing::Test {
 protected:
  DealerTest() {
    data().time = "204";
    main1().cash.caption = "100.00";
    // The roll is skipped when the advice line has moved on to another text, so the fixture has to
    // set this one.
    ShowAdvice(t.game, "Updating...");
  }
  Data& data() { return t.game.windows.Get<Data>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Stashharvest& stash() { return t.game.windows.Get<Stashharvest>(); }
  Dealer& dealer() { return t.game.windows.Get<Dealer>(); }
  bool Offered() { return t.game.windows.IsShowing<Dealer>(); }
  // The roll, then the strain drawn from the ten the dealer sells.
  void RollDealer(int strain) {
    // Dividing by 9 puts the draw on the strain's own index once it is scaled back and rounded: 6
    // / 9.0 picks strain 6, Master Kush.
    t.desktop.random.Push({kDealerDraw, strain / 9.0});
    RollTraderEvent(t.game);
  }
  void Hold(int row, const std::string& name, const std::string& grams, const std::string& paid) {
    stash().strain[row] = name;
    stash().sweight[row].caption = grams;
    stash().pricepaid[row].caption = paid;
  }
  // Joins name, grams and price paid for one comparison; an unused row reads " 0 0.00" because its
  // name is empty.
  std::string Row(int row) {
    return stash().strain[row].get() + " " + stash().sweight[row].caption.get() + " " +
           stash().pricepaid[row].caption.get();
  }

  testing::TestGame t;
};

// The market price of 5.70 less a discount of 1.00 gives 4.70 a gram, and 5 x 4.70 = 23.50.
TEST_F(DealerTest, AnAfghanOfferAtHour204AndItsAccept) {
  RollDealer(0);
  ASSERT_TRUE(Offered());
  EXPECT_EQ(dealer().otext.caption.get(),
            "Your dealer has 5 grams of Afghan for 23.50. The market price for 5 grams is 28.50.");
  EXPECT_EQ(dealer().strain.get(), "Afghan");
  EXPECT_EQ(dealer().amount.get(), "5");
  EXPECT_EQ(dealer().price.get(), "23.50");
  EXPECT_EQ(dealer().pricepergram.get(), "4.70");
  EXPECT_EQ(data().dealer.get(), 1);
  // The offer leaves the advice line alone, so the second roll below is not skipped.
  EXPECT_EQ(main1().info.caption.get(), "Updating...");

  dealer().theoption_Click();
  EXPECT_EQ(Row(0), "Afghan 5 4.70");
  EXPECT_EQ(main1().cash.caption.get(), "76.50");
  EXPECT_EQ(main1().stash.caption.get(), "5");
  // Find does not build a missing window, so null means that the offer was discarded and not just
  // hidden.
  EXPECT_EQ(t.game.windows.Find<Dealer>(), nullptr);
  ASSERT_FALSE(t.desktop.sound.played.empty());
  EXPECT_EQ(t.desktop.sound.played.back().filename(), "paid.wav");

  // The next dealer roll draws no strain: it only clears the flag.
  t.desktop.random.Push(kDealerDraw);
  RollTraderEvent(t.game);
  EXPECT_EQ(data().dealer.get(), 0);
  EXPECT_FALSE(Offered());
  EXPECT_EQ(t.desktop.random.Remaining(), 0u);
}

// Discounts and amounts differ by strain: Master Kush goes from 5.70 to 4.50 a gram, and 4.5 x
// 4.50 = 20.25. Where the discount uses up the price, the offer costs a flat 1.00 and the price
// per gram is worked back from that: 1.00 / 3 = 0.33.
TEST_F(DealerTest, OffersAtTheirPricesAndTheGramsTheyAdd) {
  const struct {
    int strain;
    const char* marketPrice;
    const char* price;
    const char* perGram;
    const char* row;
  } cases[] = {
      {1, "2.00", "1.00", "0.33", "Big Bud 3 0.33"},  // the discount eats the price
      {5, "2.50", "1.00", "0.50", "Haze 2 0.50"},
      {7, "2.10", "1.00", "0.14", "Northern Lights 7 0.14"},
      {6, "5.70", "20.25", "4.50", "Master Kush 4.5 4.50"},
      {8, "5.70", "26.40", "4.80", "Top44 5.5 4.80"},
      {9, "12.00", "163.50", "10.90", "White Widow 15 10.90"},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    fresh.game.windows.Get<Data>().time = "204";
    fresh.game.windows.Get<Data>().strain[c.strain] = c.marketPrice;
    // Enough for the dearest case, 163.50, so the cash test cannot stop an offer here.
    fresh.game.windows.Get<Main1>().cash.caption = "200.00";
    ShowAdvice(fresh.game, "Updating...");
    fresh.desktop.random.Push({kDealerDraw, c.strain / 9.0});
    RollTraderEvent(fresh.game);
    ASSERT_TRUE(fresh.game.windows.IsShowing<Dealer>()) << c.row;
    Dealer& offer = fresh.game.windows.Get<Dealer>();
    EXPECT_EQ(offer.price.get(), c.price) << c.row;
    EXPECT_EQ(offer.pricepergram.get(), c.perGram) << c.row;
    offer.theoption_Click();
    const Stashharvest& held = fresh.game.windows.Get<Stashharvest>();
    EXPECT_EQ(held.strain[0].get() + " " + held.sweight[0].caption.get() + " " +
                  held.pricepaid[0].caption.get(),
              c.row);
  }
}

// An offer for nothing is made even when the cash is below its price of 1.00.
TEST_F(DealerTest, TheCashIsTestedAgainstTheComputedPrice) {
  data().strain[1] = "2.00";
  main1().cash.caption = "0.50";
  RollDealer(1);
  ASSERT_TRUE(Offered());
  // The floor of 1.00 is put in after the cash test; compared with 1.00, a cash of 0.50 would have
  // blocked the offer.
  EXPECT_EQ(dealer().price.get(), "1.00");
}

// With the flag still at 0 the next dealer roll is free to make an offer, unlike after a roll that
// meets a full stash. The limits are tight: 1.99 is a cent under the 2.00 that still gets an
// offer, and 23.49 is a cent under Afghan's 23.50.
TEST_F(DealerTest, OffersThatCannotBeMadeLeaveTheFlagDown) {
  const struct {
    const char* why;
    void (*setUp)(testing::TestGame&);
  } cases[] = {
      {"strain stashed",
       [](testing::TestGame& g) { g.game.windows.Get<Stashharvest>().strain[0] = "Afghan"; }},
      {"price below 2.00",
       [](testing::TestGame& g) { g.game.windows.Get<Data>().strain[0] = "1.99"; }},
      {"cash short",
       [](testing::TestGame& g) { g.game.windows.Get<Main1>().cash.caption = "23.49"; }},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    fresh.game.windows.Get<Data>().time = "204";
    fresh.game.windows.Get<Main1>().cash.caption = "100.00";
    ShowAdvice(fresh.game, "Updating...");
    // Runs after the common setup so that it can overwrite the cash set there.
    c.setUp(fresh);
    fresh.desktop.random.Push({kDealerDraw, 0.0});
    RollTraderEvent(fresh.game);
    EXPECT_FALSE(fresh.game.windows.IsShowing<Dealer>()) << c.why;
    EXPECT_EQ(fresh.game.windows.Get<Data>().dealer.get(), 0) << c.why;
  }
}

TEST_F(DealerTest, AFullStashBringsNoOfferButIdlesTheNextDealerRoll) {
  for (int row = 0; row < kStashRows; ++row) Hold(row, "Bred " + std::to_string(row), "1", "0.00");
  // Two event draws are queued and no strain draw: the full stash ends the first roll before a
  // strain is picked.
  t.desktop.random.Push({kDealerDraw, kDealerDraw});
  RollTraderEvent(t.game);
  EXPECT_EQ(data().dealer.get(), 1);
  RollTraderEvent(t.game);
  EXPECT_EQ(data().dealer.get(), 0);
  EXPECT_EQ(t.game.windows.Find<Dealer>(), nullptr);
}

TEST_F(DealerTest, AcceptWithNoRoomOrTooLittleCashKeepsTheOfferOpen) {
  RollDealer(0);
  // The offer was affordable when it was made; accepting tests the cash again, so money spent in
  // the meantime counts.
  main1().cash.caption = "20.00";
  dealer().theoption_Click();
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), "You can't afford this deal.");
  EXPECT_TRUE(Offered());
  EXPECT_EQ(main1().cash.caption.get(), "20.00");
  EXPECT_EQ(Row(0), " 0 0.00");

  main1().cash.caption = "100.00";
  // Now the cash suffices, and the lack of a free row is what stops the deal.
  for (int row = 0; row < kStashRows; ++row) Hold(row, "Bred " + std::to_string(row), "1", "0.00");
  dealer().theoption_Click();
  EXPECT_TRUE(Offered());
  EXPECT_EQ(main1().cash.caption.get(), "100.00");
  EXPECT_EQ(Row(9), "Bred 9 1 0.00");
}

// Bought on the market board since the offer: the deal joins that row.
TEST_F(DealerTest, AcceptAddsToTheStrainsRowAtTheAveragePricePaid) {
  RollDealer(0);
  // Filled after the roll, because a strain already in the stash gets no offer.
  Hold(0, "Afghan", "5", "5.70");
  dealer().theoption_Click();
  // (5 x 5.70 + 5 x 4.70) / 10 = 5.2, written without a trailing zero.
  EXPECT_EQ(Row(0), "Afghan 10 5.2");
  EXPECT_EQ(Row(1), " 0 0.00");
  EXPECT_EQ(main1().stash.caption.get(), "10");
}

TEST_F(DealerTest, DeclineDiscardsTheOfferAndTheNextDealerRollStaysIdle) {
  RollDealer(0);
  // Option 0 leaves the offer open; option 1 is the one that declines.
  dealer().option_Click(0);
  EXPECT_TRUE(Offered());
  dealer().option_Click(1);
  EXPECT_EQ(t.game.windows.Find<Dealer>(), nullptr);
  EXPECT_EQ(main1().cash.caption.get(), "100.00");
  // Declining does not reset the flag; that is left to the next dealer roll.
  EXPECT_EQ(data().dealer.get(), 1);
}

TEST(TraderRoll, RollsOnlyPastHour200WhileTheAdviceReadsUpdating) {
  const struct {
    const char* hours;
    const char* advice;
    const char* gameType;
    bool rolls;
  } cases[] = {
      {"200", "Updating...", "full", false},     {"204", "Updating...", "full", true},
      {"204", "Update Complete", "full", false}, {"204", "Your Haze needs water.", "full", false},
      {"204", "Updating...", "sim", false},
  };
  for (const auto& c : cases) {
    testing::TestGame t;
    t.game.windows.Get<Data>().time = c.hours;
    t.game.windows.Get<Data>().gametype = c.gameType;
    ShowAdvice(t.game, c.advice);
    t.desktop.random.Push(0.5);  // 7.5 rounds to 8: no event
    RollTraderEvent(t.game);
    // A roll that runs takes the one queued draw, so the number left over tells whether it ran
    // even though this draw brings no event.
    EXPECT_EQ(t.desktop.random.Remaining(), c.rolls ? 0u : 1u) << c.hours << " " << c.advice;
  }
}

TEST(TraderRoll, TheSecondDrawStartsATrendAndTheThirdAsksTheFriend) {
  testing::TestGame t;
  t.game.windows.Get<Data>().time = "204";
  ShowAdvice(t.game, "Updating...");
  // 2 / 15.0 scales to event 2, the trend, and 3 / 15.0 further down to event 3, the friend; the
  // draws queued behind them are for the event picked.
  t.desktop.random.Push({2 / 15.0, 0.0, 0.0});
  RollTraderEvent(t.game);
  EXPECT_TRUE(t.game.windows.IsShowing<Market>());
  EXPECT_EQ(t.game.windows.Get<Data>().marketchange.get(), "averagemediumrise");

  Stashharvest& stash = t.game.windows.Get<Stashharvest>();
  stash.strain[0] = "Haze";
  stash.sweight[0].caption = "10";
  t.desktop.random.Push({3 / 15.0, 0.0, 0.3});
  RollTraderEvent(t.game);
  EXPECT_TRUE(t.game.windows.IsShowing<Sellfriend>());
  EXPECT_FALSE(t.game.windows.IsShowing<Dealer>());
}

}  // namespace
}  // namespace tamsel

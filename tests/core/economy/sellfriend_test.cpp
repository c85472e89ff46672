/*
 * Checks the friend who offers to buy a row of the stash. OfferFriendPurchase draws a row and then
 * a price factor, and opens a Sellfriend window that remembers the offer; accepting looks for the
 * same strain and grams again, pays the cash and empties the row, while closing drops the offer.
 * The same window also shows harvest notices, and an offer made meanwhile waits until the notice
 * is closed. Tests use Find to check that the window is gone, since Get would load it again.
 */
#include "economy/sellfriend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

class SellfriendTest : public ::testing::Test {
 protected:
  Stashharvest& stash() { return t.game.windows.Get<Stashharvest>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Sellfriend& friendWindow() { return t.game.windows.Get<Sellfriend>(); }
  // Fills the three values of a row that a sale uses; the price paid decides between profit and
  // loss.
  void Hold(int row, const std::string& name, const std::string& grams, const std::string& paid) {
    stash().strain[row] = name;
    stash().sweight[row].caption = grams;
    stash().pricepaid[row].caption = paid;
  }
  // For rows that do make an offer: without one the factor draw would stay behind in the source.
  void Offer(double rowDraw, double factorDraw) {
    t.desktop.random.Push({rowDraw, factorDraw});
    OfferFriendPurchase(t.game);
  }
  // Gives name, grams and price paid in one string; a free row reads " 0 0.00", with nothing
  // before the first space.
  std::string Row(int row) {
    return stash().strain[row].get() + " " + stash().sweight[row].caption.get() + " " +
           stash().pricepaid[row].caption.get();
  }
  std::string Message() { return t.game.windows.Get<Omsgbox>().otext.caption.get(); }

  testing::TestGame t;
};

// The strain's 5.70 times 1.5 is 8.55 per gram, so 28 grams bring 239.40. They cost 28 times 5.70,
// or 159.60, which leaves a profit of 79.80 and takes the cash from 100.00 to 339.40.
TEST_F(SellfriendTest, AnOfferForTwentyEightGramsAndItsAccept) {
  Hold(0, "Afghan", "28", "5.70");
  main1().cash.caption = "100.00";
  Offer(0.0, 0.3);  // row 0; a factor of 0.60 becomes 1.5
  ASSERT_TRUE(t.game.windows.IsShowing<Sellfriend>());
  EXPECT_EQ(friendWindow().otext.caption.get(),
            "A friend has heard that your stash of Afghan is some quality weed, he'd like to "
            "buy it off you for 239.40.");
  EXPECT_EQ(friendWindow().friendprice.get(), "8.55");
  EXPECT_TRUE(friendWindow().buyoption.visible);

  friendWindow().buyoption_Click();
  EXPECT_EQ(Message(), "Your Afghan has been sold for a profit of 79.80.");
  EXPECT_EQ(main1().cash.caption.get(), "339.40");
  EXPECT_EQ(Row(0), " 0 0.00");
  EXPECT_EQ(main1().stash.caption.get(), "0");
  EXPECT_EQ(t.game.windows.Find<Sellfriend>(), nullptr);
  ASSERT_FALSE(t.desktop.sound.played.empty());
  EXPECT_EQ(t.desktop.sound.played.back().filename(), "paid.wav");
}

// The draw times 35, rounded, is the row: 0.26 gives 9, which slides down to the last held row,
// while 0.29 gives 10 and makes no offer. A row whose name is a single space counts as held, so
// the slide from row 3 stops there, yet nothing is offered for it.
TEST_F(SellfriendTest, TheRowDrawSlidesDownOverFreeRowsAndOtherwiseMakesNoOffer) {
  const struct {
    const char* stash;
    double draw;
    int offeredRow;  // -1: no window at all
  } cases[] = {
      {"rows 0-2", 2 / 35.0, 2},
      {"rows 0-2", 0.26, 2},  // 9 slides to 2
      {"rows 0-2", 0.0, 0},
      {"rows 0-2", 1 / 35.0, 1},
      {"rows 0-2", 0.29, -1},
      {"rows 0-2", 0.999, -1},  // 10 and 35 lie beyond the rows
      {"empty", 0.1, -1},
      {"empty", 0.0, -1},
      {"blank row 1", 1 / 35.0, -1},
      {"blank row 1", 3 / 35.0, -1},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    Stashharvest& rows = fresh.game.windows.Get<Stashharvest>();
    const std::string kind = c.stash;
    std::vector<std::string> held;
    if (kind == "rows 0-2") held = {"Haze", "Kaya", "Venus"};
    if (kind == "blank row 1") held = {"Haze", " "};
    for (std::size_t row = 0; row < held.size(); ++row) rows.strain[row] = held[row];
    // Free rows get grams as well, so only the name can tell them from held ones.
    for (int row = 0; row < 3; ++row) rows.sweight[row].caption = "10";
    fresh.desktop.random.Push(c.draw);
    // The factor is drawn only once a row has been found, so it is scripted only for those cases.
    if (c.offeredRow >= 0) fresh.desktop.random.Push(0.75);
    OfferFriendPurchase(fresh.game);  // a second draw after no offer would throw
    const Sellfriend* offer = fresh.game.windows.Find<Sellfriend>();
    if (c.offeredRow < 0) {
      EXPECT_EQ(offer, nullptr) << kind << " " << c.draw;
      continue;
    }
    ASSERT_NE(offer, nullptr) << kind << " " << c.draw;
    EXPECT_EQ(offer->usingwhat.get(), std::to_string(c.offeredRow)) << c.draw;
  }
}

// The factor is twice the draw, and 1.00 or less is replaced by 1.5, so a friend pays more than
// the market price: 0.505 gives 1.01 and 5.70 becomes 5.76.
TEST_F(SellfriendTest, TheFactorAndThePriceOfStrainsOutsideTheCatalogue) {
  const struct {
    const char* strain;
    double factorDraw;
    const char* perGram;
  } cases[] = {
      {"Afghan", 0.5, "8.55"},    // exactly 1.00 becomes 1.5
      {"Afghan", 0.505, "5.76"},  // 1.01 stays
      {"Haze", 0.9999, "11.40"},  // 2.00
      {"STR8.67", 0.75, "9.00"},  // priced as the first strain
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    Data& data = fresh.game.windows.Get<Data>();
    // Sets the first strain apart from Haze at 5.70, so the 9.00 for STR8.67 can only come from
    // 6.00 times 1.5.
    data.strain[0] = "6.00";
    data.strain[5] = "5.70";
    fresh.game.windows.Get<Stashharvest>().strain[0] = c.strain;
    fresh.game.windows.Get<Stashharvest>().sweight[0].caption = "1";
    if (std::string(c.strain) == "Afghan") data.strain[0] = "5.70";
    fresh.desktop.random.Push({0.0, c.factorDraw});
    OfferFriendPurchase(fresh.game);
    EXPECT_EQ(fresh.game.windows.Get<Sellfriend>().friendprice.get(), c.perGram) << c.strain;
  }
}

// The offer was made for row 1, but the sale must follow Kaya to row 0, or it would sell Venus.
// Ten grams at 8.55 bring 85.50 against 200.00 paid, hence the loss of 114.50.
TEST_F(SellfriendTest, AcceptSellsTheOfferedStrainWhereverItNowStandsAndAtALoss) {
  Hold(0, "Haze", "5", "5.70");
  Hold(1, "Kaya", "10", "20.00");
  Hold(2, "Venus", "3", "1.00");
  main1().cash.caption = "1,000.00";
  Offer(1 / 35.0, 0.3);       // Kaya at 8.55
  EmptyStashRow(stash(), 0);  // Haze is sold and Kaya moves up to row 0
  CompactStashSlots(t.game, 0);
  friendWindow().buyoption_Click();
  EXPECT_EQ(Message(), "Your Kaya has been sold for a loss of -114.50.");
  EXPECT_EQ(main1().cash.caption.get(), "1,085.50");
  // The sale closes the gap as well: Venus moves up from row 1 to row 0.
  EXPECT_EQ(Row(0), "Venus 3 1.00");
  EXPECT_EQ(Row(1), " 0 0.00");
}

// Strain and grams must both still match. Otherwise the offer is dropped without touching the cash
// or the row, since its price was worked out for the old contents.
TEST_F(SellfriendTest, AnOfferForARowThatChangedIsNoLongerAvailable) {
  const std::vector<std::vector<std::string>> changes = {
      {"Haze", "12"},  // more grams bought since
      {"Kaya", "10"},  // another strain in its place
      {"", "0"},       // sold
  };
  for (const auto& change : changes) {
    testing::TestGame fresh;
    Stashharvest& rows = fresh.game.windows.Get<Stashharvest>();
    rows.strain[0] = "Haze";
    rows.sweight[0].caption = "10";
    fresh.desktop.random.Push({0.0, 0.3});
    OfferFriendPurchase(fresh.game);
    rows.strain[0] = change[0];
    rows.sweight[0].caption = change[1];
    Main1& main = fresh.game.windows.Get<Main1>();
    main.cash.caption = "50.00";
    fresh.game.windows.Get<Sellfriend>().buyoption_Click();
    EXPECT_EQ(fresh.game.windows.Get<Omsgbox>().otext.caption.get(),
              "This offer is no longer available.")
        << change[0];
    EXPECT_EQ(main.cash.caption.get(), "50.00");
    EXPECT_EQ(rows.strain[0].get(), change[0]);
    EXPECT_EQ(fresh.game.windows.Find<Sellfriend>(), nullptr);
  }
}

// The offer that comes while the notice is still unseen waits for it to close.
TEST_F(SellfriendTest, TheHarvestNoticeHidesAcceptUntilTheNextOfferAndCloseDiscards) {
  ShowFriendHarvestNotice(t.game, "A friend bought your harvest.");
  EXPECT_TRUE(t.game.windows.IsShowing<Sellfriend>());
  EXPECT_FALSE(friendWindow().buyoption.visible);
  EXPECT_EQ(friendWindow().otext.caption.get(), "A friend bought your harvest.");
  Hold(0, "Haze", "10", "5.70");
  Offer(0.0, 0.3);
  EXPECT_EQ(friendWindow().otext.caption.get(), "A friend bought your harvest.");
  // The first close ends only the notice and brings up the waiting offer, now with its accept
  // button; the second close discards the window.
  friendWindow().optionclose_Click();
  ASSERT_TRUE(t.game.windows.IsShowing<Sellfriend>());
  EXPECT_TRUE(friendWindow().buyoption.visible);
  // The first 38 characters are the fixed part of the offer text, up to the strain's name.
  EXPECT_EQ(friendWindow().otext.caption.get().substr(0, 38),
            "A friend has heard that your stash of ");
  friendWindow().optionclose_Click();
  EXPECT_EQ(t.game.windows.Find<Sellfriend>(), nullptr);
  EXPECT_EQ(Row(0), "Haze 10 5.70");
}

// The offer stays open across steps, but a new game takes none of the old one's
// offers with it.
TEST_F(SellfriendTest, TheOfferOutlivesStepsButNotANewGame) {
  Hold(0, "Haze", "10", "5.70");
  Offer(0.0, 0.3);
  const std::string text = friendWindow().otext.caption.get();
  main1().add12time_Click();  // no plants: the step itself draws nothing
  ASSERT_TRUE(t.game.windows.IsShowing<Sellfriend>());
  EXPECT_EQ(friendWindow().otext.caption.get(), text);
  // Clicks away the update's message before the new game starts.
  t.game.windows.Get<Omsgbox>().Form_Click();
  t.PushSteadyDrift();
  for (int draw = 0; draw < 2 * kStockStrainCount; ++draw) t.desktop.random.Push(0.5);
  t.game.windows.Get<Newgame>().newgameb_Click();
  EXPECT_EQ(t.game.windows.Find<Sellfriend>(), nullptr);
}

}  // namespace
}  // namespace tamsel

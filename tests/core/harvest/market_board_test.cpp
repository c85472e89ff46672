/*
 * Tests the price board of the stash window: how its lists are filled from the strain names and
 * the prices in Data, how a board row, the chooser or the close button sets the strain and price
 * to trade at, and what the amount box lets stand. The fixture writes its prices and then discards
 * the stash, so the first stash() in a test makes a window filled from them. A choice carries the
 * price it was made at, so a price that changes later reaches it with the next pick.
 */
#include "harvest/market_board.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

const std::vector<std::string> kNames(kStrainNames.begin(), kStrainNames.end());

class MarketBoardTest : public ::testing::Test {
 protected:
  // Every strain priced differently, so a wrong row shows as a wrong price.
  MarketBoardTest() {
    // The price follows from the index: Afghan at 0 costs 2.25, Haze at 5 costs 7.25 and Snow
    // White at 14 costs 16.25.
    for (int index = 0; index < kStockStrainCount; ++index)
      data().strain[index] = std::to_string(index + 2) + ".25";
    // The main window's load made the stash on the kit's prices; these tests
    // want one made on their own.
    t.game.windows.Discard<Stashharvest>();
  }
  Stashharvest& stash() { return t.game.windows.Get<Stashharvest>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  std::string Price(int index) { return data().strain[index].get(); }
  void ClickBoardRow(int row) {
    // The handler takes no row, so the selection has to be set before it runs.
    stash().List1.ListIndex = row;
    stash().List1_Click();
  }
  void ExpectChoice(const std::string& name, const std::string& price) {
    EXPECT_EQ(stash().strainlist.text, name);
    EXPECT_EQ(stash().coverup.get(), name);
    EXPECT_EQ(stash().strainprice0.get(), price);
  }

  testing::TestGame t;
};

TEST_F(MarketBoardTest, ACreatedWindowListsEveryStrainAndChoosesAfghan) {
  EXPECT_EQ(stash().List1.items, kNames);
  ASSERT_EQ(stash().List2.items.size(), kNames.size());
  for (int index = 0; index < kStockStrainCount; ++index)
    EXPECT_EQ(stash().List2.items[index], Price(index)) << index;
  EXPECT_EQ(stash().List2.items.back(), "16.25");  // Snow White's, not the sixteenth price
  EXPECT_TRUE(stash().List3.items.empty());
  EXPECT_EQ(stash().strainlist.list, kNames);
  EXPECT_EQ(stash().List1.ListIndex, -1);
  ExpectChoice("Afghan", "2.25");
}

TEST_F(MarketBoardTest, ANewGameChoosesAfghanAtItsDrawnPrice) {
  t.PushSteadyDrift();
  t.desktop.random.Push(0.75);  // Afghan: 5.70 + 1.50 - 1.00
  t.desktop.random.Push(0.5);
  // Two draws go to each strain and Afghan's are already queued, so the count starts at 2.
  for (int draw = 2; draw < 2 * kStockStrainCount; ++draw) t.desktop.random.Push(0.5);
  t.newgame.newgameb_Click();
  EXPECT_FALSE(stash().Visible());
  EXPECT_EQ(stash().List1.items, kNames);
  for (int index = 0; index < kStockStrainCount; ++index)
    EXPECT_EQ(stash().List2.items[index], Price(index)) << index;
  EXPECT_EQ(stash().amount.get(), "0");
  ExpectChoice("Afghan", "6.20");
}

TEST_F(MarketBoardTest, ABoardRowChoosesItsStrainAtTheCurrentPrice) {
  ClickBoardRow(5);
  ExpectChoice("Haze", "7.25");
  data().strain[5] = "9.99";  // a later move leaves the price of the choice
  EXPECT_EQ(stash().strainprice0.get(), "7.25");
}

TEST_F(MarketBoardTest, AChooserPickSelectsTheBoardRow) {
  // The chooser counts from one and the board from zero: item 3 is row 2, whose price is 2 + 2 and
  // a quarter.
  stash().strainlist_ItemClick("California Orange", 3);
  ExpectChoice("California Orange", "4.25");
  EXPECT_EQ(stash().List1.ListIndex, 2);
  stash().strainlist_ItemClick("Snow White", 15);
  ExpectChoice("Snow White", "16.25");
  EXPECT_EQ(stash().List1.ListIndex, 14);
}

TEST_F(MarketBoardTest, PicksNoControlCanSendChangeNothing) {
  ClickBoardRow(5);
  // With fifteen strains the items run from 1 to 15 and the rows from 0 to 14, so these lie just
  // outside both.
  for (int item : {0, -1, 16}) stash().strainlist_ItemClick("Venus", item);
  for (int row : {-1, 15}) ClickBoardRow(row);
  ExpectChoice("Haze", "7.25");
}

TEST_F(MarketBoardTest, CloseChoosesAfghanAgainButTheCrossKeepsTheChoice) {
  stash().Show();
  ClickBoardRow(5);
  stash().crossoff_Click();
  EXPECT_FALSE(stash().Visible());
  ExpectChoice("Haze", "7.25");

  stash().Show();
  data().strain[0] = "3.10";
  // Close reads Afghan's price afresh, so the 3.10 written while the window was open is the one
  // chosen.
  stash().close_Click();
  EXPECT_FALSE(stash().Visible());
  ExpectChoice("Afghan", "3.10");
  EXPECT_EQ(stash().List1.ListIndex, 0);
}

TEST_F(MarketBoardTest, RefillingTheBoardClearsItsSelectionButKeepsTheChoice) {
  ClickBoardRow(5);
  data().strain[5] = "9.99";
  FillMarketBoard(stash(), data());
  EXPECT_EQ(stash().List1.ListIndex, -1);
  EXPECT_EQ(stash().List2.items[5], "9.99");
  ExpectChoice("Haze", "7.25");
}

TEST_F(MarketBoardTest, OnlyOneToFiveDigitsStandAsTheAmount) {
  struct Case {
    const char* typed;
    const char* stands;
  };
  const Case cases[] =
      {
          {"12", "12"}, {"0", "0"},       {"99999", "99999"}, {"123456", ""}, {"12.5", ""},
          {"1.", ""},   {"abc", ""},      {"", ""},           {" 12", ""},    {"12 ", ""},
          {"-1", ""},   {"+1", ""},       {"1e2", ""},        {"9e99", ""},   {"1,234", ""},
          {"$12", ""},  {"\xd9\xa1", ""},  // an Arabic-Indic one is a digit, but not ASCII
      };
  for (const Case& c : cases) {
    // An accepted amount goes in first, so an empty result shows that the refused text cleared the
    // box and did not just leave it alone.
    stash().amount = "7";
    stash().amount = c.typed;
    EXPECT_EQ(stash().amount.get(), c.stands) << c.typed;
  }
}

}  // namespace
}  // namespace tamsel

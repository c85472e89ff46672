/*
 * Checks what a shop window does around its goods: loading, choosing a row, paying, closing and
 * switching to another shop. The tests call the seed shop's mouse and click handlers directly,
 * then read the outcome from captions, the message box and the recorded sounds. The windows belong
 * to one game, where Get loads a missing window and Find only looks, so a test that expects a
 * window to be gone must ask Find before Get. A purchase is checked against and taken from the
 * main window's cash, not the copy the shop holds.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "shell/blank.h"
#include "supplies/shoplights.h"
#include "supplies/shopseeds.h"

namespace tamsel {
namespace {

// The frame, seen through the seed shop: its rows 1 and 12 are headings, row 2
// (Afghan) is its first product at 9.99, row 13 (Venus) costs 19.99.
class ShopFrameTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Shopseeds& shop() { return t.game.windows.Get<Shopseeds>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  // Rows count from 1 while the catalogue counts from 0, hence row - 1; row must lie between 1 and
  // the catalogue's size or the lookup leaves the array.
  void Pick(int row) { shop().list_ItemClick(std::string(SeedShopCatalogue()[row - 1].text), row); }
  void Buy() {
    shop().buy_MouseDown();
    shop().buy_MouseUp();
  }

  testing::TestGame t;
};

TEST_F(ShopFrameTest, LoadingListsTheCatalogueChoosesTheFirstProductAndCopiesTheCash) {
  // The uneven amount proves that the shop formats its copy: 1234.5 must appear there as 1,234.50.
  main1().cash.caption = "1234.5";
  t.game.windows.Show<Shopseeds>();
  EXPECT_EQ(shop().list.list.size(), 17u);
  EXPECT_EQ(shop().list.list[11], "------Female Indoor seeds------");
  EXPECT_EQ(shop().list.text, "Afghan");
  EXPECT_EQ(shop().coverup.get(), "Afghan");
  EXPECT_EQ(shop().item.get(), "2");
  EXPECT_EQ(shop().object.get(), "9.99");
  EXPECT_EQ(shop().cash.get(), "1,234.50");
  EXPECT_EQ(shop().Label4.caption.get(), "Seed Shopping");
  EXPECT_FALSE(shop().buyimage.visible);
}

TEST_F(ShopFrameTest, ChoosingARowTakesItsTextNumberPriceAndDescription) {
  Pick(13);
  EXPECT_EQ(shop().coverup.get(), "Venus");
  EXPECT_EQ(shop().list.text, "Venus");
  EXPECT_EQ(shop().item.get(), "13");
  EXPECT_EQ(shop().object.get(), "19.99");
  EXPECT_NE(shop().info.get().find("skunk"), std::string::npos);
  Pick(1);
  EXPECT_EQ(shop().object.get(), "");
  EXPECT_EQ(shop().info.get(), "");
  Pick(12);
  EXPECT_NE(shop().info.get().find("feminized"), std::string::npos);
  // Nothing outside the list can be chosen.
  shop().list_ItemClick("Bogus", 18);
  // Rows 0 and 18 lie just outside the 17 rows on either side. Both clicks are ignored, so heading
  // 12 stays the chosen row.
  shop().list_ItemClick("Bogus", 0);
  EXPECT_EQ(shop().item.get(), "12");
}

TEST_F(ShopFrameTest, TheBuyRuleComparesThePriceWithThePlayersCurrentCash) {
  struct Case {
    const char* cash;
    int row;
    const char* box;
    const char* cashAfter;
  };
  // The first two cases sit on either side of the price: 9.99 buys a 9.99 pack and leaves 0.00,
  // while 9.98 is refused. The fourth shows that a comma in the cash is understood: 1,000.00 -
  // 19.99 = 980.01. The headings are refused with their own message, whatever the cash.
  const Case cases[] = {
      {"9.99", 2, "You have purchased 10 Afghan seeds.", "0.00"},
      {"9.98", 2, "You can't afford this item.", "9.98"},
      {"19.98", 13, "You can't afford this item.", "19.98"},
      {"1,000.00", 13, "You have purchased 10 Venus seeds.", "980.01"},
      {"5.00", 1, "You haven't selected anything to buy!", "5.00"},
      {"0.00", 12, "You haven't selected anything to buy!", "0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cash) + " row " + std::to_string(c.row));
    // Each case gets its own game, so the cash, the message box and the list of played sounds hold
    // the result of one purchase only.
    testing::TestGame fresh;
    Main1& main = fresh.game.windows.Get<Main1>();
    main.cash.caption = c.cash;
    Shopseeds& seeds = fresh.game.windows.Get<Shopseeds>();
    seeds.list_ItemClick(std::string(SeedShopCatalogue()[c.row - 1].text), c.row);
    seeds.buy_MouseDown();
    EXPECT_TRUE(seeds.buyimage.visible);
    seeds.buy_MouseUp();
    EXPECT_FALSE(seeds.buyimage.visible);
    EXPECT_EQ(fresh.game.windows.Get<Omsgbox>().otext.caption.get(), c.box);
    EXPECT_EQ(main.cash.caption.get(), c.cashAfter);
    const bool bought = std::string(c.box).starts_with("You have purchased");
    EXPECT_EQ(fresh.desktop.sound.played.size(), bought ? 1u : 0u);
    if (bought) {
      EXPECT_EQ(fresh.desktop.sound.played[0].filename(), "paid.wav");
    }
  }
}

TEST_F(ShopFrameTest, CashEarnedOrSpentWhileTheShopIsOpenIsNeverUndone) {
  main1().cash.caption = "100.00";
  t.game.windows.Show<Shopseeds>();
  // The shop copied 100.00 when it loaded. Paying from that copy would leave 90.01; the expected
  // 40.01 is 50.00 - 9.99.
  main1().cash.caption = "50.00";
  Buy();
  EXPECT_EQ(main1().cash.caption.get(), "40.01");
  main1().cash.caption = "5.00";
  Buy();
  EXPECT_EQ(Box(), "You can't afford this item.");
  EXPECT_EQ(main1().cash.caption.get(), "5.00");
}

TEST_F(ShopFrameTest, WithSoundEffectsOffAPurchasePlaysNothing) {
  t.game.windows.Get<Blank>().soundeffects = false;
  main1().cash.caption = "20.00";
  // No window is shown first: the shop loads on first use with Afghan already chosen, so the
  // purchase still costs 9.99.
  Buy();
  EXPECT_TRUE(t.desktop.sound.played.empty());
  EXPECT_EQ(main1().cash.caption.get(), "10.01");
}

TEST_F(ShopFrameTest, TheCrossHidesAndKeepsTheChosenRow) {
  t.game.windows.Show<Shopseeds>();
  Pick(7);
  shop().crossoff_Click();
  EXPECT_FALSE(t.game.windows.IsShowing<Shopseeds>());
  t.game.windows.Show<Shopseeds>();
  EXPECT_EQ(shop().coverup.get(), "Haze");
}

TEST_F(ShopFrameTest, CloseDiscardsSoTheNextShowingStartsAtTheFirstProduct) {
  t.game.windows.Show<Shopseeds>();
  Pick(7);
  shop().close_MouseDown();
  EXPECT_TRUE(shop().closeimage.visible);
  shop().close_MouseUp();
  // This check has to come before the next use of shop(), which would load a new window and hide
  // the discard.
  EXPECT_EQ(t.game.windows.Find<Shopseeds>(), nullptr);
  t.game.windows.Show<Shopseeds>();
  EXPECT_EQ(shop().coverup.get(), "Afghan");
}

TEST_F(ShopFrameTest, AShopButtonSwitchesShopsAndComingBackStartsAfresh) {
  t.game.windows.Show<Shopseeds>();
  Pick(7);
  // In the seed shop, button 0 leads to the lights and button 1 to the compost. Pressing only
  // shows the pressed picture; the switch happens on release.
  shop().shop_MouseDown(0);
  EXPECT_TRUE(shop().shopimage[0].visible);
  EXPECT_EQ(shop().shopimage[0].file, "art/pressed_lights.bmp");
  EXPECT_EQ(shop().shopimage[1].file, "art/pressed_compost.bmp");
  shop().shop_MouseUp(0);
  EXPECT_TRUE(t.game.windows.IsShowing<Shoplights>());
  EXPECT_EQ(t.game.windows.Find<Shopseeds>(), nullptr);
  t.game.windows.Show<Shopseeds>();
  EXPECT_EQ(shop().coverup.get(), "Afghan");
  EXPECT_FALSE(shop().shopimage[0].visible);
}

TEST_F(ShopFrameTest, LoadingAShopDiscardsTheOthers) {
  t.game.windows.Show<Shoplights>();
  t.game.windows.Show<Shopseeds>();
  EXPECT_EQ(t.game.windows.Find<Shoplights>(), nullptr);
}

}  // namespace
}  // namespace tamsel

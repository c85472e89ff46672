/*
 * Checks the light shop, which puts a bought lamp into the stock window and offers it as a light
 * source on the plant tabs. A purchase is refused for a heading, for a lamp already in stock or
 * when the five places are full, and a refusal costs nothing. The stock's light texts decide which
 * place is free, so tests also write them directly to imitate a restored game. The wording of the
 * messages depends on the difficulty chosen in the level window.
 */
#include "supplies/shoplights.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "supplies/lightstock.h"

namespace tamsel {
namespace {

class ShopLightsTest : public ::testing::Test {
 protected:
  ShopLightsTest() { main1().cash.caption = "1000.00"; }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Shoplights& shop() { return t.game.windows.Get<Shoplights>(); }
  Lightstock& stock() { return t.game.windows.Get<Lightstock>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  void Pick(int row) {
    shop().list_ItemClick(std::string(LightShopCatalogue()[row - 1].text), row);
  }
  void Buy(int row) {
    Pick(row);
    shop().buy_MouseDown();
    shop().buy_MouseUp();
  }

  testing::TestGame t;
};

TEST_F(ShopLightsTest, OpensOnTheSmallestLampAndItsLongerDescription) {
  EXPECT_EQ(shop().list.list.size(), 14u);
  EXPECT_EQ(shop().list.list[7], "------Metal Halide (MH)------");
  EXPECT_EQ(shop().coverup.get(), "70w HPS");
  EXPECT_EQ(shop().item.get(), "2");
  EXPECT_EQ(shop().object.get(), "29.99");
  EXPECT_EQ(shop().info.get(), "70 watt High Power Sodium. Suitable for a very small grow space.");
  EXPECT_EQ(shop().Label4.caption.get(), "Lights Shopping");
  // Row 2 is chosen already, but clicking it replaces the opening description with the catalogue's
  // own, which is worded differently.
  Pick(2);
  EXPECT_EQ(shop().info.get(), "70 watt High Power Sodium. Not suitable for more than one plant.");
  Pick(14);
  EXPECT_EQ(shop().object.get(), "199.99");
  // Row 8 is a heading, so it clears the price and the description that row 14 left behind.
  Pick(8);
  EXPECT_EQ(shop().object.get(), "");
  EXPECT_EQ(shop().info.get(), "");
}

TEST_F(ShopLightsTest, BuyingAtOnceBuysTheSmallestLampIntoTheFirstPlace) {
  // The release alone makes the purchase; the press only changes the button's picture. 1000.00 -
  // 29.99 = 970.01.
  shop().buy_MouseUp();
  EXPECT_EQ(stock().light[0].get(), "70w HPS");
  EXPECT_TRUE(stock().lselect[0].enabled);
  EXPECT_EQ(main1().cash.caption.get(), "970.01");
  // The lamp is listed for all three plant slots at once, but a slot's menu opens only when it has
  // a plant.
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(main1().psource[slot].list, std::vector<std::string>{"70w HPS"}) << slot;
    EXPECT_FALSE(main1().psource[slot].enabled) << slot;  // no plant anywhere
  }
  ASSERT_EQ(t.desktop.sound.played.size(), 1u);
  EXPECT_EQ(t.desktop.sound.played[0].filename(), "paid.wav");
}

TEST_F(ShopLightsTest, ALampIsBoughtOnceAndOnlyFiveFitWithoutCharge) {
  // A name and an enabled tick box make slot 1 count as planted, so its light source menu is
  // enabled after a purchase while that of slot 0 stays disabled.
  main1().pname[1].caption = "Haze";
  main1().pselect[1].enabled = true;
  Buy(2);
  Buy(9);
  EXPECT_EQ(stock().light[1].get(), "70w MH");
  EXPECT_TRUE(main1().psource[1].enabled);
  EXPECT_FALSE(main1().psource[0].enabled);
  // Rows 2 and 9 are two kinds of lamp with the same wattage. Both were accepted above, so the
  // whole name decides what counts as owned.
  for (int row : {2, 9}) {
    Buy(row);
    EXPECT_EQ(Box(), "You have already purchased this light.");
  }
  for (int row : {3, 4, 5}) Buy(row);
  // Three more lamps fill the five places. The cash is noted here so that the refused sixth can be
  // shown to cost nothing.
  const std::string cash = main1().cash.caption.get();
  Buy(14);
  EXPECT_EQ(Box(), "You don't have any more available spaces to purchase a new light.");
  EXPECT_EQ(main1().cash.caption.get(), cash);
  EXPECT_EQ(main1().psource[2].list.size(), 5u);
  EXPECT_EQ(t.desktop.sound.played.size(), 5u);
}

TEST_F(ShopLightsTest, AfterALoadNewLampsGoBehindTheRestoredOnes) {
  // Only the texts are written, without any purchase in this session. The shop has to find place 2
  // from the stock itself; a count of its own purchases would overwrite place 0.
  stock().light[0] = "400w HPS";
  stock().light[1] = "600w MH";
  Buy(12);
  EXPECT_EQ(stock().light[2].get(), "400w MH");
  // Places 3 and 4 complete the set of five, so the next lamp is refused although the shop has
  // sold just one.
  stock().light[3] = "1000w HPS";
  stock().light[4] = "1000w MH";
  Buy(4);
  EXPECT_EQ(Box(), "You don't have any more available spaces to purchase a new light.");
}

TEST_F(ShopLightsTest, AHeadingCannotBeBought) {
  Buy(1);
  EXPECT_EQ(Box(), "You haven't selected anything to buy!");
  EXPECT_EQ(stock().light[0].get(), "");
  // The amount is unchanged; it was set as 1000.00 and reads back with a thousands comma.
  EXPECT_EQ(main1().cash.caption.get(), "1,000.00");
}

struct DifficultyCase {
  Difficulty difficulty;
  std::string box;
  std::string advice;
};

TEST_F(ShopLightsTest, TheMessagesSayMoreTheLessTheGrowerKnows) {
  const std::string bought =
      "You have purchased a 250w HPS light. This light will now appear under Light Source on the "
      "plant tabs.";
  const std::string useIt =
      "You have bought a new light, to use it select the light source menu on your plant tabs.";
  // The box text is the same for the two upper levels, and only the main window's advice gets
  // shorter for an expert. A novice gets an extra sentence in both places.
  const std::vector<DifficultyCase> cases = {
      {Difficulty::Novice,
       bought + " You will need to set the light cycle in the second menu and also adjust the "
                "light distance.",
       useIt + " You can set the amount of hours it is switched on from the light cycle menu."},
      {Difficulty::Intermediate, bought, useIt},
      {Difficulty::Expert, bought, "You have bought a new light."},
  };
  for (const DifficultyCase& c : cases) {
    SCOPED_TRACE(c.advice);
    // A new game for each level keeps the lamp unowned; in a shared one the second purchase of the
    // 250w HPS would be refused.
    testing::TestGame fresh;
    fresh.game.windows.Get<Level>().Select(c.difficulty);
    fresh.game.windows.Get<Main1>().cash.caption = "100.00";
    Shoplights& shop = fresh.game.windows.Get<Shoplights>();
    shop.list_ItemClick("250w HPS", 4);
    shop.buy_MouseUp();
    EXPECT_EQ(fresh.game.windows.Get<Omsgbox>().otext.caption.get(), c.box);
    EXPECT_EQ(fresh.game.windows.Get<Main1>().info.caption.get(), c.advice);
    EXPECT_EQ(fresh.game.windows.Get<Main1>().buttons.file, "\\skin\\buttonsinfo1.bmp");
  }
}

}  // namespace
}  // namespace tamsel

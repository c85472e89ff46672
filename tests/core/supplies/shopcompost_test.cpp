/*
 * Checks the compost shop, whose goods end up in the compost window as bags, pots or additives. A
 * test picks a row and buys it, then reads the compost window's fields along with the cash, the
 * message box and the main window's advice. Bags fill a fixed number of places, pots add to a
 * count for their size, and additives switch on a button. The novice tips depend on the
 * difficulty, the pots owned and a flag in the data window, so most tests run as an expert to keep
 * tips out of the message box.
 */
#include "supplies/shopcompost.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "supplies/compost.h"

namespace tamsel {
namespace {

constexpr const char* kOpeningTip =
    "TIP: You will need to buy compost from the top half of the menu, and also purchase pots or "
    "containers from the lower half of the menu.";
// This advice goes to the main window's info line, apart from the purchase message in the box.
constexpr const char* kPurchaseAdvice =
    "You have purchased from the compost shopping section, to use an item or view your current "
    "stock click on the pot button.";

class ShopcompostTest : public ::testing::Test {
 protected:
  // The level has to be set before the shop first loads, because a novice gets the opening tip at
  // loading.
  ShopcompostTest() {
    main1().cash.caption = "100.00";
    t.game.windows.Get<Level>().Select(Difficulty::Expert);
  }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  Compost& compost() { return t.game.windows.Get<Compost>(); }
  Shopcompost& shop() { return t.game.windows.Get<Shopcompost>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  std::string Cash() { return main1().cash.caption.get(); }
  void Pick(int row) {
    shop().list_ItemClick(std::string(CompostShopCatalogue()[row - 1].text), row);
  }
  void Buy() {
    shop().buy_MouseDown();
    shop().buy_MouseUp();
  }
  void BuyRow(int row) {
    Pick(row);
    Buy();
  }

  testing::TestGame t;
};

TEST_F(ShopcompostTest, OpensOnMultipurposeCompost) {
  t.game.windows.Show<Shopcompost>();
  EXPECT_EQ(shop().list.list.size(), 13u);
  EXPECT_EQ(shop().list.list[5], "------Pots & Containers------");
  EXPECT_EQ(shop().list.list[10], "------V & P-------");
  EXPECT_EQ(shop().list.text, "Multipurpose compost");
  EXPECT_EQ(shop().coverup.get(), "Multipurpose compost");
  EXPECT_EQ(shop().item.get(), "2");
  EXPECT_EQ(shop().object.get(), "2.99");
  EXPECT_EQ(shop().soilph.get(), "5.6");
  EXPECT_EQ(shop().info.get(),
            "Standard compost with low/moderate nutrient content. pH range 5.5 - 5.8");
  EXPECT_EQ(shop().Label4.caption.get(), "Compost Shopping");
}

TEST_F(ShopcompostTest, ChoosingARowShowsItsPriceAndKeepsTheLastCompostPh) {
  struct Case {
    int row;
    const char* price;
    const char* soilph;
  };
  // The order matters, since pots, additives and headings leave the pH as the last compost set it.
  // Row 3 sets 5.7 and the pot in row 7 keeps it; row 2 sets 5.6 and heading 6 keeps that; row 4
  // brings back 5.7, which holds to the end.
  const Case cases[] = {{3, "3.99", "5.7"}, {7, "1.99", "5.7"}, {2, "2.99", "5.6"},
                        {6, "", "5.6"},     {4, "4.49", "5.7"}, {13, "3.99", "5.7"},
                        {1, "", "5.7"},     {11, "", "5.7"}};
  for (const Case& c : cases) {
    Pick(c.row);
    EXPECT_EQ(shop().item.get(), std::to_string(c.row));
    EXPECT_EQ(shop().object.get(), c.price) << c.row;
    EXPECT_EQ(shop().soilph.get(), c.soilph) << c.row;
  }
  EXPECT_EQ(shop().info.get(), "");  // a heading says nothing
}

TEST_F(ShopcompostTest, BuyingRightAwayPutsABagIntoTheLowestFreePlace) {
  // Filling place 0 by hand makes place 1 the lowest free one. A test that started with every
  // place empty could not tell a search from a fixed index.
  compost().stype[0] = "Organic Compost";
  Buy();
  const Compost& c = compost();
  EXPECT_EQ(c.stype[1].get(), "Multipurpose compost");
  EXPECT_TRUE(c.typeselect[1].enabled);
  EXPECT_EQ(c.typen[1].get(), "50");
  EXPECT_EQ(c.sph[1].get(), "5.6");
  EXPECT_EQ(c.soilleft[1].get(), "20");
  EXPECT_EQ(c.contents[1].caption.get(), "Full");
  EXPECT_TRUE(c.dis[1].enabled);
  // 100.00 - 2.99 for the multipurpose compost.
  EXPECT_EQ(Cash(), "97.01");
  EXPECT_EQ(
      Box(),
      "You have purchased Multipurpose compost. Visit the Compost and Pots section to view or "
      "use your purchases.");
  EXPECT_EQ(main1().info.caption.get(), kPurchaseAdvice);
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
  ASSERT_EQ(t.desktop.sound.played.size(), 1u);
  EXPECT_FALSE(shop().buyimage.visible);
}

TEST_F(ShopcompostTest, ASixthBagIsRefusedUntilAPlaceIsDiscarded) {
  // Bags 0, 2 and 4 are row 3 and bags 1 and 3 are row 5. Both rows cost 3.99, so the five come to
  // 19.95 and leave 80.05.
  for (int bag = 0; bag < kCompostBagPlaces; ++bag) BuyRow(bag % 2 ? 5 : 3);
  EXPECT_EQ(Cash(), "80.05");
  BuyRow(4);
  EXPECT_EQ(Box(), "You have no more space to buy compost.");
  EXPECT_EQ(Cash(), "80.05");
  EXPECT_EQ(t.desktop.sound.played.size(), 5u);

  // Discarding frees place 2 in the middle of the full set. Row 4 is still the chosen row after
  // the refusal, so Buy needs no new pick and the 4.49 bag lands in that gap: 80.05 - 4.49 =
  // 75.56.
  compost().dis_Click(2);
  Buy();
  EXPECT_EQ(compost().stype[2].get(), "Organic Compost");
  EXPECT_EQ(compost().soilleft[2].get(), "20");
  EXPECT_EQ(Cash(), "75.56");
}

TEST_F(ShopcompostTest, PotsAreCountedInAndTheirSizeIsChosen) {
  struct Case {
    int row;
    int size;
    const char* count;
    const char* code;
    const char* compostPerPot;
  };
  // Rows 7 and 8 give five pots at a time, rows 9 and 10 a single one. Row 7 is bought twice with
  // row 10 in between, which shows that the count adds up from 5 to 10 and that the chosen size
  // goes back from 3 to 0 with the latest purchase.
  const Case cases[] = {{7, 0, "5", "3.5", "1"},
                        {10, 3, "1", "3GAL", "4"},
                        {7, 0, "10", "3.5", "1"},
                        {8, 1, "5", "5.0", "2"},
                        {9, 2, "1", "1GAL", "3"}};
  for (const Case& c : cases) {
    BuyRow(c.row);
    EXPECT_EQ(compost().numpots[c.size].get(), c.count) << c.row;
    EXPECT_EQ(compost().ChosenPotSize(), c.size) << c.row;
    EXPECT_EQ(compost().thepotsize.get(), c.code) << c.row;
    EXPECT_EQ(compost().minussoil.get(), c.compostPerPot) << c.row;
  }
}

TEST_F(ShopcompostTest, AdditivesStayOwnedAndCanBeBoughtAgain) {
  BuyRow(12);
  EXPECT_TRUE(compost().addverm.enabled);
  EXPECT_FALSE(compost().addperl.enabled);
  BuyRow(13);
  // The second pack is charged although the first already enabled the button: three packs at 3.99
  // make 11.97, leaving 88.03.
  BuyRow(13);
  EXPECT_TRUE(compost().addperl.enabled);
  EXPECT_EQ(Cash(), "88.03");
}

TEST_F(ShopcompostTest, AnyPurchaseRefreshesTheBagIndicators) {
  compost().stype[0] = "Organic Compost";
  compost().typen[0] = "50";
  compost().contents[0].caption = "Nearly Empty";  // as potting leaves it
  compost().contents[3].caption = "Half Full";
  // The additive touches no bag, yet buying it works out the indicators of all places again: place
  // 0 holds 50 and becomes Full, and place 3 has no compost and becomes N/A.
  BuyRow(12);
  EXPECT_EQ(compost().contents[0].caption.get(), "Full");
  EXPECT_EQ(compost().contents[3].caption.get(), "N/A");
}

TEST_F(ShopcompostTest, HeadingsAreRefused) {
  for (int row : {1, 6, 11}) {
    BuyRow(row);
    EXPECT_EQ(Box(), "You haven't selected anything to buy!") << row;
  }
  EXPECT_EQ(Cash(), "100.00");
  // A heading's text must not be stored as a bag either.
  EXPECT_EQ(compost().stype[0].get(), "");
}

TEST_F(ShopcompostTest, ANoviceGetsTheTipsUntilTheNoPotsTipHasBeenShown) {
  t.game.windows.Get<Level>().Select(Difficulty::Novice);
  t.game.windows.Show<Shopcompost>();
  EXPECT_EQ(Box(), kOpeningTip);
  // The tip comes from loading, so the shop is discarded rather than hidden; the box is hidden as
  // well before the second showing. The tip returns because composttip is still 0.
  t.game.windows.Discard<Shopcompost>();
  t.game.windows.Hide<Omsgbox>();
  t.game.windows.Show<Shopcompost>();
  EXPECT_EQ(Box(), kOpeningTip);

  // Vermiculite bought without pots gives the no-pots tip in place of the usual message and sets
  // composttip to 1. From then on the Perlite purchase gets the plain message, and loading the
  // shop again leaves that message in the box.
  BuyRow(12);
  EXPECT_EQ(Box(),
            "Vermiculite has been purchased. You currently have no pots or containers - buy these "
            "from the lower half of the pull down menu.");
  EXPECT_EQ(data().composttip.get(), 1);
  BuyRow(13);
  EXPECT_EQ(Box(),
            "You have purchased Perlite. Visit the Compost and Pots section to view or use your "
            "purchases.");
  t.game.windows.Discard<Shopcompost>();
  t.game.windows.Show<Shopcompost>();
  EXPECT_EQ(Box(),
            "You have purchased Perlite. Visit the Compost and Pots section to view or use "
            "your purchases.");
}

TEST_F(ShopcompostTest, ANoviceWhoBuysWithPotsOwnedKeepsTheOpeningTip) {
  t.game.windows.Get<Level>().Select(Difficulty::Novice);
  // Two pots of size 1 are enough to suppress the no-pots tip, so composttip stays 0 and the
  // opening tip stays due.
  compost().numpots[1] = "2";
  BuyRow(2);
  EXPECT_EQ(data().composttip.get(), 0);
  EXPECT_NE(Box().find("You have purchased Multipurpose compost."), std::string::npos);
  // Bought pots count after the purchase: buying the first pots gives no tip.
  compost().numpots[1] = "0";
  // The count was 0 before this purchase and is no longer 0 when the tip is decided, so the flag
  // is not set.
  BuyRow(9);
  EXPECT_EQ(data().composttip.get(), 0);
}

TEST_F(ShopcompostTest, OtherPlayersNeverSeeATip) {
  for (Difficulty level : {Difficulty::Intermediate, Difficulty::Expert}) {
    t.game.windows.Get<Level>().Select(level);
    // Discarding makes the shop load under the new level, and hiding the box clears away the
    // message of the previous round, which would otherwise fail the check below.
    t.game.windows.Discard<Shopcompost>();
    t.game.windows.Hide<Omsgbox>();
    t.game.windows.Show<Shopcompost>();
    EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
    BuyRow(12);
    EXPECT_EQ(Box(),
              "You have purchased Vermiculite. Visit the Compost and Pots section to view or use "
              "your purchases.");
    EXPECT_EQ(data().composttip.get(), 0);
  }
}

}  // namespace
}  // namespace tamsel

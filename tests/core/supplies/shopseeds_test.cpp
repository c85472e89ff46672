/*
 * Checks the seed shop's catalogue and the way packs of ten go into the seed stock. Tests buy by
 * strain name, which is turned into a row number, and then read the stock's strain and quantity
 * rows. The shop walks the stock from the top and uses the first row that is empty or already
 * holds the strain. When there is no such row the pack is refused and nothing is charged.
 */
#include "supplies/shopseeds.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/strain_catalogue.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

class SeedShopTest : public ::testing::Test {
 protected:
  void SetUp() override { main1().cash.caption = "1,000.00"; }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Shopseeds& shop() { return t.game.windows.Get<Shopseeds>(); }
  Seedstock& stock() { return t.game.windows.Get<Seedstock>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  // Returns the row counted from 1, or -1 for a name that is not listed. Headings are rows too, so
  // Buy can be given a heading's text.
  int RowOf(const std::string& strain) {
    const ShopCatalogue rows = SeedShopCatalogue();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
      if (rows[row].text == strain) return row + 1;
    return -1;
  }
  void Buy(const std::string& strain) {
    shop().list_ItemClick(strain, RowOf(strain));
    shop().buy_MouseDown();
    shop().buy_MouseUp();
  }
  // Fills a stock row directly, without payment or sound, and enables its check box as a purchase
  // would.
  void Stock(int row, const char* strain, const char* quantity) {
    stock().strain[row] = strain;
    stock().quantity[row] = quantity;
    stock().check[row].enabled = true;
  }

  testing::TestGame t;
};

TEST_F(SeedShopTest, ListsTheStockStrainsAtTheirPackPrices) {
  const ShopCatalogue rows = SeedShopCatalogue();
  ASSERT_EQ(rows.size(), 17u);
  // Indexes 0 and 11 are the headings. They explain the shift in the name check at the end: strain
  // 9 is found at index 10, but strain 10 at index 12, past the second heading.
  for (int row = 0; row < 17; ++row) {
    SCOPED_TRACE(row + 1);
    const bool heading = row == 0 || row == 11;
    EXPECT_EQ(rows[row].IsHeading(), heading);
    if (heading) continue;
    EXPECT_EQ(rows[row].price, row < 11 ? "9.99" : "19.99");
    EXPECT_FALSE(rows[row].description.empty());
  }
  EXPECT_EQ(rows[0].text, "------Regular Indoor Seeds------");
  EXPECT_EQ(rows[11].text, "------Female Indoor seeds------");
  // The strain rows spell the stock strains' names, in their order.
  for (int strain = 0; strain < kStockStrainCount; ++strain)
    EXPECT_EQ(rows[strain < 10 ? strain + 1 : strain + 2].text, kStrainNames[strain]);
}

TEST_F(SeedShopTest, OpeningAndBuyingAtOnceBuysAfghanWithTheLongerOpeningText) {
  t.game.windows.Show<Shopseeds>();
  // On loading, Afghan comes with a longer text than its catalogue entry. Clicking its row later
  // brings up the catalogue's text instead.
  EXPECT_GT(shop().info.get().size(), SeedShopCatalogue()[1].description.size());
  EXPECT_NE(shop().info.get().find("cured"), std::string::npos);
  shop().buy_MouseUp();
  EXPECT_EQ(Box(), "You have purchased 10 Afghan seeds.");
  EXPECT_EQ(stock().strain[0].get(), "Afghan");
  EXPECT_EQ(main1().cash.caption.get(), "990.01");
  shop().list_ItemClick("Afghan", 2);
  EXPECT_EQ(shop().info.get(), SeedShopCatalogue()[1].description);
}

TEST_F(SeedShopTest, PacksGoToTheFirstRowHoldingTheStrainOrEmpty) {
  Buy("Haze");
  // The second pack joins the first in row 0, giving 20 seeds, and is paid for again: 1,000.00 - 2
  // x 9.99 = 980.02. Kaya then costs 19.99 and leaves 960.03.
  Buy("Haze");
  EXPECT_EQ(stock().strain[0].get(), "Haze");
  EXPECT_EQ(stock().quantity[0].get(), "20");
  EXPECT_TRUE(stock().check[0].enabled);
  EXPECT_EQ(main1().cash.caption.get(), "980.02");

  Buy("Kaya");
  EXPECT_EQ(stock().strain[1].get(), "Kaya");
  EXPECT_EQ(main1().cash.caption.get(), "960.03");
  EXPECT_EQ(Box(), "You have purchased 10 Kaya seeds.");
}

TEST_F(SeedShopTest, AnEmptyRowBeforeTheStrainsRowTakesThePack) {
  // Row 3 already holds Haze, but the empty row 0 comes first in the walk. The strain ends up in
  // two rows, with 10 and 4 seeds, and they are not merged.
  Stock(3, "Haze", "4");
  Buy("Haze");
  EXPECT_EQ(stock().strain[0].get(), "Haze");
  EXPECT_EQ(stock().quantity[0].get(), "10");
  EXPECT_EQ(stock().quantity[3].get(), "4");
}

TEST_F(SeedShopTest, TenOtherStrainsLeaveNoRoomForAnEleventh) {
  for (int row = 0; row < kSeedRows; ++row)
    Stock(row, std::string(SeedShopCatalogue()[row + 1].text).c_str(), "3");
  // Confirms that the loop filled the last row, with the tenth regular strain, before the refusal
  // is tested.
  ASSERT_EQ(stock().strain[9].get(), "White Widow");

  Buy("Venus");
  EXPECT_EQ(Box(), "You already have enough different strains stocked.");
  EXPECT_EQ(main1().cash.caption.get(), "1,000.00");
  EXPECT_TRUE(t.desktop.sound.played.empty());

  // A full stock still takes a strain it holds: Top44 in row 8 goes from 3 to 13.
  Buy("Top44");
  EXPECT_EQ(stock().quantity[8].get(), "13");
  EXPECT_EQ(main1().cash.caption.get(), "990.01");
}

TEST_F(SeedShopTest, AHeadingCannotBeBought) {
  for (const char* heading :
       {"------Regular Indoor Seeds------", "------Female Indoor seeds------"}) {
    Buy(heading);
    EXPECT_EQ(Box(), "You haven't selected anything to buy!");
  }
  EXPECT_EQ(main1().cash.caption.get(), "1,000.00");
  EXPECT_EQ(stock().strain[0].get(), "");
}

}  // namespace
}  // namespace tamsel

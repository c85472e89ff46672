/*
 * Checks the equipment shop, where each piece is bought once and takes effect outside the shop: in
 * the climate settings, the shell's menus or the plant tabs. A test buys by row number and then
 * asks the climate functions whether the piece is owned and how it is set. Cash, message box and
 * sounds show whether a purchase went through or was refused. The windows share one game, so a
 * piece bought early in a test stays owned for the rest of it.
 */
#include "supplies/shopequipment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "climate/equipment.h"
#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// The values are the shop's row numbers, counted from 1. This catalogue has no headings, so the
// first row is already a product.
enum Row { kHumidifier = 1, kFan, kHeater, kPhTester };

class ShopEquipmentTest : public ::testing::Test {
 protected:
  // 200.00 covers one of each piece, so a refusal in these tests has another cause unless the test
  // lowers the cash.
  ShopEquipmentTest() { main1().cash.caption = "200.00"; }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Blank& blank() { return t.game.windows.Get<Blank>(); }
  Shopequipment& shop() { return t.game.windows.Get<Shopequipment>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  void Buy(int row) {
    shop().list_ItemClick(std::string(EquipmentShopCatalogue()[row - 1].text), row);
    shop().buy_MouseDown();
    shop().buy_MouseUp();
  }

  testing::TestGame t;
};

TEST_F(ShopEquipmentTest, OpensOnTheHumidifier) {
  EXPECT_EQ(shop().list.list,
            (std::vector<std::string>{"Humidifier", "Fan", "Mini Heater", "pH Tester"}));
  EXPECT_EQ(shop().coverup.get(), "Humidifier");
  EXPECT_EQ(shop().item.get(), "1");
  EXPECT_EQ(shop().object.get(), "29.99");
  EXPECT_EQ(shop().info.get().substr(0, 39), "Control the humidity of your grow room.");
  EXPECT_EQ(shop().Label4.caption.get(), "Equipment Shopping");
}

TEST_F(ShopEquipmentTest, TheHumidifierWorksAtOnceAndIsBoughtOnce) {
  Buy(kHumidifier);
  EXPECT_EQ(Box(),
            "You have purchased a humidifier, you can now adjust the humidity in your grow room.");
  EXPECT_TRUE(HumidifierOwned(t.game));
  EXPECT_TRUE(HumidifierOn(t.game));
  EXPECT_TRUE(blank().humidoffEnabled);
  EXPECT_TRUE(main1().humidity.enabled);
  EXPECT_EQ(main1().cash.caption.get(), "170.01");

  // Switching it off first shows that a refused second purchase has no side effect: the humidifier
  // stays off, the cash stays at 170.01 and no second sound is played.
  blank().humidoff_Click();
  Buy(kHumidifier);
  EXPECT_EQ(Box(), "You already have this item.");
  EXPECT_FALSE(main1().humidity.enabled);
  EXPECT_FALSE(HumidifierOn(t.game));
  EXPECT_EQ(main1().cash.caption.get(), "170.01");
  EXPECT_EQ(t.desktop.sound.played.size(), 1u);
}

// Holds a piece's row, its message and the two functions that report ownership and setting, so the
// fan and the heater run through the same checks.
struct SettingCase {
  int row;
  std::string message;
  bool (*owned)(Game&);
  int (*setting)(Game&);
};

TEST_F(ShopEquipmentTest, TheFanAndHeaterOpenTheirMenusSwitchedOff) {
  const std::vector<SettingCase> cases = {
      {kFan, "You have purchased a fan. Switch it on and adjust the speed in the top menu.",
       FanOwned, FanSpeed},
      {kHeater, "You have purchased a heater. Switch it on and set the power in the top menu.",
       HeaterOwned, HeaterPower},
  };
  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.message);
    Buy(c.row);
    EXPECT_EQ(Box(), c.message);
    EXPECT_TRUE(c.owned(t.game));
    // A setting of 0 means off. Unlike the humidifier, these pieces are owned after the purchase
    // but do not run yet.
    EXPECT_EQ(c.setting(t.game), 0);
    Buy(c.row);
    EXPECT_EQ(Box(), "You already have this item.");
  }
  EXPECT_FALSE(HumidifierOwned(t.game));
  EXPECT_EQ(main1().cash.caption.get(), "135.02");  // 200 - 19.99 - 44.99
  // Choosing the third fan entry gives speed 3, which shows that the bought fan's menu really
  // drives the setting.
  blank().SelectClimateSetting(&Blank::fan3Enabled);
  EXPECT_EQ(FanSpeed(t.game), 3);
}

TEST_F(ShopEquipmentTest, ThePhTesterShowsThePhOfPottedPlantsOnly) {
  const char* stages[] = {PlantStage::Vegetating, PlantStage::Germinating, PlantStage::Unplanted};
  Data& data = t.game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    main1().status[slot].caption = stages[slot];
    // All three slots store the same pH, so the difference on the tabs can only come from their
    // stages: slot 0 is vegetating and shows 6.2, the others show n/a.
    data.ph[slot] = "6.2";
  }
  Buy(kPhTester);
  EXPECT_EQ(Box(),
            "You have purchased a pH tester, the pH of your plants soil will now be displayed on "
            "their tabs.");
  EXPECT_EQ(data.phtest.get(), "yes");
  EXPECT_EQ(main1().pph[0].caption.get(), "6.2");
  EXPECT_EQ(main1().pph[1].caption.get(), "n/a");
  EXPECT_EQ(main1().pph[2].caption.get(), "n/a");
}

TEST_F(ShopEquipmentTest, ASecondPhTesterIsRefusedBeforeThePriceEvenWithoutCash) {
  Buy(kPhTester);
  // With no cash both refusals would apply, so the message tells which check runs first. The fan,
  // not owned yet, then gets the refusal for lack of cash.
  main1().cash.caption = "0.00";
  Buy(kPhTester);
  EXPECT_EQ(Box(), "You already have a pH tester.");
  Buy(kFan);
  EXPECT_EQ(Box(), "You can't afford this item.");
  EXPECT_FALSE(FanOwned(t.game));
  EXPECT_FALSE(shop().buyimage.visible);
}

TEST_F(ShopEquipmentTest, BuyingEveryPieceCostsTheirSum) {
  // This is the exact total: 29.99 + 19.99 + 44.99 + 5.99 = 100.96. The last purchase therefore
  // spends all the cash that is left and must still succeed.
  main1().cash.caption = "100.96";
  for (int row : {kHumidifier, kFan, kHeater, kPhTester}) Buy(row);
  EXPECT_EQ(main1().cash.caption.get(), "0.00");
  EXPECT_EQ(t.desktop.sound.played.size(), 4u);
}

}  // namespace
}  // namespace tamsel

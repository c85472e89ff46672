/*
 * Buys a fan in the equipment shop and checks that the purchase switches on the fan entry held by
 * Blank, not just the message. ShopOnScreen supplies the open shop, the cash and the clicks.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "../support/snapshot.h"
#include "mainwindow/omsgbox.h"
#include "shell/blank.h"
#include "shop_on_screen.h"
#include "supplies/shopequipment.h"

namespace tamsel {
namespace {

TEST(ShopEquipmentView, TheFanIsBoughtAndItsMenuOpens) {
  testing::ShopOnScreen<Shopequipment> shop;
  ASSERT_NE(shop.view, nullptr);
  EXPECT_EQ(shop.view->windowTitle(), "Equipment Shopping");
  EXPECT_EQ(testing::Shown(shop.List()), "Humidifier");
  // The shop opens on the humidifier, so the fan has to be picked before buying.
  shop.Pick(2);
  EXPECT_EQ(shop.Find<QLineEdit>("object").text(), "19.99");
  testing::SaveSnapshot(*shop.view, "shopequipment");
  shop.Buy();
  Game& game = shop.screen.t.game;
  EXPECT_TRUE(game.windows.Get<Blank>().fanEnabled);
  EXPECT_EQ(game.windows.Get<Omsgbox>().otext.caption.get(),
            "You have purchased a fan. Switch it on and adjust the speed in the top menu.");
}

}  // namespace
}  // namespace tamsel

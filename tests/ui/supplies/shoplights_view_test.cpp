/*
 * Buys a lamp and follows it to the places that must know of it: the lamp stock and the source
 * list of the first plant slot. ShopOnScreen opens the shop with 300.00 to spend.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "../support/snapshot.h"
#include "mainwindow/main1.h"
#include "shop_on_screen.h"
#include "supplies/lightstock.h"
#include "supplies/shoplights.h"

namespace tamsel {
namespace {

TEST(ShopLightsView, APickedLampIsBoughtIntoTheLampLists) {
  testing::ShopOnScreen<Shoplights> shop;
  ASSERT_NE(shop.view, nullptr);
  EXPECT_EQ(shop.view->windowTitle(), "Lights Shopping");
  EXPECT_EQ(shop.List().control().ListCount(), 14);
  EXPECT_EQ(shop.Find<QLineEdit>("object").text(), "29.99");
  shop.Pick(12);
  EXPECT_EQ(shop.Find<QLineEdit>("object").text(), "64.99");
  EXPECT_EQ(shop.Find<QPlainTextEdit>("info").toPlainText(), "400 watt Metal Halide.");
  testing::SaveSnapshot(*shop.view, "shoplights");
  shop.Buy();
  Game& game = shop.screen.t.game;
  // The lamp is stored under a short name, unlike the longer wording in the info field.
  EXPECT_EQ(game.windows.Get<Lightstock>().light[0].get(), "400w MH");
  EXPECT_EQ(shop.screen.main1().psource[0].list.front(), "400w MH");
  // 300.00 - 64.99 = 235.01.
  EXPECT_EQ(shop.screen.main1().cash.caption.get(), "235.01");
}

}  // namespace
}  // namespace tamsel

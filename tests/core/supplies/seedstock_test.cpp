/*
 * Checks the seed stock window by calling its event handlers directly. It keeps seed rows of which
 * one at a time can be chosen, a count of free plant slots stored as text, and buttons to close it
 * or go on to the seed shop. Rows and choice live in the window object, so they outlast hiding it.
 */
#include "supplies/seedstock.h"

#include <gtest/gtest.h>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "store/plant_slot.h"
#include "supplies/shopseeds.h"

namespace tamsel {
namespace {

class SeedStockTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Seedstock& stock() { return t.game.windows.Get<Seedstock>(); }
  // Leaves the row selectable but not chosen; that takes a check_Click.
  void Fill(int row, const char* strain) {
    stock().strain[row] = strain;
    stock().quantity[row] = "5";
    stock().check[row].enabled = true;
  }

  testing::TestGame t;
};

TEST_F(SeedStockTest, StartsWithTenEmptyRowsAndCountsTheFreeSlots) {
  for (int row = 0; row < kSeedRows; ++row) {
    EXPECT_EQ(stock().strain[row].get(), "");
    EXPECT_EQ(stock().quantity[row].get(), "0");
    EXPECT_FALSE(stock().check[row].enabled);
    EXPECT_EQ(stock().check[row].value.get(), 0);
  }
  EXPECT_EQ(stock().available.get(), "3");
  EXPECT_EQ(stock().ChosenRow(), -1);
}

// The count is stored, not worked out on reading. In the table the slots are filled before the
// window is first fetched, so its first count sees them; after that CountFreePlantSpaces has to
// renew it.
TEST_F(SeedStockTest, TheCountChangesOnlyWhenCountedAgain) {
  const struct {
    int occupied;
    const char* count;
  } cases[] = {{0, "3"}, {1, "2"}, {3, "0"}};
  for (const auto& c : cases) {
    testing::TestGame fresh;
    Main1& main = fresh.game.windows.Get<Main1>();
    for (int slot = 0; slot < c.occupied; ++slot) main.pname[slot].caption = "Haze";
    EXPECT_EQ(fresh.game.windows.Get<Seedstock>().available.get(), c.count);
  }

  main1().pname[1].caption = "Haze";
  stock().CountFreePlantSpaces();
  EXPECT_EQ(stock().available.get(), "2");
  ClearPlantSlot(t.game, 1);  // the plant died
  // Slot 1 is free again, which would make 3, but showing the window does not count, so 2 remains.
  t.game.windows.Show<Seedstock>();
  EXPECT_EQ(stock().available.get(), "2");
}

TEST_F(SeedStockTest, ChoosingARowSwitchesTheOthersOffAndOnlySelectableRowsCanBeChosen) {
  Fill(2, "Haze");
  Fill(5, "Kaya");
  stock().check_Click(2);
  stock().check_Click(5);
  EXPECT_EQ(stock().check[2].value.get(), 0);
  EXPECT_EQ(stock().ChosenRow(), 5);
  stock().check_Click(7);  // empty: not selectable
  // A number outside the ten rows has to be ignored as well, leaving row 5 chosen.
  stock().check_Click(42);
  EXPECT_EQ(stock().ChosenRow(), 5);
}

TEST_F(SeedStockTest, ClosingHidesAndKeepsTheRowsAndTheChoice) {
  Fill(1, "Haze");
  stock().check_Click(1);
  // Runs both ways of closing through a pointer to member, so they are held to the same result.
  for (void (Seedstock::*close)() : {&Seedstock::close_MouseUp, &Seedstock::crossoff_Click}) {
    t.game.windows.Show<Seedstock>();
    (stock().*close)();
    EXPECT_FALSE(t.game.windows.IsShowing<Seedstock>());
    t.game.windows.Show<Seedstock>();
    EXPECT_EQ(stock().strain[1].get(), "Haze");
    EXPECT_EQ(stock().ChosenRow(), 1);
  }
}

TEST_F(SeedStockTest, PressedPicturesShowOnlyWhileHeld) {
  stock().close_MouseDown();
  EXPECT_TRUE(stock().closeb.visible);
  stock().close_MouseUp();
  EXPECT_FALSE(stock().closeb.visible);
  stock().germclick_MouseDown();
  EXPECT_TRUE(stock().germover.visible);
  // The stock is empty, so this click is refused, and the picture still has to go off.
  stock().germclick_MouseUp();
  EXPECT_FALSE(stock().germover.visible);
}

TEST_F(SeedStockTest, BuyBringsUpTheSeedShopAndTheClickAfterChangesNothing) {
  t.game.windows.Show<Seedstock>();
  stock().buyclick_MouseDown();
  EXPECT_TRUE(stock().buy.visible);
  stock().buyclick_MouseUp();
  EXPECT_FALSE(stock().buy.visible);
  ASSERT_TRUE(t.game.windows.IsShowing<Shopseeds>());
  const auto serial = t.game.windows.Get<Shopseeds>().Serial();
  // Releasing the button has already opened the shop, so the click event that follows has to leave
  // the shop's serial as it was.
  stock().buyclick_Click();
  EXPECT_EQ(t.game.windows.Get<Shopseeds>().Serial(), serial);
  EXPECT_TRUE(t.game.windows.IsShowing<Seedstock>());
}

// The row returns to its new-game state: no strain, quantity 0 and not selectable. The choice has
// to go too, or ChosenRow would point at an empty row.
TEST_F(SeedStockTest, EmptyingARowClearsItsChoice) {
  Fill(4, "Haze");
  stock().check_Click(4);
  EmptySeedRow(stock(), 4);
  EXPECT_EQ(stock().strain[4].get(), "");
  EXPECT_EQ(stock().quantity[4].get(), "0");
  EXPECT_FALSE(stock().check[4].enabled);
  EXPECT_EQ(stock().ChosenRow(), -1);
}

}  // namespace
}  // namespace tamsel

/*
 * Tests the rows of the stash window and the total they give the main window. A row is spread over
 * three arrays, strain, sweight and pricepaid, under one index, and is free when it reads an empty
 * name, "0" and "0.00". Writing a strain's name or calling UpdateStashTotal adds up the grams into
 * the main window's stash and stashshow, except in a simulation game. CompactStashSlots closes the
 * gap a freed row leaves by copying the later rows up.
 */
#include "harvest/stash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

class StashTest : public ::testing::Test {
 protected:
  Stashharvest& stash() { return t.game.windows.Get<Stashharvest>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  // Rows 0 to count - 1 hold "S<row>", <row>1 grams at <row>.50 a gram.
  void HoldRows(int count) {
    // Name, grams and price differ from row to row, so a move that copies just part of a row shows
    // up: row 3 reads "S3 31 3.50".
    for (int row = 0; row < count; ++row) {
      const std::string n = std::to_string(row);
      stash().strain[row] = "S" + n;
      stash().sweight[row].caption = n + "1";
      stash().pricepaid[row].caption = n + ".50";
    }
  }
  // Each row as "name grams price".
  std::vector<std::string> Rows() {
    // The values are copied out, so a list taken before a call can be compared with the rows after
    // it. A free row reads " 0 0.00", its leading space following the empty name.
    std::vector<std::string> rows;
    for (int row = 0; row < kStashRows; ++row)
      rows.push_back(stash().strain[row].get() + " " + stash().sweight[row].caption.get() + " " +
                     stash().pricepaid[row].caption.get());
    return rows;
  }

  testing::TestGame t;
};

TEST_F(StashTest, TheMainWindowsLoadCreatesTheStashHiddenWithTenFreeRows) {
  main1();
  // Find is used because Get would make the window itself and so prove nothing about the main
  // window's load.
  const Stashharvest* created = t.game.windows.Find<Stashharvest>();
  ASSERT_NE(created, nullptr);
  EXPECT_FALSE(created->Visible());
  for (int row = 0; row < kStashRows; ++row) {
    EXPECT_EQ(created->strain[row].get(), "") << row;
    EXPECT_EQ(created->sweight[row].caption.get(), "0") << row;
    EXPECT_EQ(created->pricepaid[row].caption.get(), "0.00") << row;
    EXPECT_EQ(created->selectme[row].value.get(), row == 0 ? 1 : 0) << row;
  }
  EXPECT_EQ(created->amount.get(), "0");
  // No total has been taken yet.
  EXPECT_EQ(main1().stash.caption.get(), "0");
  // The unit arrives with the first total: until then the label reads "0", and afterwards an empty
  // stash reads "0g".
  EXPECT_EQ(main1().stashshow.caption.get(), "0");
  EXPECT_EQ(main1().stashshow.toolTip, "Your remaining stash");
}

TEST_F(StashTest, TheTotalReadsEveryFormOfGramsAndIsPlainText) {
  struct Case {
    std::vector<const char*> grams;
    const char* total;
  };
  const Case cases[] = {
      {{"1,234", "4.5"}, "1238.5"},  // a harvest's grouped whole number and a purchase
      {{"17", "0.5", "12,000"}, "12017.5"},
      {{}, "0"},
  };
  for (const Case& c : cases) {
    // The cases share one stash, so rows beyond the case's list are set back to "0".
    for (int row = 0; row < kStashRows; ++row)
      stash().sweight[row].caption = row < static_cast<int>(c.grams.size()) ? c.grams[row] : "0";
    // No strain's name changes here, so the total has to be asked for. The grouping comma is read
    // but not written: 1,234 and 4.5 give 1238.5.
    UpdateStashTotal(t.game);
    EXPECT_EQ(main1().stash.caption.get(), c.total);
    EXPECT_EQ(main1().stashshow.caption.get(), std::string(c.total) + "g");
  }
}

TEST_F(StashTest, ChangingARowsStrainRecomputesTheTotal) {
  stash().sweight[0].caption = "1,234";
  stash().sweight[1].caption = "4.5";
  // The name of row 1 sets off the sum over all rows. Row 0 has no name and its 1,234 grams still
  // count.
  stash().strain[1] = "Haze";
  EXPECT_EQ(main1().stashshow.caption.get(), "1238.5g");
}

TEST_F(StashTest, ASimulationGameKeepsTheTotalOfItsOwnHarvests) {
  // In this kind of game neither a new name nor a direct call may replace 12.35 with the 100 grams
  // in row 0.
  t.game.windows.Get<Data>().gametype = "sim";
  main1().stash.caption = "12.35";
  main1().stashshow.caption = "12.35g";
  stash().sweight[0].caption = "100";
  stash().strain[0] = "Haze";
  UpdateStashTotal(t.game);
  EXPECT_EQ(main1().stash.caption.get(), "12.35");
  EXPECT_EQ(main1().stashshow.caption.get(), "12.35g");
}

TEST_F(StashTest, CompactingMovesTheLaterRowsUpByOne) {
  const std::string free = " 0 0.00";
  struct Case {
    const char* what;
    int held;
    // The index of the row that is freed, which has to be below held for a gap to appear.
    int emptied;
    std::vector<std::string> rows;  // rows 0 to 9 afterwards
  };
  const Case cases[] = {
      {"middle of seven",
       7,
       3,
       {"S0 01 0.50", "S1 11 1.50", "S2 21 2.50", "S4 41 4.50", "S5 51 5.50", "S6 61 6.50", free,
        free, free, free}},
      {"last held row",
       4,
       3,
       {"S0 01 0.50", "S1 11 1.50", "S2 21 2.50", free, free, free, free, free, free, free}},
      {"first of ten",
       10,
       0,
       {"S1 11 1.50", "S2 21 2.50", "S3 31 3.50", "S4 41 4.50", "S5 51 5.50", "S6 61 6.50",
        "S7 71 7.50", "S8 81 8.50", "S9 91 9.50", free}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new stash for each case, since HoldRows leaves the rows from count on as they were.
    t.game.windows.Discard<Stashharvest>();
    HoldRows(c.held);
    stash().strain[c.emptied] = "";
    stash().sweight[c.emptied].caption = "0";
    stash().pricepaid[c.emptied].caption = "0.00";
    // In the first case row 3 is free, so S4, S5 and S6 move to rows 3, 4 and 5, and row 6 takes
    // the free values of row 7.
    CompactStashSlots(t.game, c.emptied);
    EXPECT_EQ(Rows(), c.rows);
  }
}

TEST_F(StashTest, TheFirstMoveRunsEvenWhenTheNextRowIsFree) {
  HoldRows(4);  // row 3 still holds its strain: the free row 4 is copied over it
  CompactStashSlots(t.game, 3);
  EXPECT_EQ(Rows()[2], "S2 21 2.50");
  EXPECT_EQ(Rows()[3], " 0 0.00");
}

TEST_F(StashTest, CompactingFromTheLastRowOrOutsideTheRowsMovesNothing) {
  HoldRows(10);
  const std::vector<std::string> before = Rows();
  // Row 9 has no row after it to copy from, and 10 and -1 are no rows, so even the strain held in
  // row 9 stays.
  for (int row : {9, 10, -1}) {
    CompactStashSlots(t.game, row);
    EXPECT_EQ(Rows(), before) << row;
  }
}

TEST_F(StashTest, OneRowOptionIsOnAndHidingKeepsTheRows) {
  HoldRows(3);
  stash().selectme_Click(2);
  // The number is one past the last option, and option 2 must remain the one that is on.
  stash().selectme_Click(kStashRows);  // no such option
  stash().Show();
  stash().crossoff_Click();
  EXPECT_FALSE(stash().Visible());
  stash().Show();
  EXPECT_EQ(Rows()[2], "S2 21 2.50");
  for (int row = 0; row < kStashRows; ++row)
    EXPECT_EQ(stash().selectme[row].value.get(), row == 2 ? 1 : 0) << row;
}

TEST_F(StashTest, ANewGameDiscardsTheStash) {
  main1();
  HoldRows(2);
  t.PushSteadyDrift();
  // The new game's prices take two draws for each strain after the drift, and they must be queued
  // before the click uses them.
  for (int draw = 0; draw < 2 * kStockStrainCount; ++draw) t.desktop.random.Push(0.5);
  t.newgame.newgameb_Click();
  // The old window is gone, so stash() makes a new one with free rows.
  EXPECT_EQ(stash().strain[0].get(), "");
  EXPECT_EQ(stash().sweight[1].caption.get(), "0");
  EXPECT_FALSE(stash().Visible());
}

}  // namespace
}  // namespace tamsel

/*
 * Checks the stash and harvest window by working its widgets and comparing them with the model and
 * the main window. The fixture opens the window with an empty stash, and a helper fills four rows
 * and the market prices for tests that need stock. The tests cover the stash rows and their total,
 * the strain chooser and market board that follow each other, the filter on the amount box, the
 * two ways of closing, and a harvest by hand.
 */
#include "harvest/stashharvest_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "../widgets/combo_pointer.h"
#include "harvest/market_board.h"
#include "harvest/stash.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

class StashharvestViewTest : public ::testing::Test {
 protected:
  StashharvestViewTest() {
    screen.host.Run([this] { screen.t.game.windows.Show<Stashharvest>(); });
  }
  Stashharvest& stash() { return screen.t.game.windows.Get<Stashharvest>(); }
  View* view() { return screen.host.ViewOf<Stashharvest>(); }
  template <class Widget = QWidget>
  Widget& Find(const QString& name) {
    Widget* widget = view()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return *widget;
  }
  // Joins name, grams and price paid with single spaces. A free row has an empty name, so it reads
  // " 0 0.00" with a leading space.
  QString Row(int row) {
    return Find<QLineEdit>(QString("strain%1").arg(row)).text() + " " +
           Find<QLabel>(QString("sweight%1").arg(row)).text() + " " +
           Find<QLabel>(QString("pricepaid%1").arg(row)).text();
  }
  void ClickBoardRow(int row) {
    auto& board = Find<QListWidget>("List1");
    // A list widget takes its mouse input on the viewport, and the item's rectangle is in viewport
    // coordinates too. The row has to be scrolled into view for its centre to be hit.
    QTest::mouseClick(board.viewport(), Qt::LeftButton, {},
                      board.visualItemRect(board.item(row)).center());
  }
  DrawnCombo& Chooser() { return testing::ComboNamed(*view(), "strainlist"); }
  // Counts from 1, unlike the board's rows: item 3 here is row 2 on the board.
  void PickChooserItem(int listIndex) { testing::PickItem(Chooser(), listIndex); }
  // Four rows as harvests, a purchase and a dealer's deal leave them.
  void FillFourRows() {
    screen.host.Run([this] {
      const char* rows[][3] = {{"Afghan", "1,234", "0.00"},
                               {"Haze", "4.5", "6.12"},
                               {"Northern Lights", "17", "5.40"},
                               {"White Widow", "250", "4.95"}};
      for (int row = 0; row < 4; ++row) {
        stash().strain[row] = rows[row][0];
        stash().sweight[row].caption = rows[row][1];
        stash().pricepaid[row].caption = rows[row][2];
      }
      // The rows were written straight into the model, so the total has to be worked out
      // afterwards by a call of its own.
      UpdateStashTotal(screen.t.game);
      Data& data = screen.t.game.windows.Get<Data>();
      // Gives neighbouring strains different prices, so that a mix-up of rows shows. Index 5, for
      // example, gets 4 + 5 % 4 = 5 and 10 + 25 = 35, that is "5.35". The prices are set before
      // the board is filled from them.
      for (int index = 0; index < kStockStrainCount; ++index)
        data.strain[index] = std::to_string(4 + index % 4) + "." + std::to_string(10 + index * 5);
      FillMarketBoard(stash(), data);
    });
  }

  testing::MainWindowOnScreen screen;
};

TEST_F(StashharvestViewTest, AFreshWindowShowsFreeRowsAndTheWholeBoard) {
  ASSERT_NE(view(), nullptr);
  EXPECT_TRUE(view()->isVisible());
  EXPECT_EQ(view()->windowTitle(), "Stash and Harvesting");
  for (int row = 0; row < kStashRows; ++row) {
    EXPECT_EQ(Row(row), " 0 0.00") << row;
    EXPECT_FALSE(Find<QLineEdit>(QString("strain%1").arg(row)).isEnabled());
    // The row buttons are exclusive, and a fresh window starts with row 0 chosen.
    EXPECT_EQ(Find<QRadioButton>(QString("selectme%1").arg(row)).isChecked(), row == 0);
  }
  auto& names = Find<QListWidget>("List1");
  auto& prices = Find<QListWidget>("List2");
  ASSERT_EQ(names.count(), kStockStrainCount);
  ASSERT_EQ(prices.count(), kStockStrainCount);
  EXPECT_EQ(names.item(14)->text(), "Snow White");
  // The second list is compared with the model at the same index, which ties the price to the name
  // checked just above.
  EXPECT_EQ(prices.item(14)->text(), QString::fromStdString(stash().List2.items[14]));
  auto& arrows = Find<QListWidget>("List3");
  ASSERT_EQ(arrows.count(), kStockStrainCount);  // the kit's steady drift moved no price
  for (int row = 0; row < kStockStrainCount; ++row) EXPECT_EQ(arrows.item(row)->text(), "");
  EXPECT_EQ(testing::Shown(Chooser()), "Afghan");
  EXPECT_EQ(Chooser().control().ListCount(), kStockStrainCount);
  EXPECT_EQ(Find<QLineEdit>("amount").text(), "0");
}

TEST_F(StashharvestViewTest, FilledRowsShowTheirGramsAsWrittenAndTheMainWindowTheTotal) {
  FillFourRows();
  ClickBoardRow(5);
  // Stash row 2 holds Northern Lights, yet the chooser must still say Haze below: choosing a stash
  // row leaves the market choice alone.
  QTest::mouseClick(&Find<QRadioButton>("selectme2"), Qt::LeftButton);
  EXPECT_EQ(Row(0), "Afghan 1,234 0.00");  // row 0's name is shown too
  EXPECT_EQ(Row(1), "Haze 4.5 6.12");
  EXPECT_EQ(Row(4), " 0 0.00");
  EXPECT_TRUE(Find<QRadioButton>("selectme2").isChecked());
  EXPECT_FALSE(Find<QRadioButton>("selectme0").isChecked());
  // 1,234 + 4.5 + 17 + 250 = 1505.5. The thousands comma has to be read as part of the number;
  // stopping at it would count the first row as 1 gram.
  EXPECT_EQ(screen.main1().stashshow.caption.get(), "1505.5g");
  EXPECT_EQ(testing::Shown(Chooser()), "Haze");
  testing::SaveSnapshot(*view(), "stashharvest-four-rows");
}

TEST_F(StashharvestViewTest, TheChooserAndTheBoardFollowEachOther) {
  PickChooserItem(3);
  EXPECT_EQ(Find<QListWidget>("List1").currentRow(), 2);
  EXPECT_EQ(stash().coverup.get(), "California Orange");
  // Now the other direction: a click on the board moves the chooser and brings up the price of
  // that strain.
  ClickBoardRow(5);
  EXPECT_EQ(testing::Shown(Chooser()), "Haze");
  EXPECT_EQ(stash().strainprice0.get(), screen.t.game.windows.Get<Data>().strain[5].get());
}

TEST_F(StashharvestViewTest, TheAmountBoxKeepsOnlyWholeGrams) {
  auto& amount = Find<QLineEdit>("amount");
  // Selecting the "0" first makes the typed digits replace it instead of joining it.
  amount.selectAll();
  QTest::keyClicks(&amount, "12");
  EXPECT_EQ(stash().amount.get(), "12");
  // An unwanted character empties the whole box instead of just being dropped, so the "12" goes as
  // well. In the same way "1e" loses its 1 below.
  QTest::keyClicks(&amount, ".");
  EXPECT_EQ(amount.text(), "");
  QTest::keyClicks(&amount, "1e");
  EXPECT_EQ(amount.text(), "");
  // The box is empty again at this point, so the result shows the length limit alone: five digits
  // stay and "67" is refused.
  QTest::keyClicks(&amount, "1234567");
  EXPECT_EQ(amount.text(), "12345");
}

TEST_F(StashharvestViewTest, CloseSinksThenHidesAndChoosesAfghanWhileTheCrossKeepsTheChoice) {
  ClickBoardRow(5);
  // The cross hides the window but leaves Haze chosen, whereas the close button further down also
  // puts the choice back to Afghan, on the chooser and on the board.
  QTest::mouseClick(&Find("crossoff"), Qt::LeftButton);
  EXPECT_FALSE(view()->isVisible());
  EXPECT_EQ(stash().strainlist.text, "Haze");

  screen.host.Run([this] { stash().Show(); });
  QWidget& close = Find("close");
  QTest::mousePress(&close, Qt::LeftButton);
  EXPECT_TRUE(stash().closeimage.visible);
  testing::SaveSnapshot(*view(), "stashharvest-close-pressed");
  // The release does the closing; the press has only shown the sunken picture.
  QTest::mouseRelease(&close, Qt::LeftButton);
  EXPECT_FALSE(stash().closeimage.visible);
  EXPECT_FALSE(view()->isVisible());
  EXPECT_EQ(stash().strainlist.text, "Afghan");
  screen.host.Run([this] { stash().Show(); });
  EXPECT_EQ(testing::Shown(Chooser()), "Afghan");
  EXPECT_EQ(Find<QListWidget>("List1").currentRow(), 0);
}

TEST_F(StashharvestViewTest, AFemaleIsHarvestedByHandFromHerRow) {
  // The plant is described twice, on the main window and by name in this window's own row. The
  // harvest is enabled last, once stage, sex and weight are in place.
  screen.host.Run([this] {
    Main1& main1 = screen.main1();
    main1.pname[1].caption = "Haze";
    main1.status[1].caption = PlantStage::Flowering;
    main1.psex[1].caption = "Female";
    main1.pweight[1].caption = "23.60";
    stash().femname[1].caption = "Haze";
    EnableEarlyHarvest(screen.t.game);
  });
  EXPECT_EQ(Find<QLineEdit>("femname0").text(), "Empty");
  EXPECT_EQ(Find<QLineEdit>("femname1").text(), "Haze");
  EXPECT_FALSE(Find<QLineEdit>("femname1").isEnabled());
  // The weight was set on the main window only, and this window shows it as written, decimals
  // included.
  EXPECT_EQ(Find<QLabel>("pweight1").text(), "23.60");

  QWidget& spot = Find("harvest1");
  QTest::mousePress(&spot, Qt::LeftButton);
  EXPECT_TRUE(stash().harvestimage[1].visible);
  testing::SaveSnapshot(*view(), "stashharvest-harvest-pressed");
  QTest::mouseRelease(&spot, Qt::LeftButton);
  EXPECT_FALSE(stash().harvestimage[1].visible);
  // The harvest lands in the first free stash row, not in the row matching the plant's number.
  // 23.60 grams are stored as 24, and the price paid stays 0.00 because nothing was bought.
  EXPECT_EQ(Row(0), "Haze 24 0.00");
  EXPECT_EQ(Find<QLineEdit>("femname1").text(), "Empty");
  EXPECT_EQ(Find<QLabel>("pweight1").text(), "0");
  EXPECT_EQ(screen.main1().pname[1].caption.get(), kNoStrainLoaded);

  // The row is empty now, so the same spot must answer with a message instead of harvesting again.
  QTest::mouseClick(&Find("harvest1"), Qt::LeftButton);
  EXPECT_EQ(screen.t.game.windows.Get<Omsgbox>().otext.caption.get(),
            "You are not currently growing a feminized strain in this space.");
}

}  // namespace
}  // namespace tamsel

/*
 * Opens a DrawnXPList by a click on its face, then checks the row chosen, the height and the
 * painted highlight. ListOnWindow fills the list and turns the SelectionMade callback into a
 * string that the test can compare.
 */
#include "widgets/spare/drawn_xp_list.h"

#include <gtest/gtest.h>

#include <QTest>

#include "../support/snapshot.h"

namespace tamsel {
namespace {

// The list alone on a bare window, as no window of the game places it.
struct ListOnWindow {
  explicit ListOnWindow(int items = 11) {
    window.resize(220, 260);
    list = new DrawnXPList(&window);
    list->setGeometry(10, 10, 200, 20);
    // The default eleven items are one more than this length.
    list->control().SetMaxListLength(10);
    list->control().Reset();
    for (int n = 1; n <= items; ++n) list->control().Add("Seed " + std::to_string(n));
    list->control().SelectionMade = [this](const std::string& item, std::int16_t index) {
      chosen = item + " " + std::to_string(index);
    };
    window.show();
  }
  QWidget window;
  DrawnXPList* list;
  std::string chosen;
};

TEST(DrawnXPList, TheFaceOpensTheRowsAndARowIsChosen) {
  ListOnWindow s;
  testing::SaveSnapshot(s.window, "drawn_xp_list_closed");
  QTest::mouseClick(s.list, Qt::LeftButton, {}, QPoint(100, 8));
  // Integer division gives 195 pixels open and, after the choice, 305 / 15 = 20 closed.
  EXPECT_EQ(s.list->height(), 2935 / 15);
  QTest::mouseMove(s.list, QPoint(60, 24 + 3 * 17 + 5));
  testing::SaveSnapshot(s.window, "drawn_xp_list_open");
  QTest::mouseClick(s.list, Qt::LeftButton, {}, QPoint(60, 24 + 3 * 17 + 5));
  // "Seed 3" was the third item added and is reported with index 3, so indexes count from one.
  EXPECT_EQ(s.chosen, "Seed 3 3");
  EXPECT_EQ(s.list->height(), 305 / 15);
}

TEST(DrawnXPList, TheRowsStopAtTheScrollBarsLeftEdge) {
  ListOnWindow s(2);
  QTest::mouseClick(s.list, Qt::LeftButton, {}, QPoint(100, 8));
  const int y = 24 + 1 * 17 + 5;
  QTest::mouseMove(s.list, QPoint(60, y));
  const QImage shown = s.list->grab().toImage();
  // The list is 200 wide, so the bar's column starts at 183: the highlight must reach pixel 182
  // and stop there.
  const int barLeft = s.list->width() - 17;
  EXPECT_EQ(shown.pixelColor(barLeft - 1, y), QColor(0x31, 0x6A, 0xC5));
  EXPECT_EQ(shown.pixelColor(barLeft, y), QColor(Qt::white));
}

}  // namespace
}  // namespace tamsel

#include "widgets/spare/drawn_xp_list.h"

#include <gtest/gtest.h>

#include <QTest>

#include "../support/snapshot.h"

namespace tamsel {
namespace {

// The list alone on a bare window, as no window of the game places it.
struct ListOnWindow {
  ListOnWindow() {
    window.resize(220, 260);
    list = new DrawnXPList(&window);
    list->setGeometry(10, 10, 200, 20);
    list->control().SetMaxListLength(10);
    list->control().Reset();
    for (int n = 1; n <= 11; ++n) list->control().Add("Seed " + std::to_string(n));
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
  QTest::mouseClick(s.list, Qt::LeftButton, {}, QPoint(100, 8));
  EXPECT_EQ(s.list->height(), 2935 / 15);
  QTest::mouseMove(s.list, QPoint(60, 24 + 3 * 17 + 5));
  testing::SaveSnapshot(s.window, "drawn_xp_list_open");
  QTest::mouseClick(s.list, Qt::LeftButton, {}, QPoint(60, 24 + 3 * 17 + 5));
  EXPECT_EQ(s.chosen, "Seed 3 3");
  EXPECT_EQ(s.list->height(), 305 / 15);
}

}  // namespace
}  // namespace tamsel

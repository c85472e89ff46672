/*
 * Drives a chooser in a shown window with simulated clicks and keys, then reads the list window,
 * the face text and the logged clicks. Each test builds its own ChooserOnScreen, so no open list
 * or typed text carries over. ListWindow gives null while the list is closed, so a test opens the
 * list before fetching it.
 */
#include "widgets/drawn_combo.h"

#include <gtest/gtest.h>

#include <QTest>

#include "combo_pointer.h"
#include "widgets/element_combo.h"

namespace tamsel {
namespace {

// A chooser on a window, filled with rows and logging its ItemClicks.
struct ChooserOnScreen {
  explicit ChooserOnScreen(int rows) {
    window.resize(240, 80);
    window.setStyleSheet("background: #081e06;");
    // The window is its parent and deletes it, so there is no delete here.
    combo = new DrawnCombo(&window, "list", ChooserDesign(kListLook));
    combo->setGeometry(16, 16, 184, 22);
    for (int row = 1; row <= rows; ++row) combo->control().AddItem("Seed " + std::to_string(row));
    combo->control().ItemClick = [this](const std::string& text, std::int32_t index) {
      clicks.push_back(text + " " + std::to_string(index));
    };
    window.show();
  }
  QWidget window;
  DrawnCombo* combo;
  std::vector<std::string> clicks;
};

TEST(DrawnCombo, TheArrowOpensSevenRowsBelowTheFace) {
  ChooserOnScreen s(12);
  testing::OpenList(*s.combo);
  QWidget* list = s.combo->ListWindow();
  ASSERT_NE(list, nullptr);
  // Seven rows of 20 pixels; the other five are reached by scrolling.
  EXPECT_EQ(list->height(), 140);
  EXPECT_EQ(list->width(), s.combo->width());
  EXPECT_GT(list->pos().y(), s.combo->mapToGlobal(QPoint(0, 0)).y() + s.combo->height() - 1);
  testing::SaveSnapshotWithList(s.window, *s.combo, "drawn_combo_open");
}

TEST(DrawnCombo, ClickingARowChoosesItAndClosesTheList) {
  ChooserOnScreen s(12);
  testing::OpenList(*s.combo);
  QWidget* list = s.combo->ListWindow();
  ASSERT_NE(list, nullptr);
  // With two rows scrolled away, y 45 falls in visible row 45 / 20 = 2, counted from 0, which is
  // item 2 + 2 + 1 = 5.
  s.combo->control().SetScrollValue(2);
  QTest::mouseMove(list, QPoint(20, 45));
  QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(20, 45));
  EXPECT_EQ(s.clicks, std::vector<std::string>{"Seed 5 5"});
  EXPECT_EQ(s.combo->FaceText().text(), "Seed 5");
  EXPECT_EQ(s.combo->ListWindow(), nullptr);
}

TEST(DrawnCombo, KeysReachTheControlThroughTheFace) {
  ChooserOnScreen s(3);
  s.combo->FaceText().setFocus();
  QTest::keyClick(&s.combo->FaceText(), Qt::Key_F4);
  EXPECT_NE(s.combo->ListWindow(), nullptr);
  QTest::keyClick(&s.combo->FaceText(), Qt::Key_Return);
  EXPECT_EQ(s.combo->ListWindow(), nullptr);
  // Return with no row picked closes the list without an ItemClick.
  EXPECT_TRUE(s.clicks.empty());
}

TEST(DrawnCombo, TypingCompletesTheWordWithTheRestSelected) {
  ChooserOnScreen s(3);
  s.combo->control().SetAutoCompleteWord(true);
  s.combo->FaceText().clear();
  s.combo->FaceText().setFocus();
  QTest::keyClicks(&s.combo->FaceText(), "Se");
  // All three rows begin with these letters and the first one wins; the four characters not typed
  // are left selected.
  EXPECT_EQ(s.combo->FaceText().text(), "Seed 1");
  EXPECT_EQ(s.combo->FaceText().selectedText(), "ed 1");
}

TEST(DrawnCombo, ADisabledChooserOpensNothing) {
  ChooserOnScreen s(3);
  s.combo->control().SetEnabled(false);
  testing::OpenList(*s.combo);
  EXPECT_EQ(s.combo->ListWindow(), nullptr);
}

}  // namespace
}  // namespace tamsel

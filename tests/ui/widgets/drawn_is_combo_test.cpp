/*
 * Drives a DrawnISCombo with simulated keys and clicks and checks the text, the list and the
 * pop-up that result. ComboOnWindow shows and activates a window with three picture items and
 * leaves the keyboard focus in the text box. Keys go to that text box and the drop-button click to
 * the combo itself, while an open pop-up is reached through PopUpWindow(), which is null again
 * once the pop-up has closed.
 */
#include "widgets/spare/drawn_is_combo.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/eventually.h"
#include "../support/snapshot.h"
#include "widgets/control_painting.h"
#include "widgets/spare/drawn_wnd_down.h"

namespace tamsel {
namespace {

// The image combo alone on a bare window, as no window of the game places it.
struct ComboOnWindow {
  ComboOnWindow() {
    window.setGeometry(100, 100, 240, 80);
    combo = new DrawnISCombo(&window, folders, "ISCombo1");
    combo->setGeometry(10, 10, 40, 21);
    const std::pair<const char*, const char*> items[] = {{"Apple", "\\images\\female.bmp"},
                                                         {"Apricot", "\\images\\male.bmp"},
                                                         {"Banana", "\\images\\malefemale.bmp"}};
    for (const auto& [item, picture] : items)
      combo->control().AddItem(item, ControlPictureOf(folders, picture));
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing::kPatienceMs));
    combo->TextBox().setFocus();
    // With the whole text selected, the first key typed replaces it instead of adding to it.
    combo->TextBox().selectAll();
  }
  QTemporaryDir data;
  // Must stay declared after data, whose path its initialiser reads.
  Folders folders{testing::GameAssets(), data.path().toStdString()};
  QWidget window;
  DrawnISCombo* combo;
};

TEST(DrawnISCombo, GrowsToItsLeastWidthAndCompletesWhatIsTyped) {
  ComboOnWindow s;
  // The fixture asked for a width of 40, which the combo raises to 56.
  EXPECT_EQ(s.combo->width(), 56);
  s.combo->resize(160, 21);
  QTest::keyClicks(&s.combo->TextBox(), "ap");
  EXPECT_EQ(s.combo->TextBox().text(), "Apple");
  // Apple and Apricot both begin with "ap"; the earlier item wins, and the untyped rest is
  // selected so that further typing replaces it.
  EXPECT_EQ(s.combo->TextBox().selectedText(), "ple");
  EXPECT_EQ(s.combo->control().currentIndex(), 0);
  testing::SaveSnapshot(s.window, "drawn_is_combo_typed");
  // Backspace widens the selection by one letter and leaves the text whole. Only "A" then counts
  // as typed, "zz" replaces "pple", and Return adds "Azz" as item 3.
  QTest::keyClick(&s.combo->TextBox(), Qt::Key_Backspace);
  EXPECT_EQ(s.combo->TextBox().selectedText(), "pple");
  QTest::keyClicks(&s.combo->TextBox(), "zz");
  QTest::keyClick(&s.combo->TextBox(), Qt::Key_Return);
  ASSERT_EQ(s.combo->control().ItemCount(), 4);
  EXPECT_EQ(s.combo->control().ItemText(3), "Azz");
}

TEST(DrawnISCombo, TheDropButtonOpensThePopUpAndARowIsChosen) {
  ComboOnWindow s;
  s.combo->resize(160, 21);
  const QPoint button = s.combo->rect().topRight() + QPoint(-9, 10);
  QTest::mouseClick(s.combo, Qt::LeftButton, {}, button);
  DrawnWndDown* popup = s.combo->PopUpWindow();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->isVisible());
  // Three rows of 17 pixels and a one-pixel border above and below make 53.
  EXPECT_EQ(popup->geometry(), QRect(s.combo->mapToGlobal(QPoint(0, 21)), QSize(160, 53)));
  testing::SaveSnapshot(*popup, "drawn_is_combo_popup");
  // The middle of row 2: 1 for the border, 34 for rows 0 and 1, and 8 into the row.
  QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(60, 1 + 2 * 17 + 8));
  EXPECT_EQ(s.combo->PopUpWindow(), nullptr);
  EXPECT_EQ(s.combo->TextBox().text(), "Banana");
  EXPECT_EQ(s.combo->control().currentIndex(), 2);
  EXPECT_FALSE(s.combo->control().ShownPicture().empty());
  testing::SaveSnapshot(s.window, "drawn_is_combo_chosen");
}

TEST(DrawnISCombo, EscapeInThePopUpClosesItAndKeepsTheText) {
  ComboOnWindow s;
  s.combo->resize(160, 21);
  QTest::keyClick(&s.combo->TextBox(), Qt::Key_Down, Qt::AltModifier);
  ASSERT_NE(s.combo->PopUpWindow(), nullptr);
  QTest::keyRelease(s.combo->PopUpWindow(), Qt::Key_Escape);
  EXPECT_EQ(s.combo->PopUpWindow(), nullptr);
  EXPECT_FALSE(s.combo->control().listShowing());
}

}  // namespace
}  // namespace tamsel

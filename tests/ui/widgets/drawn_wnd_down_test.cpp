/*
 * Checks where a DrawnWndDown opens, which row it lights and what makes it hide. PopUpOnWindow
 * fills the list with twelve rows and records the Hide callback in a flag; PopUp() then places the
 * list against a plain widget that serves as the combo. Some tests send events straight to the
 * pop-up, while the hover test also moves the real cursor, because the pop-up polls it on a timer
 * and needs the event loop to run.
 */
#include "widgets/spare/drawn_wnd_down.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/eventually.h"
#include "../support/snapshot.h"

namespace tamsel {
namespace {

// A stand-in combo on a bare window, its pop-up filled with twelve rows.
struct PopUpOnWindow {
  explicit PopUpOnWindow(int windowTop = 100) {
    window.setGeometry(100, windowTop, 220, 60);
    combo = new QWidget(&window);
    combo->setGeometry(10, 10, 180, 21);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, testing::kPatienceMs));
    for (int n = 0; n < 12; ++n) popup.control().m_Items.push_back("Strain " + std::to_string(n));
    popup.control().Hide = [this] { hidden = true; };
  }
  QWidget window;
  QTemporaryDir data;
  Folders folders{testing::GameAssets(), data.path().toStdString()};
  QWidget* combo;
  // Declared before popup, as is folders, because popup is built from both.
  wndDown control;
  DrawnWndDown popup{control, folders};
  bool hidden = false;
};

TEST(DrawnWndDown, OpensOnTheChosenRowBelowTheCombo) {
  PopUpOnWindow s;
  // The image combo's own hover colour: the desktop's highlight.
  s.control.m_HoverColor = 0x8000000D;
  s.popup.PopUp(*s.combo, 10);
  // Eight rows of 17 pixels and a border pixel at top and bottom make 138.
  EXPECT_EQ(s.popup.height(), 138);
  EXPECT_EQ(s.popup.pos().y(), s.combo->mapToGlobal(QPoint(0, 21)).y());
  // Row 10 takes the last of the eight places, so the first row shown is 10 - 7 = 3.
  EXPECT_EQ(s.popup.control().ScrollValue(), 3);
  // Row 10 is the last of the eight shown, lit in the highlight colours.
  const QImage rows = s.popup.grab().toImage();
  // The top of the eighth place: 1 + 7 * 17 = 120. Pixel row 121 lies inside the lit row, and 118
  // in the unlit row above it.
  const int lit = 1 + 7 * wndDown::kRowPixels;
  EXPECT_EQ(rows.pixelColor(100, lit + 1), s.popup.palette().color(QPalette::Highlight));
  EXPECT_EQ(rows.pixelColor(100, lit - 2), QColor(Qt::white));
  testing::SaveSnapshot(s.popup, "drawn_wnd_down_open");
}

TEST(DrawnWndDown, OpensAboveTheComboWhenBelowWouldPassTheScreen) {
  const int screenBottom = QGuiApplication::primaryScreen()->geometry().bottom() + 1;
  // The combo's lower edge comes 10 + 21 = 31 pixels below the window's top, leaving 29 pixels of
  // screen for a list of 138.
  PopUpOnWindow s(screenBottom - 60);
  s.popup.PopUp(*s.combo, 0);
  // QRect::bottom() is the last row inside the rectangle, so one is added to get the edge that
  // touches the combo.
  EXPECT_EQ(s.popup.geometry().bottom() + 1, s.combo->mapToGlobal(QPoint(0, 0)).y());
  EXPECT_EQ(s.popup.height(), 138);
}

TEST(DrawnWndDown, EscapeTabAClickOutsideAndALostFocusHideIt) {
  // The keys act on release, and the outside click is sent to the pop-up with a point above and to
  // the left of it.
  const std::function<void(DrawnWndDown&)> closings[] = {
      [](DrawnWndDown& popup) { QTest::keyRelease(&popup, Qt::Key_Escape); },
      [](DrawnWndDown& popup) { QTest::keyRelease(&popup, Qt::Key_Tab); },
      [](DrawnWndDown& popup) { QTest::mouseClick(&popup, Qt::LeftButton, {}, QPoint(-5, -5)); },
      [](DrawnWndDown& popup) {
        // Sent directly, so the case needs no second window to take the focus.
        QFocusEvent lost(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(&popup, &lost);
      },
  };
  for (const auto& close : closings) {
    // Built anew for each way of closing, so that hidden starts false and an earlier closing
    // cannot satisfy the checks.
    PopUpOnWindow s;
    s.popup.PopUp(*s.combo, 0);
    ASSERT_TRUE(s.popup.isVisible());
    close(s.popup);
    EXPECT_TRUE(s.hidden);
    EXPECT_FALSE(s.popup.isVisible());
    EXPECT_FALSE(s.popup.control().m_ShowingList);
  }
}

TEST(DrawnWndDown, ThePointerLightsTheRowItMovesOnToAndRowZeroWhenItLeaves) {
  PopUpOnWindow s;
  s.popup.PopUp(*s.combo, 0);
  const auto pointAt = [&](int x, int y) {
    // The timer reads the cursor's real position, which a simulated move event alone may not
    // change.
    QCursor::setPos(s.popup.mapToGlobal(QPoint(x, y)));
    QTest::mouseMove(&s.popup, QPoint(x, y));
  };
  pointAt(60, 1 + 2 * 17 + 8);
  // The pop-up follows the pointer on a 1 ms timer, whose first tick only notes the entry;
  // a timer started after it and due later fires after that tick.
  QTimer later;
  later.setSingleShot(true);
  later.start(2);
  ASSERT_TRUE(testing::Eventually([&] { return !later.isActive(); }));
  pointAt(60, 1 + 4 * 17 + 8);
  EXPECT_TRUE(testing::Eventually([&] { return s.popup.control().HighlightedItem() == 4; }));
  testing::SaveSnapshot(s.popup, "drawn_wnd_down_hover");
  // Below the 138-pixel list. No move event is sent, so the timer has to notice that the pointer
  // left.
  QCursor::setPos(s.popup.mapToGlobal(QPoint(60, 300)));
  // Waited for first, because the highlight returns to row 0 only when the leaving is noticed.
  EXPECT_TRUE(testing::Eventually([&] { return !s.popup.control().Tracking(); }));
  EXPECT_EQ(s.popup.control().HighlightedItem(), 0);
}

}  // namespace
}  // namespace tamsel

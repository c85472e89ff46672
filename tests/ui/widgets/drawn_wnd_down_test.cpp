#include "widgets/spare/drawn_wnd_down.h"

#include <gtest/gtest.h>

#include <QTest>

#include "../support/snapshot.h"

namespace tamsel {
namespace {

// A stand-in combo on a bare window, its pop-up filled with twelve rows.
struct PopUpOnWindow {
  PopUpOnWindow() {
    window.resize(220, 60);
    combo = new QWidget(&window);
    combo->setGeometry(10, 10, 180, 21);
    window.show();
    for (int n = 0; n < 12; ++n) popup.control().m_Items.push_back("Strain " + std::to_string(n));
    popup.control().Hide = [this] { hidden = true; };
  }
  QWidget window;
  QWidget* combo;
  DrawnWndDown popup;
  bool hidden = false;
};

TEST(DrawnWndDown, OpensOnTheChosenRowBelowTheCombo) {
  PopUpOnWindow s;
  s.popup.PopUp(*s.combo, 10);
  EXPECT_EQ(s.popup.height(), 138);
  EXPECT_EQ(s.popup.pos().y(), s.combo->mapToGlobal(QPoint(0, 21)).y());
  EXPECT_EQ(s.popup.control().ScrollValue(), 3);
  testing::SaveSnapshot(s.popup, "drawn_wnd_down_open");
}

TEST(DrawnWndDown, EscapeAndTabHideIt) {
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Tab}) {
    PopUpOnWindow s;
    s.popup.PopUp(*s.combo, 0);
    QTest::keyRelease(&s.popup, key);
    EXPECT_TRUE(s.hidden);
    EXPECT_FALSE(s.popup.isVisible());
  }
}

}  // namespace
}  // namespace tamsel

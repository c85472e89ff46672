#pragma once
// The main window on a desktop, where a test waits for the window manager's answers:
// which window is active, which is on top.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <string>

#include "../mainwindow/main_window_on_screen.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/omsgbox.h"

namespace tamsel::testing {

inline bool OnDesktop() { return QGuiApplication::platformName() == "xcb"; }

// The client windows the window manager stacks, bottom first.
inline QList<WId> StackingOrder() {
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  xprop.waitForFinished(5000);
  QList<WId> order;
  const QString listed = QString::fromLatin1(xprop.readAllStandardOutput());
  for (const auto& id : QRegularExpression("0x[0-9a-f]+").globalMatch(listed))
    order.append(id.captured().toULongLong(nullptr, 16));
  return order;
}

class DesktopWindows : public ::testing::Test {
 protected:
  // Some way into a game, when traders come by.
  DesktopWindows() {
    screen.host.Run([this] {
      windows().Get<Data>().time = "204";
      screen.main1().cash.caption = "100.00";
      ShowAdvice(screen.t.game, "Updating...");
    });
  }
  WindowRegistry& windows() { return screen.t.game.windows; }
  template <class W>
  View* ViewOf() {
    return screen.host.ViewOf<W>();
  }
  // Waits until the desktop has made the window of W the active one.
  template <class W>
  View* ActiveView() {
    View* view = ViewOf<W>();
    EXPECT_NE(view, nullptr);
    if (view) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(view, 5000));
    }
    return view;
  }
  // Lets the window manager's answers to what just happened arrive.
  static void Settle() { QTest::qWait(300); }

  void Click(QWidget* widget, QPoint at = {}) {
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
    Settle();
  }
  // The window manager's topmost window is `view`'s; offscreen there is no order.
  static void ExpectOnTop(View& view) {
    if (!OnDesktop()) return;
    const QList<WId> order = StackingOrder();
    ASSERT_FALSE(order.isEmpty());
    EXPECT_EQ(order.last(), view.winId()) << "the window manager stacks it on top";
  }
  // "+ 12:00" is not refused: the step turns day into night or back. A hint the
  // game put up meanwhile is in front, and a click clears it first.
  void ExpectTheStepRuns() {
    if (windows().IsShowing<Omsgbox>()) {
      View* hint = ActiveView<Omsgbox>();
      ASSERT_NE(hint, nullptr);
      ExpectOnTop(*hint);
      Click(hint);
    }
    const std::string before = windows().Get<Data>().AMPM.get();
    screen.host.Run([this] { screen.main1().add12time_Click(); });
    EXPECT_NE(windows().Get<Data>().AMPM.get(), before);
  }

  testing::MainWindowOnScreen screen;
};

}  // namespace tamsel::testing

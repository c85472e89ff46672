#pragma once
// The main window on a desktop, where a test waits for the window manager's answers:
// which window is active, which is on top.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <string>

#include "../mainwindow/main_window_on_screen.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/omsgbox.h"

namespace tamsel::testing {

inline bool OnDesktop() { return QGuiApplication::platformName() == "xcb"; }

// Whether a window manager runs on the display: it has claimed the root window.
inline bool UnderWindowManager() {
  if (!OnDesktop()) return false;
  QProcess xprop;
  xprop.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  xprop.waitForFinished(5000);
  return xprop.readAllStandardOutput().contains("window id");
}

inline QList<WId> WindowIds(const char* program, const QStringList& arguments) {
  QProcess tool;
  tool.start(program, arguments);
  tool.waitForFinished(5000);
  QList<WId> ids;
  const QString listed = QString::fromLatin1(tool.readAllStandardOutput());
  for (const auto& id : QRegularExpression("0x[0-9a-f]+").globalMatch(listed))
    ids.append(id.captured().toULongLong(nullptr, 16));
  return ids;
}

// The game's windows on screen, bottom first: as the window manager stacks them,
// or, on a display without one, as the X server does.
inline QList<WId> StackingOrder() {
  QList<WId> order = WindowIds("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
  if (order.isEmpty()) {
    // The root's children, top first (the root's own ids listed too are not ours).
    order = WindowIds("xwininfo", {"-root", "-children"});
    std::reverse(order.begin(), order.end());
  }
  QList<WId> shown;
  for (const WId id : order)
    for (const QWidget* widget : QApplication::topLevelWidgets())
      if (widget->isVisible() && widget->internalWinId() == id) shown.append(id);
  return shown;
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
    // The windows the game opened are up before a test adds its own: a window the
    // manager maps late would otherwise come up over them.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(screen.view));
    Settle();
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
    QString top;
    for (const QWidget* widget : QApplication::topLevelWidgets())
      if (widget->internalWinId() == order.last()) top = typeid(*widget).name();
    EXPECT_EQ(order.last(), view.winId()) << "on top: " << top.toStdString();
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

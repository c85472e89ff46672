#pragma once
// Waiting for what a window test checks. On a desktop the pointer, the activation
// and the stacking arrive as events from the X server and the window manager, late
// on a busy machine; a test waits for them rather than for a fixed time.
#include <QGuiApplication>
#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tamsel::testing {

// Long enough for a loaded machine running the sanitizer build; a test that passes
// never waits it out.
constexpr int kPatienceMs = 30000;

// Whether check() comes true, events handled meanwhile.
template <class Check>
bool Eventually(Check check) {
  return QTest::qWaitFor(check, kPatienceMs);
}

// Whether the desktop comes to give the widget's own window the keyboard. Its own:
// Qt counts a tool window active while the window it belongs to has the keyboard.
inline bool GetsKeyboard(const QWidget& widget) {
  return Eventually([&widget] {
    const QWindow* window = widget.window()->windowHandle();
    return window && QGuiApplication::focusWindow() == window;
  });
}

// Moves the pointer over the widget once its window is on screen, as a player does:
// in two steps, since a move to where the pointer already stands is no move at all.
// On a desktop the move reaches the widget later, through the X server.
inline bool MovePointerOver(QWidget& widget, QPoint at) {
  if (!QTest::qWaitForWindowExposed(widget.window(), kPatienceMs)) return false;
  QTest::mouseMove(&widget, at);
  QTest::mouseMove(&widget, at + QPoint(4, 2));
  return true;
}

}  // namespace tamsel::testing

#include "platform/placement.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/window_manager.h"

namespace tamsel {

namespace {

QRect ScreenArea(const QWidget& near) {
  const QScreen* screen = near.screen() ? near.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Where a window stands: its frame, unless Qt read the frame off the window manager
// mid-way, framed but not yet sized (openbox), when it is smaller than the window itself.
QRect Extent(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  return frame.contains(window.geometry()) ? frame : window.geometry();
}

QRect AnchorFor(const View& view, const View* over) {
  switch (view.placement()) {
    case View::Placement::OverFrontWindow:
      if (const QWidget* front = QApplication::activeWindow();
          front && front != &view && front->isVisible())
        return Extent(*front);
      [[fallthrough]];
    case View::Placement::OverOwner:
      if (over) return Extent(*over);
      [[fallthrough]];
    case View::Placement::ScreenCentre:
      break;
  }
  return ScreenArea(view);
}

QWindow* ParentHandle(View* over) {
  if (!over) return nullptr;
  over->winId();
  return over->windowHandle();
}

}  // namespace

void SetLayer(View& view, Layer layer, View* over) {
  switch (layer) {
    case Layer::Behind:
      view.setWindowFlag(Qt::WindowStaysOnBottomHint);
      break;
    case Layer::Between:
      // A desktop keeps a dialog or a tool window over the program's other windows, as
      // if they owned it: only a plain window can go behind the one clicked.
      if (view.windowType() != Qt::Window)
        view.setWindowFlags((view.windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
      view.winId();
      view.windowHandle()->setTransientParent(NativeWayland() ? ParentHandle(over) : nullptr);
      break;
    case Layer::Front:
      // Transient for the root window is transient for the whole program, which window
      // managers keep over all its windows.
      view.winId();
      view.windowHandle()->setTransientParent(DesktopRoot() ? DesktopRoot() : ParentHandle(over));
      break;
  }
}

namespace {

// The ask for the keyboard that waits until a window of the game holds it; one at most.
QPointer<QObject> waitingAsk;

// Whether the window that holds the keyboard is one of the game's own windows, not a menu.
bool AWindowHasTheKeyboard() {
  const QWindow* focus = QGuiApplication::focusWindow();
  return focus && focus->type() != Qt::Popup;
}

// On native Wayland Qt asks the compositor for the keyboard with a token made for the
// window that holds it and the player's last key or press; with no window of the game
// holding it (the one that did went, a menu is closing) Qt asks nothing at all. The ask
// then waits until the compositor hands one of the game's windows the keyboard.
void AskOnceAWindowHasTheKeyboard(View& view) {
  QPointer<View> asked(&view);
  auto* wait = new QObject(&view);
  waitingAsk = wait;
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, wait, [asked, wait] {
    if (!AWindowHasTheKeyboard()) return;
    wait->deleteLater();
    if (asked && asked->isVisible() && QGuiApplication::focusWindow() != asked->windowHandle())
      asked->windowHandle()->requestActivate();
  });
}

}  // namespace

void AskToActivate(View& view, Layer layer, std::uint32_t time) {
  delete waitingAsk;  // the keyboard goes to the window asked for last
  if (layer == Layer::Behind && NativeWayland()) return;
  if (NativeWayland() && !AWindowHasTheKeyboard()) return AskOnceAWindowHasTheKeyboard(view);
  AskKeyboard(*view.windowHandle(), time);
}

void AskOnlyForWindowsTheGameHandsTheKeyboard() {
  // Qt's Wayland platform (6.4) makes that ask from a handler of its own on the
  // application: the game's are made on other objects.
  if (NativeWayland())
    QObject::disconnect(qGuiApp, &QGuiApplication::focusObjectChanged, qGuiApp, nullptr);
}

void PlaceForOpening(View& view, View* over) {
  if (!view.testAttribute(Qt::WA_Resized)) view.adjustSize();
  const QRect area = ScreenArea(view);
  QRect placed(QPoint(), view.size());
  placed.moveCenter(AnchorFor(view, over).center());
  // A window larger than the screen keeps its top-left corner on it.
  placed.moveLeft(
      std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
  placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
  view.move(placed.topLeft());
}

}  // namespace tamsel

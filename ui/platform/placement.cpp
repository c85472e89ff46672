#include "platform/placement.h"

#include <QApplication>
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

void AskToActivate(View& view, Layer layer, std::uint32_t time) {
  if (layer == Layer::Behind && NativeWayland()) return;
  AskKeyboard(*view.windowHandle(), time);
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

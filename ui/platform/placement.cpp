#include "platform/placement.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "platform/desktop_root.h"

namespace tamsel {

namespace {

QRect ScreenArea(const QWidget& near) {
  const QScreen* screen = near.screen() ? near.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect AnchorFor(const View& view, const View* owner) {
  switch (view.placement()) {
    case View::Placement::OverFrontWindow:
      if (const QWidget* front = QApplication::activeWindow();
          front && front != &view && front->isVisible())
        return front->frameGeometry();
      [[fallthrough]];
    case View::Placement::OverOwner:
      if (owner) return owner->frameGeometry();
      [[fallthrough]];
    case View::Placement::ScreenCentre:
      break;
  }
  return ScreenArea(view);
}

}  // namespace

void KeepInFrontOf(View& view, View* owner) {
  // Desktops keep only dialogs and tool windows above their owner; a plain window
  // would slip behind it at the first click.
  if (owner && view.windowType() == Qt::Window) view.setWindowFlag(Qt::Dialog);
  view.winId();  // the desktop window must exist to carry its owner
  QWindow* ownerWindow = nullptr;
  if (owner) {
    owner->winId();
    ownerWindow = owner->windowHandle();
  }
  view.windowHandle()->setTransientParent(ownerWindow);
}

void PassToOwner(View& view, View& owner) {
  owner.winId();
  view.windowHandle()->setTransientParent(owner.windowHandle());
  TellOwnerOnDesktop(*view.windowHandle(), *owner.windowHandle());
}

// Transient for the root window is transient for the whole program, which window
// managers keep over all its windows.
void KeepInFrontOfAll(View& view) {
  view.winId();
  view.windowHandle()->setTransientParent(DesktopRoot());
}

void PlaceForOpening(View& view, View* owner) {
  if (!view.testAttribute(Qt::WA_Resized)) view.adjustSize();
  const QRect area = ScreenArea(view);
  QRect placed(QPoint(), view.size());
  placed.moveCenter(AnchorFor(view, owner).center());
  // A window larger than the screen keeps its top-left corner on it.
  placed.moveLeft(
      std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
  placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
  view.move(placed.topLeft());
}

}  // namespace tamsel

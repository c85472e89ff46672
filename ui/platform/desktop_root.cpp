#include "platform/desktop_root.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPointer>
#include <cstdlib>

namespace tamsel {
namespace {

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

QWindow* DesktopRoot() {
  static QPointer<QWindow> root;
  if (root) return root;
  xcb_connection_t* connection = X11Connection();
  if (!connection) return nullptr;
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return nullptr;
  root = QWindow::fromWinId(screens.data->root);
  // Gone with the application, before the display connection is.
  root->QObject::setParent(qGuiApp);
  return root;
}

bool OnScreenNow(const QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return window.isExposed();
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window.winId()), nullptr);
  const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  return viewable;
}

}  // namespace tamsel

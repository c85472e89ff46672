#include "platform/desktop_root.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPointer>
#include <cstdint>
#include <cstdlib>
#include <cstring>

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

bool IsButtonEvent(const QByteArray& type, const void* message, bool down) {
  if (type != "xcb_generic_event_t") return false;
  const std::uint8_t core = down ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
  const std::uint16_t input = down ? 4 : 5;  // the input extension's button press and release
  const auto* bytes = static_cast<const std::uint8_t*>(message);
  const std::uint8_t kind = bytes[0] & 0x7f;  // the top bit marks an event a client sent
  std::uint16_t genericKind = 0;
  std::memcpy(&genericKind, bytes + 8, sizeof genericKind);
  return kind == core || (kind == XCB_GE_GENERIC && genericKind == input);
}

}  // namespace tamsel

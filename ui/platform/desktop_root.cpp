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

bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr);
  const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  std::free(attributes);
  return viewable;
}

xcb_window_t FocusedNow(xcb_connection_t* connection) {
  xcb_get_input_focus_reply_t* focus =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const xcb_window_t focused = focus ? focus->focus : XCB_NONE;
  std::free(focus);
  return focused;
}

// A property of the program's own, changed only for the time the display tells with it.
xcb_atom_t StampAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = [connection] {
    const char name[] = "_TAMSEL_TIME_STAMP";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t interned = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return interned;
  }();
  return atom;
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

void FocusWhileOnScreen(QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return window.requestActivate();
  const xcb_window_t id = window.winId();
  // Held while the display is asked, so the window manager cannot take the window off the
  // screen in between.
  xcb_grab_server(connection);
  const bool viewable = Viewable(connection, id);
  const bool held = viewable && FocusedNow(connection) == id;
  if (viewable && !held) {
    // Stamped "now", so no change the window manager made before wins over it. The
    // program's own stamp for its next asks of the window manager must not be older:
    // it takes the time of a property change of its window, which tells the time anew.
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, id, XCB_CURRENT_TIME);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, StampAtom(connection),
                        XCB_ATOM_CARDINAL, 32, 0, nullptr);
  }
  xcb_ungrab_server(connection);
  xcb_flush(connection);
  // Held by the display but counted elsewhere by the program, which counts a window it
  // asked the window manager to activate as active as soon as it asks: the window is asked
  // for too, to put the program right. It is on the screen, so nothing comes back.
  if (held && QGuiApplication::focusWindow() != &window) window.requestActivate();
}

}  // namespace tamsel

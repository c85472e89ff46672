#include "platform/desktop_root.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tamsel {
namespace {

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

std::uint8_t MapState(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr);
  const std::uint8_t state =
      attributes ? attributes->map_state : std::uint8_t{XCB_MAP_STATE_UNMAPPED};
  std::free(attributes);
  return state;
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window) {
  return MapState(connection, window) == XCB_MAP_STATE_VIEWABLE;
}

xcb_window_t FocusedNow(xcb_connection_t* connection) {
  xcb_get_input_focus_reply_t* focus =
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  const xcb_window_t focused = focus ? focus->focus : XCB_NONE;
  std::free(focus);
  return focused;
}

xcb_atom_t Interned(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t interned = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return interned;
}

// A property of the program's own, changed only for the time the display tells with it.
xcb_atom_t StampAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = Interned(connection, "_TAMSEL_TIME_STAMP");
  return atom;
}

xcb_atom_t StateAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = Interned(connection, "_NET_WM_STATE");
  return atom;
}

xcb_atom_t RolledUpAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = Interned(connection, "_NET_WM_STATE_SHADED");
  return atom;
}

// The window manager has the window minimized (ICCCM's iconic state).
bool Iconic(xcb_connection_t* connection, xcb_window_t window) {
  static const xcb_atom_t atom = Interned(connection, "WM_STATE");
  xcb_get_property_reply_t* state = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, atom, atom, 0, 1), nullptr);
  constexpr std::uint32_t kIconicState = 3;
  const bool iconic =
      state && state->format == 32 && xcb_get_property_value_length(state) >= 4 &&
      *static_cast<const std::uint32_t*>(xcb_get_property_value(state)) == kIconicState;
  std::free(state);
  return iconic;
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

bool NativeWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

void FocusWhileOnScreen(QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) {
    // There an activation would raise the window: the compositor keeps the keyboard where
    // it put it.
    if (!NativeWayland()) window.requestActivate();
    return;
  }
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

bool RolledUp(const QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.handle()) return false;
  xcb_get_property_reply_t* states = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window.winId(), StateAtom(connection), XCB_ATOM_ATOM, 0,
                       64),
      nullptr);
  bool rolledUp = false;
  if (states && states->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(states));
    const int count = xcb_get_property_value_length(states) / 4;
    rolledUp = std::find(atoms, atoms + count, RolledUpAtom(connection)) != atoms + count;
  }
  std::free(states);
  return rolledUp;
}

void Unroll(QWindow& window) {
  if (!RolledUp(window)) return;
  xcb_connection_t* connection = X11Connection();
  // Asked of the window manager as a pager asks it: the state removed, for an application.
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = window.winId();
  ask.type = StateAtom(connection);
  ask.data.data32[0] = 0;
  ask.data.data32[1] = RolledUpAtom(connection);
  ask.data.data32[3] = 1;
  const xcb_window_t root = DesktopRoot()->winId();
  xcb_send_event(connection, 0, root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(connection);
}

// ICCCM has a program bring back its minimized window by mapping it, which a window manager
// that only hid the window never hears of: a window it has minimized yet mapped is asked for.
void BringBackMinimized(QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.handle()) return;
  const xcb_window_t id = window.winId();
  if (MapState(connection, id) != XCB_MAP_STATE_UNMAPPED && Iconic(connection, id))
    window.requestActivate();
}

}  // namespace tamsel

#include "platform/desktop_root.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <utility>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tamsel {

xcb_connection_t* X11Connection() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Interned(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  const xcb_atom_t interned = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return interned;
}

namespace {

std::uint8_t MapState(xcb_connection_t* connection, xcb_window_t window) {
  xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, window), nullptr);
  const std::uint8_t state =
      attributes ? attributes->map_state : std::uint8_t{XCB_MAP_STATE_UNMAPPED};
  std::free(attributes);
  return state;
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

// Whether the window's property, a list of atoms, lists `atom`.
bool Lists(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
           xcb_atom_t atom) {
  constexpr std::uint32_t kMostAtoms = 1024;
  xcb_get_property_reply_t* listed = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, kMostAtoms), nullptr);
  bool lists = false;
  if (listed && listed->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(listed));
    const int count = xcb_get_property_value_length(listed) / 4;
    lists = std::find(atoms, atoms + count, atom) != atoms + count;
  }
  std::free(listed);
  return lists;
}

// Whether the window manager has the window rolled up into its title bar (the player
// did, from the title bar); never off an X display.
bool RolledUp(const QWindow& window) {
  xcb_connection_t* connection = X11Connection();
  return connection && window.handle() &&
         Lists(connection, window.winId(), StateAtom(connection), RolledUpAtom(connection));
}

xcb_atom_t StackingAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = Interned(connection, "_NET_CLIENT_LIST_STACKING");
  return atom;
}

xcb_atom_t ActiveAtom(xcb_connection_t* connection) {
  static const xcb_atom_t atom = Interned(connection, "_NET_ACTIVE_WINDOW");
  return atom;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// Whether a window manager runs that activates a window a program asks it for.
bool ManagerActivates(xcb_connection_t* connection) {
  static const xcb_atom_t supported = Interned(connection, "_NET_SUPPORTED");
  return Lists(connection, RootOf(connection), supported, ActiveAtom(connection));
}


// A message to the window manager about the window, its data left to fill.
xcb_client_message_event_t AskAbout(const QWindow& window, xcb_atom_t type) {
  xcb_client_message_event_t ask{};
  ask.response_type = XCB_CLIENT_MESSAGE;
  ask.format = 32;
  ask.window = window.winId();
  ask.type = type;
  return ask;
}

// Sends the message to the root window, where the window manager hears it, as EWMH has
// pagers and programs send their asks.
void AskWindowManager(xcb_connection_t* connection, const xcb_client_message_event_t& ask) {
  xcb_send_event(connection, 0, RootOf(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(connection);
}

// Hears the window manager write its list of the windows in stacking order on the root
// window.
class RestackWatch final : public QObject, public QAbstractNativeEventFilter {
 public:
  RestackWatch(QObject& owner, xcb_connection_t* connection, std::function<void()> restacked)
      : QObject(&owner), connection_(connection), restacked_(std::move(restacked)) {
    qGuiApp->installNativeEventFilter(this);
  }
  ~RestackWatch() override { qGuiApp->removeNativeEventFilter(this); }

 protected:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_property_notify_event_t*>(message);
    if (type != "xcb_generic_event_t" || (event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY ||
        event->window != DesktopRoot()->winId() || event->atom != StackingAtom(connection_))
      return false;
    restacked_();
    return false;
  }

 private:
  xcb_connection_t* connection_;
  std::function<void()> restacked_;
};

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

std::vector<WId> StackingOrder() {
  xcb_connection_t* connection = X11Connection();
  if (!connection) return {};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_get_property_reply_t* listed = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, root, StackingAtom(connection), XCB_ATOM_WINDOW, 0, 4096),
      nullptr);
  std::vector<WId> order;
  if (listed && listed->format == 32) {
    const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(listed));
    order.assign(ids, ids + xcb_get_property_value_length(listed) / 4);
  }
  std::free(listed);
  if (!order.empty()) return order;
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr);
  if (tree) {
    const xcb_window_t* children = xcb_query_tree_children(tree);
    order.assign(children, children + xcb_query_tree_children_length(tree));
  }
  std::free(tree);
  return order;
}

void OnRestacked(QObject& owner, std::function<void()> restacked) {
  if (xcb_connection_t* connection = X11Connection())
    new RestackWatch(owner, connection, std::move(restacked));
}

void Unroll(QWindow& window) {
  if (!RolledUp(window)) return;
  xcb_connection_t* connection = X11Connection();
  // Asked of the window manager as a pager asks it: the state removed, for an application.
  xcb_client_message_event_t ask = AskAbout(window, StateAtom(connection));
  ask.data.data32[0] = 0;
  ask.data.data32[1] = RolledUpAtom(connection);
  ask.data.data32[3] = 1;
  AskWindowManager(connection, ask);
}

void StampUserTime(const QWindow& window, std::uint32_t time) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.handle()) return;
  static const xcb_atom_t userTime = Interned(connection, "_NET_WM_USER_TIME");
  static const xcb_atom_t userTimeWindow = Interned(connection, "_NET_WM_USER_TIME_WINDOW");
  xcb_get_property_reply_t* named = xcb_get_property_reply(
      connection,
      xcb_get_property(connection, 0, window.winId(), userTimeWindow, XCB_ATOM_WINDOW, 0, 1),
      nullptr);
  xcb_window_t stamped = window.winId();
  if (named && named->format == 32 && xcb_get_property_value_length(named) == 4)
    stamped = *static_cast<const xcb_window_t*>(xcb_get_property_value(named));
  std::free(named);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, stamped, userTime, XCB_ATOM_CARDINAL,
                      32, 1, &time);
}

void AskKeyboard(QWindow& window, std::uint32_t time) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || time == 0 || !window.handle() || !ManagerActivates(connection))
    return window.requestActivate();
  StampUserTime(window, time);
  xcb_client_message_event_t ask = AskAbout(window, ActiveAtom(connection));
  ask.data.data32[0] = 1;  // from an application
  ask.data.data32[1] = time;
  const QWindow* focus = QGuiApplication::focusWindow();
  ask.data.data32[2] = focus ? focus->winId() : XCB_NONE;
  AskWindowManager(connection, ask);
}

// ICCCM has a program bring back its minimized window by mapping it, which a window manager
// that only hid the window never hears of: a window it has minimized yet mapped is asked for.
void BringBackMinimized(QWindow& window, std::uint32_t time) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.handle()) return;
  const xcb_window_t id = window.winId();
  if (MapState(connection, id) != XCB_MAP_STATE_UNMAPPED && Iconic(connection, id))
    AskKeyboard(window, time);
}

}  // namespace tamsel

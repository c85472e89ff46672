#include "platform/window_manager.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

// libX11's, for the display Qt opened through it.
extern "C" char* XDisplayString(Display* display);

namespace tamsel {

void Disconnect::operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }

OwnedConnection ConnectionOfItsOwn() {
  const auto* x11 =
      qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->display()) return nullptr;
  OwnedConnection connection(xcb_connect(XDisplayString(x11->display()), nullptr));
  if (xcb_connection_has_error(connection.get())) return nullptr;
  return connection;
}

std::uint32_t AtomTable::operator()(const std::string& name) {
  if (const auto known = atoms_.find(name); known != atoms_.end()) return known->second;
  const XReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection_, xcb_intern_atom(connection_, 0, name.size(), name.c_str()), nullptr));
  // A display that did not answer gets asked again the next time.
  if (!reply) return XCB_ATOM_NONE;
  return atoms_[name] = reply->atom;
}

namespace {

// The values of the window's property, 32 bits each, where it is of that type; none
// where it is missing or of another type.
std::vector<std::uint32_t> ReadList(xcb_connection_t* connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type, std::uint32_t most) {
  const XReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, most), nullptr));
  if (!reply || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

std::vector<xcb_window_t> Children(xcb_connection_t* connection, xcb_window_t window) {
  const XReply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
  if (!tree) return {};
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  return {children, children + xcb_query_tree_children_length(tree.get())};
}

// Whether the list of atoms lists `atom`.
bool Lists(const std::vector<std::uint32_t>& atoms, xcb_atom_t atom) {
  return std::ranges::find(atoms, atom) != atoms.end();
}

constexpr std::uint32_t kMostAtoms = 1024;
constexpr std::uint32_t kMostWindows = 4096;

// Who asks the program's windows restacked told, while they are there.
struct RestackListener {
  QPointer<QObject> owner;
  std::function<void()> restacked;
};

// What the adapter keeps of the program's own connection to its X display: its root
// window, its atoms, and the window manager's list of what it supports, read once and
// again once the manager changes it. Made once per application, gone with it, before the
// connection is.
class Link final : public QObject, public QAbstractNativeEventFilter {
 public:
  Link(xcb_connection_t* connection, xcb_window_t root)
      : QObject(qGuiApp), connection(connection), root(root), atoms(connection) {
    qGuiApp->installNativeEventFilter(this);
  }
  // Ends as the application does, once qGuiApp names none: the filter is taken off the
  // event loop's dispatcher itself.
  ~Link() override {
    if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance())
      events->removeNativeEventFilter(this);
  }

  // Whether the window manager supports that part of EWMH: none where none runs.
  bool Supports(const char* hint) {
    if (!supported_)
      supported_ = ReadList(connection, root, atoms("_NET_SUPPORTED"), XCB_ATOM_ATOM, kMostAtoms);
    return Lists(*supported_, atoms(hint));
  }

  void Listen(QObject& owner, std::function<void()> restacked) {
    if (!topLevels_) HearTopLevels();
    std::erase_if(listeners_, [](const RestackListener& listener) { return !listener.owner; });
    listeners_.push_back({&owner, std::move(restacked)});
  }

  QWindow* RootWindow() {
    if (!rootWindow_) {
      rootWindow_ = QWindow::fromWinId(root);
      // Gone with the application, before the display connection is.
      rootWindow_->QObject::setParent(this);
    }
    return rootWindow_;
  }

  xcb_connection_t* const connection;
  const xcb_window_t root;
  AtomTable atoms;

 protected:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
    if (changed->window != root) return false;
    if (changed->atom == atoms("_NET_SUPPORTED")) supported_.reset();
    if (changed->atom == atoms("_NET_CLIENT_LIST_STACKING")) TellRestacked();
    return false;
  }

 private:
  // Hears the X server restack the root's children, the top-level windows, on a
  // connection of its own, so that Qt hears nothing it did not ask for.
  void HearTopLevels() {
    topLevels_ = ConnectionOfItsOwn();
    if (!topLevels_) return;
    const std::uint32_t heard = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(topLevels_.get(), root, XCB_CW_EVENT_MASK, &heard);
    xcb_flush(topLevels_.get());
    readable_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(topLevels_.get()),
                                                  QSocketNotifier::Read);
    connect(readable_.get(), &QSocketNotifier::activated, this, [this] { ReadTopLevels(); });
  }

  // Where the window manager lists no stacking order, or none runs, a top-level window
  // moved in the X server's stacking tells that the windows were restacked.
  void ReadTopLevels() {
    bool restacked = false;
    while (const XReply<xcb_generic_event_t> event{xcb_poll_for_event(topLevels_.get())}) {
      const std::uint8_t kind = event->response_type & 0x7f;
      restacked |= kind == XCB_CONFIGURE_NOTIFY || kind == XCB_CIRCULATE_NOTIFY;
    }
    // A connection the server ended tells no more.
    if (xcb_connection_has_error(topLevels_.get())) readable_->setEnabled(false);
    if (restacked && !Supports("_NET_CLIENT_LIST_STACKING")) TellRestacked();
  }

  void TellRestacked() {
    const std::vector<RestackListener> listeners = listeners_;
    for (const RestackListener& listener : listeners)
      if (listener.owner) listener.restacked();
  }

  std::optional<std::vector<std::uint32_t>> supported_;
  std::vector<RestackListener> listeners_;
  QPointer<QWindow> rootWindow_;
  OwnedConnection topLevels_;
  std::unique_ptr<QSocketNotifier> readable_;  // ends before the connection it reads
};

// The adapter's link to the program's display, made when first needed; none off X.
Link* TheLink() {
  static QPointer<Link> link;
  if (link || !qGuiApp) return link;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return nullptr;
  const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return nullptr;
  link = new Link(connection, screens.data->root);
  return link;
}

// The window manager has the window minimized (ICCCM's iconic state).
bool Iconic(Link& link, xcb_window_t window) {
  constexpr std::uint32_t kIconicState = 3;
  const xcb_atom_t state = link.atoms("WM_STATE");
  const std::vector<std::uint32_t> told = ReadList(link.connection, window, state, state, 1);
  return !told.empty() && told.front() == kIconicState;
}

bool Mapped(Link& link, xcb_window_t window) {
  const XReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      link.connection, xcb_get_window_attributes(link.connection, window), nullptr));
  return attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
}

// The window of a program's that a top-level window of the display is or holds: in a
// window manager's frame, the one the manager marks as a program's (ICCCM's WM_STATE),
// as xprop finds it; itself where none is marked.
xcb_window_t ClientIn(Link& link, xcb_window_t top) {
  const xcb_atom_t state = link.atoms("WM_STATE");
  const std::function<xcb_window_t(xcb_window_t)> marked = [&](xcb_window_t window) {
    if (!ReadList(link.connection, window, state, state, 1).empty()) return window;
    for (const xcb_window_t child : Children(link.connection, window))
      if (const xcb_window_t found = marked(child); found != XCB_NONE) return found;
    return xcb_window_t{XCB_NONE};
  };
  const xcb_window_t client = marked(top);
  return client != XCB_NONE ? client : top;
}

// Whether the window manager has the window rolled up into its title bar (the player
// did, from the title bar).
bool RolledUp(Link& link, const QWindow& window) {
  return Lists(ReadList(link.connection, window.winId(), link.atoms("_NET_WM_STATE"), XCB_ATOM_ATOM,
                        kMostAtoms),
               link.atoms("_NET_WM_STATE_SHADED"));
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

// Sends the ask to the root window, where the window manager hears it, as EWMH has pagers
// and programs send their messages and ICCCM their restacking by a sibling.
template <class Ask>
void AskWindowManager(const Link& link, const Ask& ask) {
  xcb_send_event(link.connection, 0, link.root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&ask));
  xcb_flush(link.connection);
}

}  // namespace

QWindow* DesktopRoot() {
  Link* link = TheLink();
  return link ? link->RootWindow() : nullptr;
}

bool NativeWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

std::vector<WId> StackingOrder() {
  Link* link = TheLink();
  if (!link) return {};
  const std::vector<std::uint32_t> listed =
      ReadList(link->connection, link->root, link->atoms("_NET_CLIENT_LIST_STACKING"),
               XCB_ATOM_WINDOW, kMostWindows);
  if (!listed.empty()) return {listed.begin(), listed.end()};
  std::vector<WId> order;
  for (const xcb_window_t top : Children(link->connection, link->root))
    order.push_back(ClientIn(*link, top));
  return order;
}

bool ManagerListsStacking() {
  Link* link = TheLink();
  return link && link->Supports("_NET_CLIENT_LIST_STACKING");
}

void OnRestacked(QObject& owner, std::function<void()> restacked) {
  if (Link* link = TheLink()) link->Listen(owner, std::move(restacked));
}

void AskState(const QWindow& window, const char* state, bool add, Asker asker) {
  Link* link = TheLink();
  if (!link || !window.handle()) return;
  xcb_client_message_event_t ask = AskAbout(window, link->atoms("_NET_WM_STATE"));
  ask.data.data32[0] = add ? 1 : 0;
  ask.data.data32[1] = link->atoms(state);
  ask.data.data32[3] = static_cast<std::uint32_t>(asker);
  AskWindowManager(*link, ask);
}

bool TakesRaiseForActivation() {
  Link* link = TheLink();
  return link && link->Supports("_NET_ACTIVE_WINDOW") && !link->Supports("_NET_RESTACK_WINDOW");
}

void StackUnder(const QWindow& window, const QWindow& above) {
  Link* link = TheLink();
  if (!link || !window.handle() || !above.handle()) return;
  xcb_configure_request_event_t ask{};
  ask.response_type = XCB_CONFIGURE_REQUEST;
  ask.stack_mode = XCB_STACK_MODE_BELOW;
  ask.parent = link->root;
  ask.window = window.winId();
  ask.sibling = above.winId();
  ask.value_mask = XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE;
  AskWindowManager(*link, ask);
}

void Unroll(QWindow& window) {
  Link* link = TheLink();
  if (link && window.handle() && RolledUp(*link, window))
    AskState(window, "_NET_WM_STATE_SHADED", false, Asker::Program);
}

void StampUserTime(const QWindow& window, std::uint32_t time) {
  Link* link = TheLink();
  if (!link || !window.handle()) return;
  const std::vector<std::uint32_t> named =
      ReadList(link->connection, window.winId(), link->atoms("_NET_WM_USER_TIME_WINDOW"),
               XCB_ATOM_WINDOW, 1);
  const xcb_window_t stamped = named.empty() ? window.winId() : named.front();
  xcb_change_property(link->connection, XCB_PROP_MODE_REPLACE, stamped,
                      link->atoms("_NET_WM_USER_TIME"), XCB_ATOM_CARDINAL, 32, 1, &time);
  // A round trip: a request left in the program's queue would go only at its next wait,
  // after whatever another client asked meanwhile.
  const XReply<xcb_get_input_focus_reply_t> had(
      xcb_get_input_focus_reply(link->connection, xcb_get_input_focus(link->connection), nullptr));
}

void AskActivation(const QWindow& window, Asker asker, std::uint32_t time) {
  Link* link = TheLink();
  if (!link || !window.handle()) return;
  xcb_client_message_event_t ask = AskAbout(window, link->atoms("_NET_ACTIVE_WINDOW"));
  ask.data.data32[0] = static_cast<std::uint32_t>(asker);
  ask.data.data32[1] = time;
  // A program names the window of its own that holds the keyboard; a pager holds none.
  const QWindow* focus = QGuiApplication::focusWindow();
  ask.data.data32[2] = asker == Asker::Program && focus ? focus->winId() : XCB_NONE;
  AskWindowManager(*link, ask);
}

void AskKeyboard(QWindow& window, std::uint32_t time) {
  Link* link = TheLink();
  if (!link || time == 0 || !window.handle() || !link->Supports("_NET_ACTIVE_WINDOW"))
    return window.requestActivate();
  StampUserTime(window, time);
  AskActivation(window, Asker::Program, time);
}

// ICCCM has a program bring back its minimized window by mapping it, which a window manager
// that only hid the window never hears of: a window it has minimized yet mapped is asked for.
void BringBackMinimized(QWindow& window, std::uint32_t time) {
  Link* link = TheLink();
  if (!link || !window.handle()) return;
  if (Mapped(*link, window.winId()) && Iconic(*link, window.winId())) AskKeyboard(window, time);
}

}  // namespace tamsel

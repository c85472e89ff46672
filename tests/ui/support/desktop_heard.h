#pragma once
// Waits until the game has heard everything the X server had for it: what the desktop
// did comes before whatever a test does next, as it does for a player, whose next
// click comes long after.
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "eventually.h"

namespace tamsel::testing {

// Every event the X server had for the game by now has reached it and been handled:
// what the desktop did comes before whatever the test does next, as it does for a
// player, whose next click comes long after. A property the test changes on one of the
// game's windows comes back to the game as an event behind all of those.
class DesktopHeard final : public QAbstractNativeEventFilter {
 public:
  explicit DesktopHeard(const QWidget& window) : window_(window.winId()) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    connection_ = x11 ? x11->connection() : nullptr;
    if (!connection_) return;
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, kMark.size(), kMark.data()), nullptr);
    if (!atom) return;
    mark_ = atom->atom;
    std::free(atom);
    qApp->installNativeEventFilter(this);
  }
  ~DesktopHeard() override { qApp->removeNativeEventFilter(this); }

  // Whether the game came to hear it all.
  bool Heard() {
    if (!mark_) return false;
    const std::uint32_t count = ++marks_;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window_, mark_, XCB_ATOM_CARDINAL, 32,
                        1, &count);
    xcb_flush(connection_);
    const bool heard = Eventually([this] { return back_; });
    QCoreApplication::processEvents();  // what it read is handed on to the windows
    return heard;
  }

 protected:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_property_notify_event_t*>(message);
    if (type == "xcb_generic_event_t" && (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
        event->window == window_ && event->atom == mark_)
      back_ = true;
    return false;
  }

 private:
  static constexpr std::string_view kMark = "_TAMSEL_TEST_MARK";
  static inline std::uint32_t marks_ = 0;
  xcb_window_t window_;
  xcb_connection_t* connection_ = nullptr;
  xcb_atom_t mark_ = XCB_NONE;
  bool back_ = false;
};

// Offscreen there is no server: what the game was sent waits only in its own queue.
inline bool HeardAllTheDesktopSaid(const QWidget& window) {
  if (QGuiApplication::platformName() == "xcb") return DesktopHeard(window).Heard();
  QCoreApplication::processEvents();
  return true;
}

}  // namespace tamsel::testing

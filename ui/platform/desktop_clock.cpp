#include "platform/desktop_clock.h"

#include "platform/desktop_root.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace tamsel {
namespace {

// The major opcode of the input extension, whose events carry the pointer's presses.
std::uint8_t InputExtension(xcb_connection_t* connection) {
  constexpr char kName[] = "XInputExtension";
  xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
      connection, xcb_query_extension(connection, std::strlen(kName), kName), nullptr);
  const std::uint8_t opcode = reply && reply->present ? reply->major_opcode : 0;
  std::free(reply);
  return opcode;
}

std::uint32_t At(const void* event, std::size_t offset) {
  std::uint32_t time = 0;
  std::memcpy(&time, static_cast<const char*>(event) + offset, sizeof time);
  return time;
}

// The server time an event carries, or zero for an event that carries none. The core
// input events carry it after their header, the input extension's after its event type.
std::uint32_t TimeOf(const xcb_generic_event_t& event, std::uint8_t inputExtension,
                     xcb_atom_t protocols, xcb_atom_t takeFocus) {
  switch (event.response_type & 0x7f) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
      return At(&event, offsetof(xcb_key_press_event_t, time));
    case XCB_PROPERTY_NOTIFY:
      return At(&event, offsetof(xcb_property_notify_event_t, time));
    case XCB_CLIENT_MESSAGE: {
      // The window manager's WM_TAKE_FOCUS carries its time after what it is; not its
      // ping, which some (mutter) stamp with a count of their own.
      const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
      return message.format == 32 && message.type == protocols &&
                     message.data.data32[0] == takeFocus
                 ? message.data.data32[1]
                 : 0;
    }
    case XCB_GE_GENERIC: {
      const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
      constexpr std::size_t kInputTime = 12;  // after the event type and the device
      return inputExtension && generic.extension == inputExtension ? At(&event, kInputTime) : 0;
    }
    default:
      return 0;
  }
}

// X's time wraps around every 49 days: later is within half the range ahead.
bool Later(std::uint32_t time, std::uint32_t than) {
  return than == 0 || static_cast<std::int32_t>(time - than) > 0;
}

}  // namespace

class DesktopClock::Listener final : public QAbstractNativeEventFilter {
 public:
  Listener(DesktopClock& clock, xcb_connection_t* connection)
      : clock_(clock),
        inputExtension_(InputExtension(connection)),
        protocols_(Interned(connection, "WM_PROTOCOLS")),
        takeFocus_(Interned(connection, "WM_TAKE_FOCUS")) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const std::uint32_t time = TimeOf(*static_cast<const xcb_generic_event_t*>(message),
                                      inputExtension_, protocols_, takeFocus_);
    if (time != 0 && Later(time, clock_.now_)) clock_.now_ = time;
    return false;
  }

 private:
  DesktopClock& clock_;
  std::uint8_t inputExtension_;
  xcb_atom_t protocols_;
  xcb_atom_t takeFocus_;
};

DesktopClock::DesktopClock() {
  if (xcb_connection_t* connection = X11Connection()) {
    listener_ = std::make_unique<Listener>(*this, connection);
    qGuiApp->installNativeEventFilter(listener_.get());
  }
}

DesktopClock::~DesktopClock() {
  if (listener_) qGuiApp->removeNativeEventFilter(listener_.get());
}

}  // namespace tamsel

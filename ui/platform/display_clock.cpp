#include "platform/display_clock.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tamsel {
namespace {

constexpr std::uint8_t kGenericEvent = 35;
// The XInput 2 events for keys, buttons and motion (2 to 6). Only the events whose time
// the program's own stamp follows are heard: stamped later than the program's next ask
// of the window manager, a change of the keyboard would win over the answer to it.
constexpr std::uint16_t kFirstTimedInput = 2;
constexpr std::uint16_t kLastTimedInput = 6;

std::uint32_t At(const void* event, std::size_t offset) {
  std::uint32_t value = 0;
  std::memcpy(&value, static_cast<const char*>(event) + offset, sizeof value);
  return value;
}

std::uint16_t At16(const void* event, std::size_t offset) {
  std::uint16_t value = 0;
  std::memcpy(&value, static_cast<const char*>(event) + offset, sizeof value);
  return value;
}

// A window of the program's: a property of another (the root window's, changed by the
// window manager) does not move the program's own stamp.
bool OfTheProgram(std::uint32_t id) {
  const QWindowList windows = QGuiApplication::allWindows();
  return std::any_of(windows.begin(), windows.end(), [id](const QWindow* window) {
    return window->handle() && window->winId() == id;
  });
}

}  // namespace

DisplayClock::DisplayClock() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const char input[] = "XInputExtension";
  const char protocols[] = "WM_PROTOCOLS";
  xcb_query_extension_reply_t* extension = xcb_query_extension_reply(
      connection, xcb_query_extension(connection, sizeof input - 1, input), nullptr);
  if (extension && extension->present) inputExtension_ = extension->major_opcode;
  std::free(extension);
  xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 1, sizeof protocols - 1, protocols), nullptr);
  if (atom) protocols_ = atom->atom;
  std::free(atom);
  QCoreApplication::instance()->installNativeEventFilter(this);
}

DisplayClock::~DisplayClock() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool DisplayClock::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
  if (type != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
      Heard(At(event, 4));
      break;
    case XCB_PROPERTY_NOTIFY:
      if (OfTheProgram(At(event, 4))) Heard(At(event, 12));
      break;
    case XCB_CLIENT_MESSAGE:
      // WM_TAKE_FOCUS and the ping carry the window manager's time after the protocol.
      if (protocols_ && At(event, 8) == protocols_) Heard(At(event, 16));
      break;
    case kGenericEvent: {
      const std::uint16_t input = At16(event, 8);
      if (inputExtension_ && static_cast<const std::uint8_t*>(message)[1] == inputExtension_ &&
          input >= kFirstTimedInput && input <= kLastTimedInput)
        Heard(At(event, 12));
      break;
    }
    default:
      break;
  }
  return false;
}

// The display's time runs on and wraps round after 49 days: later is by difference.
void DisplayClock::Heard(std::uint32_t time) {
  if (time != 0 && (now_ == 0 || static_cast<std::int32_t>(time - now_) > 0)) now_ = time;
}

}  // namespace tamsel

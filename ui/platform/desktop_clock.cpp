#include "platform/desktop_clock.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>

namespace tamsel {
namespace {

// How long the clock waits for the server's answer: a server answers at once, or not at
// all.
constexpr std::chrono::milliseconds kPatience{1000};

}  // namespace

DesktopClock::DesktopClock() : connection_(ConnectionOfItsOwn()) {
  if (!connection_) return;
  xcb_connection_t* connection = connection_.get();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  window_ = xcb_generate_id(connection);
  const std::uint32_t heard = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &heard);
  atom_ = AtomTable(connection)("_TAMSEL_CLOCK");
}

std::uint32_t DesktopClock::Now() const {
  if (!connection_) return 0;
  xcb_connection_t* connection = connection_.get();
  // Nothing appended changes nothing, yet the server tells the change with its time, on an
  // event that bears the number of the request: an answer to an earlier ask is passed over.
  const std::uint16_t asked = xcb_change_property(connection, XCB_PROP_MODE_APPEND, window_, atom_,
                                                  XCB_ATOM_STRING, 8, 0, nullptr)
                                  .sequence;
  xcb_flush(connection);
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  for (;;) {
    while (const XReply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
      const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
      if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY && changed->window == window_ &&
          changed->atom == atom_ && changed->sequence == asked)
        return changed->time;
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (xcb_connection_has_error(connection) || left.count() <= 0) return 0;
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&readable, 1, static_cast<int>(left.count()));
  }
}

}  // namespace tamsel

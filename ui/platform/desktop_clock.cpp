#include "platform/desktop_clock.h"

#include <xcb/xcb.h>

#include <cstdlib>

#include "platform/desktop_root.h"

namespace tamsel {

DesktopClock::DesktopClock() {
  if (!X11Connection()) return;
  connection_ = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection_)) {
    xcb_disconnect(connection_);
    connection_ = nullptr;
    return;
  }
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  window_ = xcb_generate_id(connection_);
  const std::uint32_t heard = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &heard);
  atom_ = Interned(connection_, "_TAMSEL_CLOCK");
}

DesktopClock::~DesktopClock() {
  if (connection_) xcb_disconnect(connection_);
}

std::uint32_t DesktopClock::Now() const {
  if (!connection_) return 0;
  // Nothing appended changes nothing, yet the server tells the change with its time.
  xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, atom_, XCB_ATOM_STRING, 8, 0,
                      nullptr);
  xcb_flush(connection_);
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection_)) {
    const auto* changed = reinterpret_cast<const xcb_property_notify_event_t*>(event);
    const bool told = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY &&
                      changed->window == window_ && changed->atom == atom_;
    const std::uint32_t time = changed->time;
    std::free(event);
    if (told) return time;
  }
  return 0;  // the display went
}

}  // namespace tamsel

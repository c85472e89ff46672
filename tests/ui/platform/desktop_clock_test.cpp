#include "platform/desktop_clock.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/desktop_root.h"

namespace tamsel {
namespace {

using Event = std::array<std::uint8_t, 40>;

Event At(std::uint8_t type, std::size_t offset, std::uint32_t time) {
  Event event{};
  event[0] = type;
  std::memcpy(event.data() + offset, &time, sizeof time);
  return event;
}

// A press as the input extension reports it: a generic event of that extension.
Event InputPress(std::uint8_t extension, std::uint32_t time) {
  Event event = At(XCB_GE_GENERIC, 12, time);
  event[1] = extension;
  event[8] = 4;  // a button pressed
  return event;
}

Event Message(xcb_atom_t type, xcb_atom_t what, std::uint32_t time) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.type = type;
  message.data.data32[0] = what;
  message.data.data32[1] = time;
  Event event{};
  std::memcpy(event.data(), &message, sizeof message);
  return event;
}

void Hear(Event event) {
  qintptr result = 0;
  QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", event.data(),
                                                          &result);
}

// The clock reads the server's time from each kind of event that carries it, keeps the
// latest across X's wrap-around, and takes no count a window manager puts where a time
// would be.
TEST(DesktopClock, KeepsTheLatestTimeTheEventsCarry) {
  xcb_connection_t* connection = X11Connection();
  if (!connection) GTEST_SKIP() << "no X display";
  constexpr char kInput[] = "XInputExtension";
  xcb_query_extension_reply_t* input = xcb_query_extension_reply(
      connection, xcb_query_extension(connection, std::strlen(kInput), kInput), nullptr);
  ASSERT_TRUE(input && input->present);
  const std::uint8_t extension = input->major_opcode;
  std::free(input);
  const xcb_atom_t protocols = Interned(connection, "WM_PROTOCOLS");
  const xcb_atom_t takeFocus = Interned(connection, "WM_TAKE_FOCUS");
  const xcb_atom_t ping = Interned(connection, "_NET_WM_PING");

  const struct {
    const char* what;
    Event event;
    std::uint32_t now;
  } heard[] = {
      {"a key", At(XCB_KEY_PRESS, 4, 1000), 1000},
      {"a press through the input extension", InputPress(extension, 2000), 2000},
      {"another extension's generic event", InputPress(extension + 1, 9000), 2000},
      {"a property changed", At(XCB_PROPERTY_NOTIFY, 12, 3000), 3000},
      {"an older crossing", At(XCB_ENTER_NOTIFY, 4, 2500), 3000},
      {"the window manager's ping, stamped with its count", Message(protocols, ping, 900000000),
       3000},
      {"the window manager handing the focus", Message(protocols, takeFocus, 4000), 4000},
      {"a press half the clock on", At(XCB_BUTTON_PRESS, 4, 0x80000000u), 0x80000000u},
      {"a press just before the time wraps", At(XCB_BUTTON_PRESS, 4, 0xfffffff0u), 0xfffffff0u},
      {"a key just after", At(XCB_KEY_PRESS, 4, 5), 5},
  };
  const DesktopClock clock;
  for (const auto& event : heard) {
    Hear(event.event);
    EXPECT_EQ(clock.Now(), event.now) << event.what;
  }
}

}  // namespace
}  // namespace tamsel

#include "platform/display_clock.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <array>
#include <cstdint>
#include <cstring>

namespace tamsel {
namespace {

// An X event of that kind as the display sends it: 32 bytes, `time` at `offset`.
std::array<char, 32> EventAt(std::uint8_t kind, std::size_t offset, std::uint32_t time) {
  std::array<char, 32> event{};
  event[0] = static_cast<char>(kind);
  std::memcpy(event.data() + offset, &time, sizeof time);
  return event;
}

struct Heard {
  std::uint8_t kind;
  std::size_t offset;
  std::uint32_t time;
  std::uint32_t now;  // what the clock reads after it
};

TEST(DisplayClockTest, ReadsTheLatestTimeOfTheEventsThatCarryOne) {
  const Heard heard[] = {
      {XCB_KEY_PRESS, 4, 0xFFFFF000, 0xFFFFF000},
      {XCB_MOTION_NOTIFY, 4, 0xFFFFF500, 0xFFFFF500},
      {XCB_BUTTON_PRESS, 4, 0xFFFFF200, 0xFFFFF500},  // older: the clock does not go back
      {XCB_MAP_NOTIFY, 12, 0xFFFFF900, 0xFFFFF500},   // carries no time
      {XCB_PROPERTY_NOTIFY, 12, 0xFFFFF900, 0xFFFFF500},  // of no window of the program's
      {XCB_ENTER_NOTIFY, 4, 0xFFFFF900, 0xFFFFF500},  // not a time the program stamps with
      {XCB_KEY_RELEASE, 4, 0x10, 0x10},               // the display's time wrapped round
      {XCB_BUTTON_RELEASE, 4, 0xFFFFFFF8, 0x10},      // from before it wrapped
  };
  DisplayClock clock;
  EXPECT_EQ(clock.Now(), 0u);
  for (const Heard& event : heard) {
    std::array<char, 32> sent = EventAt(event.kind, event.offset, event.time);
    clock.nativeEventFilter("xcb_generic_event_t", sent.data(), nullptr);
    EXPECT_EQ(clock.Now(), event.now) << "after event " << int(event.kind) << " at " << event.time;
  }
  std::array<char, 32> other = EventAt(XCB_KEY_PRESS, 4, 5000);
  clock.nativeEventFilter("windows_generic_MSG", other.data(), nullptr);
  EXPECT_EQ(clock.Now(), 0x10u) << "an event of another platform";
}

}  // namespace
}  // namespace tamsel

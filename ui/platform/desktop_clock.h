#pragma once
#include <cstdint>

struct xcb_connection_t;

namespace tamsel {

// The X server's clock. A request the player's event led to is stamped with the time the
// game took it at, as ICCCM asks: later than everything the player did before it, earlier
// than anything they do after, so that a window manager keeps a window the player picked
// since from it. Read on a connection of its own, where a change of a property of its own
// tells the time, so it takes none of the program's events.
class DesktopClock final {
 public:
  DesktopClock();
  DesktopClock(const DesktopClock&) = delete;
  DesktopClock& operator=(const DesktopClock&) = delete;
  ~DesktopClock();
  // The server's time now; zero off X, or where the display cannot be reached.
  std::uint32_t Now() const;

 private:
  xcb_connection_t* connection_ = nullptr;
  std::uint32_t window_ = 0;
  std::uint32_t atom_ = 0;
};

}  // namespace tamsel

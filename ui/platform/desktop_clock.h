#pragma once
#include <cstdint>

#include "platform/window_manager.h"

namespace tamsel {

// The X server's clock. A request the player's event led to is stamped with the time the
// game took it at, as ICCCM asks: later than everything the player did before it, earlier
// than anything they do after, so that a window manager keeps a window the player picked
// since from it. Read on a connection of its own to the display the program is on, where
// a change of a property of its own tells the time, so it takes none of the program's
// events.
class DesktopClock final {
 public:
  DesktopClock();
  DesktopClock(const DesktopClock&) = delete;
  DesktopClock& operator=(const DesktopClock&) = delete;
  // The server's time now; zero off X, or where the display cannot be reached or does not
  // answer within a second.
  std::uint32_t Now() const;

 private:
  OwnedConnection connection_;
  std::uint32_t window_ = 0;
  std::uint32_t atom_ = 0;
};

}  // namespace tamsel

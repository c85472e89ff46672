#pragma once
#include <cstdint>
#include <memory>

namespace tamsel {

// The X server's time as the program has heard it: the time of the latest event it read
// that carries one (the player's presses and keys, the pointer, the window manager's
// property changes). A request the player's event led to is stamped with the time that
// event was heard at, as ICCCM asks, so that a window manager can tell it from the
// player's own later doing. Zero until an event is heard, and always off X.
class DesktopClock final {
 public:
  DesktopClock();
  DesktopClock(const DesktopClock&) = delete;
  DesktopClock& operator=(const DesktopClock&) = delete;
  ~DesktopClock();
  std::uint32_t Now() const { return now_; }

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
  std::uint32_t now_ = 0;
};

}  // namespace tamsel

#pragma once
// Window timers: an interval, an enabled flag and a handler, as a window designs
// them. A clock drives them: Qt's timers in the game, a virtual clock in tests.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace tamsel {

class WindowTimer;

class TimerClock {
 public:
  virtual ~TimerClock() = default;
  // (Re)starts the countdown of an enabled timer with a positive interval.
  virtual void Arm(WindowTimer& timer) = 0;
  virtual void Disarm(WindowTimer& timer) = 0;
};

class WindowTimer {
 public:
  WindowTimer(int intervalMs, bool enabled, std::function<void()> onTimer = {});
  WindowTimer(const WindowTimer&) = delete;
  WindowTimer& operator=(const WindowTimer&) = delete;
  ~WindowTimer();

  int Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  // Like a designed timer: enabling it, or changing the interval while it is
  // enabled, starts the countdown again; an interval of 0 never fires.
  void SetInterval(int intervalMs);
  void SetEnabled(bool enabled);
  void OnTimer(std::function<void()> handler) { onTimer_ = std::move(handler); }

  // Called by the clock when the interval has passed.
  void Fire();

  // The window's registry attaches its timers to the clock when it creates the
  // window and detaches them when it discards it.
  void Attach(TimerClock& clock);
  void Detach();

 private:
  void Rearm();

  int interval_;
  bool enabled_;
  std::function<void()> onTimer_;
  TimerClock* clock_ = nullptr;
};

// A clock that moves only when told to, for tests.
class VirtualClock final : public TimerClock {
 public:
  void Arm(WindowTimer& timer) override;
  void Disarm(WindowTimer& timer) override;
  // Moves time on, firing every timer that falls due, in order of due time.
  void Advance(std::int64_t ms);
  std::int64_t Now() const { return now_; }

 private:
  struct Due {
    std::int64_t at;
    std::uint64_t order;  // timers due together fire in the order they were armed
    auto operator<=>(const Due&) const = default;
  };
  std::int64_t now_ = 0;
  std::uint64_t armed_ = 0;
  std::map<WindowTimer*, Due> due_;
};

}  // namespace tamsel

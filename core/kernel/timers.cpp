/*
 * Keeps a clock's countdowns in step with its timers. A timer reports to its clock when it is
 * attached or when its interval or flag changes, and is armed only while enabled with a positive
 * interval. The virtual clock holds one due time per armed timer and fires from that table as it
 * advances.
 */
#include "kernel/timers.h"

#include <algorithm>

namespace tamsel {

WindowTimer::WindowTimer(int intervalMs, bool enabled, std::function<void()> onTimer)
    : interval_(intervalMs), enabled_(enabled), onTimer_(std::move(onTimer)) {}

// Leaves the clock no pointer to a dead timer; the clock must outlive the timers attached to it.
WindowTimer::~WindowTimer() { Detach(); }

void WindowTimer::SetInterval(int intervalMs) {
  if (intervalMs == interval_) return;
  interval_ = intervalMs;
  Rearm();
}

void WindowTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Rearm();
}

void WindowTimer::Fire() {
  if (enabled_ && interval_ > 0 && onTimer_) onTimer_();
}

void WindowTimer::Attach(TimerClock& clock) {
  clock_ = &clock;
  Rearm();
}

void WindowTimer::Detach() {
  if (clock_) clock_->Disarm(*this);
  clock_ = nullptr;
}

void WindowTimer::Rearm() {
  if (!clock_) return;
  if (enabled_ && interval_ > 0)
    clock_->Arm(*this);
  else
    clock_->Disarm(*this);
}

void VirtualClock::Arm(WindowTimer& timer) { due_[&timer] = {now_ + timer.Interval(), armed_++}; }

void VirtualClock::Disarm(WindowTimer& timer) { due_.erase(&timer); }

void VirtualClock::Advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    auto next = std::min_element(due_.begin(), due_.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    if (next == due_.end() || next->second.at > end) break;
    WindowTimer& timer = *next->first;
    now_ = next->second.at;
    // Booked again before firing, so a handler that disables or changes its own timer has the last
    // word.
    next->second = {now_ + timer.Interval(), armed_++};  // a periodic timer keeps its rhythm
    timer.Fire();
  }
  now_ = end;
}

}  // namespace tamsel

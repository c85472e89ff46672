#pragma once
#include <QObject>
#include <QTimer>
#include <map>

#include "kernel/timers.h"
#include "platform/dispatcher.h"

namespace tamsel {

// Drives the window timers with one QTimer each while they are armed.
class QtTimerClock final : public TimerClock {
 public:
  void Arm(WindowTimer& timer) override;
  void Disarm(WindowTimer& timer) override;
  void RouteThrough(Dispatcher dispatch) { dispatch_ = std::move(dispatch); }

 private:
  QObject owner_;  // parent of the QTimers, so none outlives the clock
  std::map<WindowTimer*, QTimer*> running_;
  Dispatcher dispatch_ = RunDirectly;
};

}  // namespace tamsel

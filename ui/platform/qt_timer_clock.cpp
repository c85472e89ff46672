#include "platform/qt_timer_clock.h"

namespace tamsel {

void QtTimerClock::Arm(WindowTimer& timer) {
  QTimer*& qtimer = running_[&timer];
  if (!qtimer) {
    qtimer = new QTimer(&owner_);
    QObject::connect(qtimer, &QTimer::timeout, &owner_,
                     [this, target = &timer] { dispatch_([target] { target->Fire(); }); });
  }
  qtimer->start(timer.Interval());
}

void QtTimerClock::Disarm(WindowTimer& timer) {
  const auto found = running_.find(&timer);
  if (found == running_.end()) return;
  // A timer often switches itself off from its own handler, while its QTimer is
  // still delivering the timeout, so it is freed later.
  found->second->stop();
  found->second->deleteLater();
  running_.erase(found);
}

}  // namespace tamsel

#include "platform/qt_timer_clock.h"

#include <gtest/gtest.h>

#include <QTimer>

#include "../support/eventually.h"

namespace tamsel {
namespace {

// Waits for a timer due later than the next tick of any 5 ms timer: one still armed
// would have fired before it.
bool AfterATimerDueLater() {
  QTimer later;
  later.setTimerType(Qt::PreciseTimer);
  later.setSingleShot(true);
  later.start(20);
  return testing::Eventually([&] { return !later.isActive(); });
}

TEST(QtTimerClock, FiresThroughTheDispatcherUntilTheTimerIsSwitchedOff) {
  QtTimerClock clock;
  int dispatched = 0;
  clock.RouteThrough([&](const std::function<void()>& handler) {
    handler();
    ++dispatched;
  });
  WindowTimer timer(5, true);
  int fired = 0;
  // Like a one-shot timer of the game, it switches itself off from its handler.
  timer.OnTimer([&] {
    if (++fired == 2) timer.SetEnabled(false);
  });
  timer.Attach(clock);

  ASSERT_TRUE(testing::Eventually([&] { return fired == 2; }));
  ASSERT_TRUE(AfterATimerDueLater());
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(dispatched, 2);

  timer.SetEnabled(true);
  ASSERT_TRUE(testing::Eventually([&] { return fired == 3; }));
  timer.Detach();
  ASSERT_TRUE(AfterATimerDueLater());
  EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace tamsel

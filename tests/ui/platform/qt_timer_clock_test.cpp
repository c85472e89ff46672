#include "platform/qt_timer_clock.h"

#include <gtest/gtest.h>

#include <QTest>

namespace tamsel {
namespace {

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

  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 2; }, 2000));
  QTest::qWait(50);
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(dispatched, 2);

  timer.SetEnabled(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return fired == 3; }, 2000));
  timer.Detach();
  QTest::qWait(50);
  EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace tamsel

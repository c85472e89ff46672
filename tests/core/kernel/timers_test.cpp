/*
 * Checks window timers against a virtual clock that moves only when a test advances it, so every
 * firing time is exact.
 */
#include "kernel/timers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tamsel {
namespace {

TEST(WindowTimer, FiresEveryIntervalWhileEnabled) {
  VirtualClock clock;
  int fired = 0;
  WindowTimer timer(600, true, [&] { ++fired; });
  timer.Attach(clock);
  clock.Advance(599);
  EXPECT_EQ(fired, 0);
  clock.Advance(1);
  EXPECT_EQ(fired, 1);
  // One long step fires once for each interval inside it: at 1200 and at 1800.
  clock.Advance(1200);
  EXPECT_EQ(fired, 3);
  timer.SetEnabled(false);
  clock.Advance(5000);
  EXPECT_EQ(fired, 3);
}

TEST(WindowTimer, EnablingOrANewIntervalRestartsTheCountdown) {
  VirtualClock clock;
  int fired = 0;
  WindowTimer timer(1000, false, [&] { ++fired; });
  timer.Attach(clock);
  clock.Advance(3000);
  EXPECT_EQ(fired, 0);
  timer.SetEnabled(true);
  clock.Advance(900);
  // The 900 already counted are lost, so the timer fires 500 after this call and not 100 after it.
  timer.SetInterval(500);  // countdown starts again from here
  clock.Advance(499);
  EXPECT_EQ(fired, 0);
  clock.Advance(1);
  EXPECT_EQ(fired, 1);
  timer.SetInterval(0);  // an interval of 0 never fires
  clock.Advance(10000);
  EXPECT_EQ(fired, 1);
}

TEST(WindowTimer, AOneShotTimerSwitchesItselfOffAndTimersDueTogetherKeepTheirOrder) {
  VirtualClock clock;
  std::vector<std::string> log;
  WindowTimer first(600, true);
  WindowTimer second(600, true, [&] { log.push_back("second"); });
  // The handler switches its own timer off while the clock is still inside Advance, so only the
  // second timer fires again at 1200.
  first.OnTimer([&] {
    log.push_back("first");
    first.SetEnabled(false);
  });
  first.Attach(clock);
  second.Attach(clock);
  clock.Advance(1200);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "second"}));
}

}  // namespace
}  // namespace tamsel

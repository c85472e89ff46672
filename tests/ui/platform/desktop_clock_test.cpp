#include "platform/desktop_clock.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace tamsel {
namespace {

// DISPLAY as the game found it, named anew for the test and put back afterwards.
class DisplayNamed {
 public:
  explicit DisplayNamed(const char* name) : was_(qgetenv("DISPLAY")) { qputenv("DISPLAY", name); }
  ~DisplayNamed() { qputenv("DISPLAY", was_); }
  DisplayNamed(const DisplayNamed&) = delete;
  DisplayNamed& operator=(const DisplayNamed&) = delete;

 private:
  QByteArray was_;
};

// The clock tells the time of the display the game is on, whatever DISPLAY names now
// (`tamsel -display :1` with DISPLAY=:0), and goes on telling it, later than before.
TEST(DesktopClock, TellsTheTimeOfTheDisplayTheGameIsOn) {
  if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no X server's time here";
  const DisplayNamed elsewhere(":65000");
  const DesktopClock clock;
  const std::uint32_t first = clock.Now();
  ASSERT_NE(first, 0u) << "no time told";
  std::uint32_t later = clock.Now();
  while (later == first) later = clock.Now();
  EXPECT_GT(later, first);
}

}  // namespace
}  // namespace tamsel

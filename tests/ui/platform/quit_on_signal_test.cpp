#include "platform/quit_on_signal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWidget>
#include <csignal>

#include "../support/eventually.h"

namespace tamsel {
namespace {

struct RefusesToClose : QWidget {
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// The game's windows may refuse a close; the end of the desktop session still ends the game.
TEST(QuitOnSignal, ATerminationSignalEndsTheGameWhateverItsWindowsSay) {
  RefusesToClose window;
  window.show();
  QuitOnTerminationSignals();
  QTimer::singleShot(50, [] { std::raise(SIGTERM); });
  // The signal went unheard. The watch ends with the test, so it cannot end another
  // test's event loop later.
  QTimer::singleShot(testing::kPatienceMs, &window, [] { QCoreApplication::exit(1); });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace tamsel

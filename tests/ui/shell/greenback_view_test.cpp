#include "shell/greenback_view.h"

#include <gtest/gtest.h>

#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"

namespace tamsel {
namespace {

// The top promotion's picture has no border to close it by and ignores clicks.
TEST(GreenbackViewTest, ABorderlessPictureThatAClickDoesNotClose) {
  testing::MainWindowOnScreen screen;
  screen.host.Run([&] { screen.t.game.windows.Show<Greenback>(); });
  QWidget* view = screen.host.ViewOf<Greenback>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(view->size(), QSize(648, 446));
  testing::SaveSnapshot(*view, "greenback");
  QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(300, 200));
  EXPECT_TRUE(screen.t.game.windows.IsShowing<Greenback>());
}

}  // namespace
}  // namespace tamsel

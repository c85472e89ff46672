#include "mainwindow/main1_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "../support/snapshot.h"
#include "fake_ports.h"
#include "views.h"

namespace tamsel {
namespace {

TEST(Main1View, OpensAtItsSizeAndClosingItEndsTheProgram) {
  testing::TestGame test;
  ViewHost host(test.game);
  RegisterViews(host);
  host.Dispatch([&] { test.game.windows.Get<Main1>().Show(); });

  View* view = host.ViewOf<Main1>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle(), "Tamsel");
  EXPECT_EQ(view->size(), QSize(800, 600));
  testing::SaveSnapshot(*view, "main1");

  QTimer stuck;  // ends the loop with a failure should closing not quit
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(1); });
  stuck.start(5000);
  QTimer::singleShot(0, view, &QWidget::close);
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace tamsel

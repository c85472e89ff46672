#include "mainwindow/main1_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "../support/eventually.h"
#include "../support/snapshot.h"
#include "fake_ports.h"
#include "main_window_on_screen.h"
#include "platform/look.h"
#include "shell/advert.h"
#include "store/data.h"
#include "views.h"

namespace tamsel {
namespace {

TEST(Main1View, OpensAtItsSizeAndClosingItLeavesThroughTheExitAdvert) {
  testing::TestGame test;
  ViewHost host(test.game);
  RegisterViews(host);
  test.game.gameStarted = true;  // a game under way: the main window's focus keeps it up
  host.Run([&] { test.game.windows.Get<Main1>().Show(); });
  // Its load offered a new game; only the main window is to be left open here.
  host.Run([&] { test.game.windows.Discard<Newgame>(); });

  View* view = host.ViewOf<Main1>();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle(), "Tamsel");
  EXPECT_EQ(view->size(), QSize(800, 600));
  testing::SaveSnapshot(*view, "main1");

  test.desktop.random.Push(0.25);  // the advert's picture
  QTimer stuck;  // ends the loop with a failure should the advert not end the program
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(1); });
  stuck.start(testing::kPatienceMs);
  QTimer::singleShot(0, view, &QWidget::close);
  QTimer::singleShot(10, [&] {
    EXPECT_EQ(test.game.windows.Find<Main1>(), nullptr);
    if (View* advert = host.ViewOf<Advert>()) QTest::mouseClick(advert, Qt::LeftButton);
  });
  EXPECT_EQ(QApplication::exec(), 0);
}

TEST(Main1View, TheStepControlRunsAStepAndTheWindowFollows) {
  testing::SeededTestGame test;
  ViewHost host(test.game);
  RegisterViews(host);
  test.game.gameStarted = true;  // a game under way: the main window's focus keeps it up
  host.Run([&] {
    Main1& main1 = test.game.windows.Get<Main1>();
    main1.pname[1].caption = "Haze";
    main1.status[1].caption = "Vegetating";
    main1.coverme[1] = "600w HPS";
    main1.pselect[1].enabled = true;
    test.game.windows.Get<Data>().phealth[1] = "55";
    main1.Show();
  });
  auto* view = static_cast<Main1View*>(host.ViewOf<Main1>());
  ASSERT_NE(view, nullptr);

  QTest::mouseClick(&view->StepButton(), Qt::LeftButton);
  const Main1& main1 = test.game.windows.Get<Main1>();
  EXPECT_EQ(test.game.windows.Get<Data>().time.get(), "12");
  EXPECT_EQ(view->findChild<QTabWidget*>()->tabText(1), "Day 0 (Night)");
  EXPECT_EQ(view->findChild<QTabWidget*>()->tabText(0), "No Strain Loaded");
  const QString advice = QString::fromStdString(main1.info.caption.get());
  bool adviceShown = false;
  for (QLabel* label : view->findChildren<QLabel*>()) adviceShown |= label->text() == advice;
  EXPECT_TRUE(adviceShown);
  const auto* health = view->findChild<QProgressBar*>("phealth1");
  ASSERT_NE(health, nullptr);
  // The view shows the colour the step chose, brightened to stand out from the trough.
  EXPECT_TRUE(health->styleSheet().contains(ToQColor(ShownBarFill(main1.phealth[1].bar)).name()));
  EXPECT_EQ(health->value(), main1.phealth[1].value);
  testing::SaveSnapshot(*view, "main1-one-plant");
}

// The control is the game's painted wood, and shows its lit picture sunk while pressed.
TEST(Main1View, TheStepControlIsPaintedAndSinksWhilePressed) {
  testing::MainWindowOnScreen screen;
  SideButtonSpot& step = screen.view->StepButton();
  const QImage resting = step.grab().toImage();
  EXPECT_NE(resting.pixelColor(12, 25), kDeepGreen);  // wood, not the window's back
  EXPECT_EQ(step.toolTip(), "Move forward 12 hours");
  QTest::mousePress(&step, Qt::LeftButton, {}, QPoint(96, 25));
  EXPECT_NE(step.grab().toImage(), resting);
  testing::SaveSnapshot(*screen.view, "main1-step-pressed");
  EXPECT_TRUE(screen.t.desktop.sound.played.empty());
  QTest::mouseRelease(&step, Qt::LeftButton, {}, QPoint(96, 25));
  EXPECT_EQ(step.grab().toImage(), resting);
  ASSERT_EQ(screen.t.desktop.sound.played.size(), 1u);  // the step's own sound: it ran
  EXPECT_EQ(screen.t.desktop.sound.played[0].filename(), "12.wav");
}

}  // namespace
}  // namespace tamsel

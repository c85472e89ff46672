#include "platform/placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/omsgbox.h"
#include "platform/window_manager.h"
#include "supplies/compost.h"

namespace tamsel {
namespace {

QPoint CentreOf(const QWidget& widget) { return widget.frameGeometry().center(); }

// A window is placed before the desktop has framed it, so its frame may shift
// the centre by a few pixels.
constexpr int kFrameSlack = 8;

// Where windows open: the main window in the screen's centre, a dialog over
// it, a message box over the window in front; the dialog a plain window that nothing
// owns, so the main window can come in front of it, the box owned by the whole game.
TEST(PlacementTest, DialogsAndBoxesOpenOverTheMainWindowOnlyTheBoxOwned) {
  testing::MainWindowOnScreen screen;
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE((CentreOf(*screen.view) - area.center()).manhattanLength(), kFrameSlack);

  screen.host.Run([&] {
    screen.t.game.windows.Show<Compost>();
    ShowOrdinaryMessage(screen.t.game, "You have not selected any plants to pot in soil.");
  });
  View* compost = screen.host.ViewOf<Compost>();
  View* box = screen.host.ViewOf<Omsgbox>();
  ASSERT_TRUE(compost && box);
  for (View* opened : {compost, box}) {
    EXPECT_LE((CentreOf(*opened) - CentreOf(*screen.view)).manhattanLength(), kFrameSlack);
    ASSERT_NE(opened->windowHandle(), nullptr);
  }
  EXPECT_EQ(compost->windowType(), Qt::Window);
  EXPECT_EQ(compost->windowHandle()->transientParent(), nullptr);
  EXPECT_EQ(box->windowType(), Qt::Dialog);
  // The box stands in front of every window of the game on an X display, elsewhere over
  // the window it came up over.
  const bool onX = QGuiApplication::platformName() == "xcb";
  EXPECT_EQ(DesktopRoot() != nullptr, onX);
  EXPECT_EQ(box->windowHandle()->transientParent(),
            onX ? DesktopRoot() : screen.view->windowHandle());
  testing::SaveSnapshot(*screen.view, "placement_main_with_compost_and_box");
}

struct Sized : View {
  explicit Sized(QSize size) { setFixedSize(size); }
  void Refresh() override {}
};

// A window is never placed partly off the screen.
TEST(PlacementTest, AWindowStaysOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  Sized owner(QSize(200, 100));
  owner.move(area.right() - 100, area.bottom() - 50);  // half off the screen
  struct Case {
    QSize size;
    QPoint expected;
  } const cases[] = {
      {{300, 200}, {area.right() + 1 - 300, area.bottom() + 1 - 200}},
      {{area.width() + 50, area.height() + 50}, area.topLeft()},
  };
  for (const Case& c : cases) {
    Sized view(c.size);
    PlaceForOpening(view, &owner);
    EXPECT_EQ(view.pos(), c.expected) << c.size.width();
  }
}

// A window between the backdrop and the messages is a plain one, whatever its view
// asked: a desktop keeps a dialog or a tool window over the program's other windows.
TEST(PlacementTest, AWindowBetweenIsPlainAndOwnedByNone) {
  for (const Qt::WindowType asked : {Qt::Dialog, Qt::Tool, Qt::SplashScreen}) {
    Sized view(QSize(100, 100));
    view.setWindowFlags(asked | Qt::FramelessWindowHint);
    SetLayer(view, Layer::Between, nullptr);
    EXPECT_EQ(view.windowType(), Qt::Window) << asked;
    EXPECT_TRUE(view.windowFlags() & Qt::FramelessWindowHint) << asked;
    EXPECT_EQ(view.windowHandle()->transientParent(), nullptr) << asked;
  }
}

}  // namespace
}  // namespace tamsel

/*
 * Opens three small windows one at a time over the main window and closes each with a mouse click.
 * The fixture shows a window through the game and hands back its view, so a test clicks real
 * widgets and then asks the game or the view host whether the window is gone.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "shell/banners.h"
#include "shell/credits.h"
#include "shell/disclaimerform.h"

namespace tamsel {
namespace {

class SideScreensViewTest : public ::testing::Test {
 protected:
  template <class W>
  QWidget& Open() {
    // The view is looked up only after Run has returned, when the host has caught up with the
    // window shown inside it.
    screen.host.Run([this] { screen.t.game.windows.Show<W>(); });
    QWidget* view = screen.host.ViewOf<W>();
    EXPECT_NE(view, nullptr);
    return *view;
  }

  testing::MainWindowOnScreen screen;
};

TEST_F(SideScreensViewTest, TheCreditsCloseOnAClickOnAnyText) {
  QWidget& credits = Open<Credits>();
  EXPECT_TRUE(credits.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(credits.findChild<QLabel*>("Label2")->text(), "Game Designer:");
  EXPECT_TRUE(credits.findChild<QLabel*>("Label2")->font().bold());
  testing::SaveSnapshot(credits, "credits");
  // The click lands on a label, not on the form behind it, so the text itself must pass on the
  // closing click.
  QTest::mouseClick(credits.findChild<QLabel*>("Label7"), Qt::LeftButton);
  EXPECT_EQ(screen.host.ViewOf<Credits>(), nullptr);
  EXPECT_TRUE(screen.view->isVisible());
}

TEST_F(SideScreensViewTest, TheDisclaimerClosesOnAClick) {
  QWidget& disclaimer = Open<Disclaimerform>();
  testing::SaveSnapshot(disclaimer, "disclaimer");
  QTest::mouseClick(&disclaimer, Qt::LeftButton, {}, QPoint(200, 200));
  EXPECT_EQ(screen.t.game.windows.Find<Disclaimerform>(), nullptr);
}

TEST_F(SideScreensViewTest, TheBannersOpenTheirSitesAndTheCrossCloses) {
  QWidget& banners = Open<Banners>();
  testing::SaveSnapshot(banners, "banners");
  QTest::mouseClick(banners.findChild<QWidget*>("banner2"), Qt::LeftButton);
  // The desktop's browser lists the addresses it was given; one click must leave exactly one
  // entry.
  EXPECT_EQ(screen.t.desktop.browser.opened,
            std::vector<std::string>{"http://garden.example.org/"});
  QTest::mouseClick(banners.findChild<QWidget*>("Image1"), Qt::LeftButton);
  EXPECT_EQ(screen.t.game.windows.Find<Banners>(), nullptr);
}

}  // namespace
}  // namespace tamsel

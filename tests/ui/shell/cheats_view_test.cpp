/*
 * Types codes into the cheats window as a player would and checks how the window answers and what
 * changes in the game. The Activate button follows the text: it is enabled once a code is
 * recognised, and disabled again when activating empties the box.
 */
#include "shell/cheats_view.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "economy/strainsgrown.h"
#include "store/data_view.h"

namespace tamsel {
namespace {

class CheatsViewTest : public ::testing::Test {
 protected:
  CheatsViewTest() {
    screen.host.Run([this] { screen.t.game.windows.Show<Cheats>(); });
  }
  QWidget& view() { return *screen.host.ViewOf<Cheats>(); }
  // The default type is enough to click a control or ask whether it is enabled; name the real
  // class to read its text.
  template <class Widget = QWidget>
  Widget& Find(const char* name) {
    Widget* widget = view().findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }

  testing::MainWindowOnScreen screen;
};

TEST_F(CheatsViewTest, TypingACodeAndClickingActivateAppliesIt) {
  EXPECT_FALSE(Find("activate").isEnabled());
  QTest::keyClicks(&Find<QLineEdit>("cheatinput"), "finchmol");
  // Checked before the click because a disabled button ignores the mouse, and the later failures
  // would not say why.
  EXPECT_TRUE(Find("activate").isEnabled());
  EXPECT_TRUE(Find<QLabel>("info").text().startsWith("Grow haze cheat."));
  testing::SaveSnapshot(view(), "cheats-code-recognised");
  QTest::mouseClick(&Find("activate"), Qt::LeftButton);
  EXPECT_EQ(Find<QLabel>("info").text(), "Enabled.");
  EXPECT_EQ(Find<QLineEdit>("cheatinput").text(), "");
  EXPECT_FALSE(Find("activate").isEnabled());
  // The effect is read from another window's state, so the code has to reach the game and not just
  // change the message.
  EXPECT_TRUE(screen.t.game.windows.Get<Strainsgrown>().bold[*FindStrainIndex("Haze")]);
}

TEST_F(CheatsViewTest, TheAdministratorCodeOpensTheDataStorage) {
  QTest::keyClicks(&Find<QLineEdit>("cheatinput"), "QorwE");
  QTest::mouseClick(&Find("activate"), Qt::LeftButton);
  QWidget* store = screen.host.ViewOf<Data>();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(store->isVisible());
  EXPECT_EQ(store->windowTitle(), "Data Storage");
  testing::SaveSnapshot(*store, "data-storage");
}

TEST_F(CheatsViewTest, CloseHidesTheWindowAndKeepsTheText) {
  QTest::keyClicks(&Find<QLineEdit>("cheatinput"), "hosk");
  QTest::mouseClick(&Find("close"), Qt::LeftButton);
  EXPECT_FALSE(view().isVisible());
  // Read from the game's window and not the view, which shows that typing reached it and that
  // closing did not clear it.
  EXPECT_EQ(screen.t.game.windows.Get<Cheats>().cheatinput.get(), "hosk");
}

}  // namespace
}  // namespace tamsel

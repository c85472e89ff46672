#include "savegames/savingloading_view.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <string>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/eventually.h"
#include "../support/snapshot.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"

namespace tamsel {
namespace {

class SavingloadingViewTest : public ::testing::Test {
 protected:
  // As File > Save Game shows it.
  SavingloadingViewTest() {
    screen.host.Run([this] {
      window().save.enabled = true;
      window().Show();
    });
  }
  Savingloading& window() { return screen.t.game.windows.Get<Savingloading>(); }
  View* view() { return screen.host.ViewOf<Savingloading>(); }
  template <class Widget = QWidget>
  Widget& Find(const char* name) {
    Widget* widget = view()->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  void Click(const char* name) {
    QTest::mouseClick(&Find(name), Qt::LeftButton, {}, QPoint(10, 10));
  }
  // Keys as the desktop delivers them: to whichever part of the window holds the keyboard,
  // once the desktop has given the window itself the keyboard (a tool window counts as
  // active while its owner has it).
  void Type(const std::string& text) {
    EXPECT_TRUE(testing::GetsKeyboard(*view()));
    for (const char key : text) QTest::keyClick(view()->windowHandle(), key);
  }
  void Press(Qt::Key key) {
    EXPECT_TRUE(testing::GetsKeyboard(*view()));
    QTest::keyClick(view()->windowHandle(), key);
  }
  // Closed, then opened again for saving or for loading only.
  void Reopen(bool saving) {
    screen.host.Run([this] { window().Hide(); });
    screen.host.Run([this, saving] {
      window().save.enabled = saving;
      window().Show();
    });
  }

  testing::MainWindowOnScreen screen;
};

TEST_F(SavingloadingViewTest, TypingATitleAndSavingListsTheGame) {
  QTest::keyClicks(&Find<QLineEdit>("newgamet"), "Al pha1");
  EXPECT_EQ(Find<QLineEdit>("newgamet").text(), "Alpha");
  Click("save");
  EXPECT_EQ(screen.t.game.windows.Get<Omsgbox>().otext.caption.get(), "Game saved as 'Alpha'.");
  EXPECT_EQ(Find<QLineEdit>("currentgame").text(), "Alpha");
  EXPECT_EQ(Find<QLineEdit>("newgamet").text(), "");
  ASSERT_EQ(Find<QListWidget>("gamelist").count(), 1);
  EXPECT_EQ(Find<QListWidget>("gamelist").item(0)->text(), "Alpha");
  QTest::keyClicks(&Find<QLineEdit>("newgamet"), "Beta");
  testing::SaveSnapshot(*view(), "savingloading-after-save");
}

// Opened for saving, the title box holds the keyboard, each time the window opens.
TEST_F(SavingloadingViewTest, ATitleTypedAsTheWindowOpensLandsInTheTitleBox) {
  Type("Al pha1");
  EXPECT_EQ(window().newgamet.get(), "Alpha");
  QTest::mouseClick(Find<QListWidget>("gamelist").viewport(), Qt::LeftButton);
  Click("close");  // empties the box
  Reopen(true);
  Type("Beta");
  EXPECT_EQ(window().newgamet.get(), "Beta");
}

// Opened for loading only, the list holds the keyboard and the arrows choose a game.
TEST_F(SavingloadingViewTest, OpenedForLoadingTheArrowsChooseASavedGame) {
  Type("Alpha");
  Click("save");
  Reopen(false);
  Type("x");
  EXPECT_EQ(window().newgamet.get(), "");
  Press(Qt::Key_Down);
  EXPECT_EQ(window().gamelist.ListIndex, 0);
}

TEST_F(SavingloadingViewTest, LoadingTheChosenGameHandsOverToTheMainWindow) {
  Click("load");
  EXPECT_EQ(screen.t.game.windows.Get<Omsgbox>().otext.caption.get(),
            "You need to select a game from the list.");
  QTest::keyClicks(&Find<QLineEdit>("newgamet"), "Alpha");
  Click("save");
  Find<QListWidget>("gamelist").setCurrentRow(0);
  // The main window comes back over the emptied store, whose prices draw anew.
  for (int drift = 0; drift < 4; ++drift) screen.t.PushSteadyDrift();
  Click("load");
  EXPECT_EQ(screen.t.game.windows.Get<Imsgbox>().otext.caption.get(),
            "Saved game 'Alpha' has been loaded. You will need to reset all your light settings.");
  EXPECT_FALSE(window().Visible());
  EXPECT_TRUE(screen.t.game.windows.Get<Main1>().Visible());
}

TEST_F(SavingloadingViewTest, TheSaveButtonShowsItsPressedPictureWhileHeld) {
  QTest::mousePress(&Find("save"), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(window().saveimage.visible);
  testing::SaveSnapshot(*view(), "savingloading-save-pressed");
  QTest::mouseRelease(&Find("save"), Qt::LeftButton, {}, QPoint(200, 200));
  EXPECT_FALSE(window().saveimage.visible);
}

// Another game on the folder saved while the window was closed: opened again, it lists
// that game too.
TEST_F(SavingloadingViewTest, OpenedAgainItListsWhatAnotherGameSavedMeanwhile) {
  Click("close");
  testing::TestGame other;
  other.game.folders = screen.t.game.folders;
  Savingloading& elsewhere = other.game.windows.Get<Savingloading>();
  elsewhere.save.enabled = true;
  elsewhere.newgamet = "Gamma";
  elsewhere.save_Click();
  Reopen(false);
  const QListWidget& list = Find<QListWidget>("gamelist");
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), "Gamma");
}

TEST_F(SavingloadingViewTest, CloseEmptiesTheTitleAndHides) {
  QTest::keyClicks(&Find<QLineEdit>("newgamet"), "Alpha");
  Click("close");
  EXPECT_FALSE(window().Visible());
  EXPECT_EQ(window().newgamet.get(), "");
}

}  // namespace
}  // namespace tamsel

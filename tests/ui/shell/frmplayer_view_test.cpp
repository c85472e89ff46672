/*
 * Shows the music player over a playlist and a made-up folder tree, then works its buttons, lists
 * and label through the view. Results are checked on both sides: the titles and lists the player
 * sees, and the state of the desktop's music. Adding to the playlist is possible only while the
 * music is stopped, so a test that adds must stop it first. The advert shown on leaving the game
 * is tested here as well, in a real event loop that a key press must end.
 */
#include "shell/frmplayer_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/eventually.h"
#include "../support/snapshot.h"
#include "shell/advert.h"
#include "shell/blank.h"
#include "shell/player_command.h"

namespace tamsel {
namespace {

struct PlayerOnScreen : testing::MainWindowOnScreen {
  PlayerOnScreen() {
    // One drive with one file and one subfolder, each keyed by the full path. This is set up
    // before the window is shown.
    folders.drives = {"/home/grower"};
    folders.files["/home/grower"] = {"chill.wma"};
    folders.subfolders["/home/grower"] = {"Music"};
    t.game.folderBrowser = &folders;
    // As Music > Next Track shows it, made tall to show the browser.
    host.Run([&] {
      SendPlayerCommand(t.game, "next");
      t.game.windows.Show<FrmPlayer>();
      // The label switches between the two heights, so this click makes the window tall and the
      // same click in a later test makes it short.
      player().lblHide_Click();
    });
    // The view exists only after Show has run, so it is fetched last.
    view = host.ViewOf<FrmPlayer>();
  }
  FrmPlayer& player() { return t.game.windows.Get<FrmPlayer>(); }
  template <class Widget = QWidget>
  Widget* Child(const char* name) {
    return view->findChild<Widget*>(name);
  }

  testing::FakeFolders folders;
  View* view = nullptr;
};

TEST(FrmPlayerView, ShowsTheTrackAndItsButtonsDriveThePlayer) {
  PlayerOnScreen s;
  ASSERT_NE(s.view, nullptr);
  EXPECT_EQ(s.view->windowTitle(), "Player - track2.wma");
  EXPECT_EQ(s.Child<QLineEdit>("txtSong")->text(), "track2.wma");
  EXPECT_EQ(s.view->height(), FrmPlayer::kTallHeight / 15 - 30);
  EXPECT_EQ(s.Child<QListWidget>("lstSelected")->count(), 3);
  EXPECT_FALSE(s.Child<QPushButton>("cmdAdd")->isEnabled());
  testing::SaveSnapshot(*s.view, "frmplayer");

  QTest::mouseClick(s.Child<QPushButton>("cmdStop"), Qt::LeftButton);
  EXPECT_EQ(s.view->windowTitle(), "Player");
  EXPECT_EQ(s.Child<QLineEdit>("txtSong")->text(), "");
  EXPECT_TRUE(s.Child<QPushButton>("cmdAdd")->isEnabled());
  EXPECT_EQ(s.t.desktop.music.state, MusicState::Stopped);

  QTest::mouseClick(s.Child<QPushButton>("cmdBack"), Qt::LeftButton);
  // Back after Stop starts track3.wma; it does not step from track2.wma to track1.wma.
  EXPECT_EQ(s.view->windowTitle(), "Player - track3.wma");
}

TEST(FrmPlayerView, TheBrowserListsADriveAndAddsToThePlaylist) {
  PlayerOnScreen s;
  // The Add button is disabled while a track plays, so without this the click on it below would do
  // nothing.
  QTest::mouseClick(s.Child<QPushButton>("cmdStop"), Qt::LeftButton);
  s.host.Run([&] {
    s.player().cmbDrives.text = "/home/grower";
    s.player().cmbDrives_Click();
  });
  auto* files = s.Child<QListWidget>("lstFiles");
  // Two rows: chill.wma first, then the subfolder, listed by its full path.
  ASSERT_EQ(files->count(), 2);
  EXPECT_EQ(files->item(1)->text(), "/home/grower/Music");
  files->setCurrentRow(0);  // selects chill.wma
  QTest::mouseClick(s.Child<QPushButton>("cmdAdd"), Qt::LeftButton);
  auto* playlist = s.Child<QListWidget>("lstSelected");
  // The three entries the playlist starts with and the new one, which goes to the end at index 3.
  ASSERT_EQ(playlist->count(), 4);
  EXPECT_EQ(playlist->item(3)->text(), "chill.wma");
  testing::SaveSnapshot(*s.view, "frmplayer_browsing");
}

TEST(FrmPlayerView, TheLabelMakesItShortAndClosingItStopsTheMusic) {
  PlayerOnScreen s;
  QTest::mouseClick(s.Child<QLabel>("lblHide"), Qt::LeftButton);
  EXPECT_EQ(s.player().Height, FrmPlayer::kShortHeight);
  EXPECT_EQ(s.view->height(), FrmPlayer::kShortHeight / 15 - 30);
  s.view->close();
  // Closing discards the window instead of hiding it. Find can report that with a null pointer,
  // which player() cannot, as it returns a reference.
  EXPECT_EQ(s.t.game.windows.Find<FrmPlayer>(), nullptr);
  EXPECT_EQ(s.t.desktop.music.state, MusicState::Stopped);
}

TEST(AdvertView, ShowsItsPictureAndAKeyEndsTheProgram) {
  testing::MainWindowOnScreen s;
  // Queued before the exit, since the advert draws a number as it opens.
  s.t.desktop.random.Push(0.75);
  s.host.Run([&] { s.t.game.windows.Get<Blank>().exit_Click(); });
  View* advert = s.host.ViewOf<Advert>();
  ASSERT_NE(advert, nullptr);
  EXPECT_EQ(advert->size(), QSize(450, 311));
  EXPECT_TRUE(advert->windowFlags() & Qt::FramelessWindowHint);
  auto* picture = advert->findChild<QLabel*>();
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->pixmap().isNull()) << "ad1.jpg is drawn by the build";
  testing::SaveSnapshot(*advert, "advert");

  // Should the key not end the program, this timer leaves the event loop with code 1, so the test
  // fails instead of hanging.
  QTimer stuck;
  stuck.setSingleShot(true);
  QObject::connect(&stuck, &QTimer::timeout, [] { QApplication::exit(1); });
  stuck.start(testing::kPatienceMs);
  // The key press waits for the event loop to run: a request to quit made before exec() starts
  // would be lost, and the loop would then run until the timer above.
  QTimer::singleShot(0, advert, [advert] { QTest::keyClick(advert, Qt::Key_Space); });
  EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace
}  // namespace tamsel

/*
 * Drives the File menu of a game built on fake ports, then checks which windows are loaded or
 * showing, what the cached news files hold and what the music does. The fixture gives the main
 * window a headline and an address, a test clicks a menu item by name, and the click writes both
 * texts to the fixture's own folder. Leaving the game leads to the advert window, which picks its
 * picture from a random draw as it loads, so a draw has to be pushed before the advert is loaded.
 */
#include "shell/file_menu.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "economy/strainsgrown.h"
#include "fake_ports.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/omsgbox.h"
#include "savegames/savingloading.h"
#include "shell/advert.h"
#include "shell/blank.h"
#include "shell/blank_menu.h"
#include "shell/frmplayer.h"
#include "store/data.h"

namespace tamsel {
namespace {

class FileMenuTest : public ::testing::Test {
 protected:
  FileMenuTest() {
    // The test name and the process id in the path keep tests that run side by side out of each
    // other's files.
    folder = std::filesystem::temp_directory_path() /
             ("tamsel-file-menu-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
              std::to_string(getpid()));
    // A folder left by an earlier process with the same id would otherwise hand old files to
    // Cache.
    std::filesystem::remove_all(folder);
    t.game.folders = Folders(t.desktop.assets, folder);
    Main1& main1 = t.game.windows.Get<Main1>();
    main1.newsinfo.caption = "Fresh seeds in store";
    main1.url = "http://shop.example";
  }
  ~FileMenuTest() override { std::filesystem::remove_all(folder); }

  void Click(std::string_view name) { ClickMenuItem(t.game.windows.Get<Blank>(), name); }
  // Binary mode keeps "\r\n" as two bytes, so the line ends are compared exactly. A file that
  // cannot be opened reads as an empty string.
  std::string Cache(const char* name) {
    std::ifstream stream(folder / name, std::ios::binary);
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return bytes.str();
  }
  template <class W>
  bool Loaded() const {
    // Find gives null for a window that is not loaded, whereas Get would load it and spoil the
    // check.
    return t.game.windows.Find<W>() != nullptr;
  }

  std::filesystem::path folder;
  testing::TestGame t;
};

TEST_F(FileMenuTest, ExitKeepsTheNewsStopsTheMusicAndLeavesOnlyTheAdvertsCompany) {
  t.game.windows.Get<FrmPlayer>();
  t.game.windows.Get<Strainsgrown>();
  t.game.windows.Get<Scientist>();
  t.desktop.random.Push(0.25);
  Click("exit");
  EXPECT_EQ(Cache("liveupdate.txt"), "Fresh seeds in store\r\n");
  EXPECT_EQ(Cache("url.txt"), "http://shop.example\r\n");
  EXPECT_EQ(t.desktop.music.state, MusicState::Stopped);
  // A player loaded afresh would carry the name of track one in its caption. The bare "Player"
  // shows that the old window stayed and was stopped.
  EXPECT_EQ(t.game.windows.Get<FrmPlayer>().caption, "Player");
  EXPECT_TRUE(t.game.windows.IsShowing<Advert>());
  EXPECT_FALSE(Loaded<Blank>() || Loaded<Main1>() || Loaded<Data>() || Loaded<Newgame>() ||
               Loaded<Scientist>() || Loaded<Payback>() || Loaded<Savingloading>());
  EXPECT_TRUE(Loaded<FrmPlayer>() && Loaded<Strainsgrown>());
}

TEST_F(FileMenuTest, TheAdvertEndsTheProgramAfterFiveSeconds) {
  t.desktop.random.Push(0.25);
  Click("exit");
  const Advert& advert = t.game.windows.Get<Advert>();
  // The two steps meet at the limit: 4999 ms is still too early, and one more makes 5000.
  t.desktop.clock.Advance(4999);
  EXPECT_FALSE(advert.programEnded);
  t.desktop.clock.Advance(1);
  EXPECT_TRUE(advert.programEnded);
}

TEST_F(FileMenuTest, AClickOrAKeyOnTheAdvertEndsTheProgramAtOnce) {
  for (void (Advert::*end)() :
       {&Advert::Form_Click, &Advert::Image1_Click, &Advert::Form_KeyPress}) {
    // Each round needs a new advert, because programEnded stays true on the one that the round
    // before has ended.
    t.game.windows.Discard<Advert>();
    t.desktop.random.Push(0.25);
    Advert& advert = t.game.windows.Get<Advert>();
    (advert.*end)();
    EXPECT_TRUE(advert.programEnded);
  }
}

TEST_F(FileMenuTest, TheAdvertShowsTheFirstPictureForDrawsUpToOneHalf) {
  // One half itself belongs to the first picture, so the draw just above it is the first to give
  // ad1.
  const std::pair<double, const char*> cases[] = {
      {0.0, "\\skin\\ad0.jpg"},
      {0.5, "\\skin\\ad0.jpg"},
      {0.5000001, "\\skin\\ad1.jpg"},
      {0.999, "\\skin\\ad1.jpg"},
  };
  for (const auto& [draw, picture] : cases) {
    t.game.windows.Discard<Advert>();
    t.desktop.random.Push(draw);
    EXPECT_EQ(t.game.windows.Get<Advert>().Image1.file, picture) << draw;
  }
}

TEST_F(FileMenuTest, ExitStillEndsWhenTheNewsCannotBeKept) {
  // With no such data folder the news files cannot be written, yet the advert must still come up.
  // The draw of 0.75 is above one half, hence ad1 below.
  t.game.folders = Folders(t.desktop.assets, "/nonexistent/data");
  t.desktop.random.Push(0.75);
  Click("exit");
  EXPECT_TRUE(t.game.windows.IsShowing<Advert>());
  EXPECT_EQ(t.game.windows.Get<Advert>().Image1.file, "\\skin\\ad1.jpg");
}

TEST_F(FileMenuTest, NewGameKeepsTheNewsAndTheScientistAndDropsTheGame) {
  // The "9" and the name "Ann" are marks to recognise the old windows by. The first must survive
  // the click, while the name must be back at "New User".
  t.game.windows.Get<Scientist>().STRVALUE = "9";
  t.game.windows.Get<Sellfriend>();
  t.game.windows.Get<Data>().username = "Ann";
  t.game.windows.Get<FrmPlayer>();
  Click("new");
  EXPECT_EQ(Cache("liveupdate.txt"), "Fresh seeds in store\r\n");
  EXPECT_EQ(Cache("url.txt"), "http://shop.example\r\n");
  EXPECT_TRUE(t.game.windows.IsShowing<Newgame>());
  EXPECT_FALSE(Loaded<Blank>() || Loaded<Main1>() || Loaded<Payback>() || Loaded<Savingloading>());
  EXPECT_EQ(t.game.windows.Get<Data>().username.get(), "New User");
  EXPECT_EQ(t.game.windows.Get<Scientist>().STRVALUE.get(), "9");
  EXPECT_TRUE(Loaded<Sellfriend>());
  EXPECT_EQ(t.desktop.music.state, MusicState::Playing) << "the music plays on";
}

// A message the player has dismissed does not come back with the window.
TEST_F(FileMenuTest, OpenAndSaveBothShowTheSavedGamesWindowWithSavingEnabled) {
  t.game.gameStarted = true;
  for (const char* item : {"open", "save"}) {
    // Without this the second item would find the window that the first one left showing, with
    // saving already enabled.
    t.game.windows.Discard<Savingloading>();
    ShowOrdinaryMessage(t.game, "This strain is not yet available.");
    t.game.windows.Get<Omsgbox>().Form_Click();
    t.game.windows.Get<Savingloading>().save.enabled = false;  // as the new-game dialog leaves it
    Click(item);
    EXPECT_TRUE(t.game.windows.IsShowing<Savingloading>()) << item;
    EXPECT_TRUE(t.game.windows.Get<Savingloading>().save.enabled) << item;
    EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>()) << item;
    EXPECT_TRUE(t.game.windows.IsShowing<Main1>()) << item;
  }
}

}  // namespace
}  // namespace tamsel

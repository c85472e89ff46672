/*
 * Runs the music player window against a recording music port, a fake folder browser and a clock
 * that the tests move by hand. Loading the window opens track one and starts its timer; timer
 * ticks, command words and button clicks then move through the playlist. Results are read from the
 * path the port opened last, from its list of calls and from the window's own lists and caption. A
 * derived fixture adds two drives for the browsing tests.
 */
#include "shell/frmplayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "shell/player_command.h"

namespace tamsel {
namespace {

struct PlayerTest : ::testing::Test {
  PlayerTest() { t.game.folderBrowser = &folders; }

  // The first call loads the window and so starts the music, which is why some tests call this and
  // ignore the result.
  FrmPlayer& player() { return t.game.windows.Get<FrmPlayer>(); }
  std::string Opened() { return music().opened.filename().string(); }
  testing::RecordingMusic& music() { return t.desktop.music; }
  // Counts the recorded calls that open a file. Resuming is recorded as "play" and adds nothing,
  // so the count tells a new start from a resumed track.
  std::size_t Opens() {
    std::size_t opens = 0;
    for (const std::string& call : music().calls) opens += call.starts_with("open ");
    return opens;
  }
  // The track plays to its end, then the timer's next tick comes.
  void TrackEnds() {
    music().state = MusicState::Stopped;
    // The player's timer ticks once in 3000 ms, so this gives it one chance to see the stopped
    // state.
    t.desktop.clock.Advance(3000);
  }

  // Declared before the game, which keeps a pointer to it. Members are destroyed in reverse order,
  // so the browser outlives the game.
  testing::FakeFolders folders;
  testing::TestGame t;
};

TEST_F(PlayerTest, LoadingPlaysTrackOneAndShowsTheStartingTracks) {
  const FrmPlayer& p = player();
  EXPECT_EQ(music().opened, t.game.folders.Asset("\\music\\track1.wma"));
  EXPECT_EQ(music().state, MusicState::Playing);
  EXPECT_EQ(p.txtSong, "track1.wma");
  EXPECT_EQ(p.caption, "Player - track1.wma");
  EXPECT_TRUE(p.Timer1.Enabled());
  // The playlist cannot be edited while the player runs; the test for "off" finds the same three
  // buttons enabled.
  EXPECT_FALSE(p.cmdAdd.enabled || p.cmdRemove.enabled || p.cmdClear.enabled);
  EXPECT_EQ(p.lstSelected.items,
            (std::vector<std::string>{"track1.wma", "track2.wma", "track3.wma"}));
  EXPECT_FALSE(p.Visible());
}

TEST_F(PlayerTest, TheTimerGoesRoundTheTracksWithOneIdleTickAfterTheLast) {
  player();
  t.desktop.clock.Advance(3000);
  EXPECT_EQ(Opens(), 1u) << "a track still playing is left alone";
  std::vector<std::string> heard;
  // The state is stopped before each tick. The third tick, after track 3, opens nothing and is
  // noted as "-", and the fourth starts again at track 1.
  for (int tick = 0; tick < 4; ++tick) {
    const std::size_t before = Opens();
    TrackEnds();
    heard.push_back(Opens() > before ? Opened() : "-");
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"track2.wma", "track3.wma", "-", "track1.wma"}));
  EXPECT_EQ(player().caption, "Player - track1.wma");
}

TEST_F(PlayerTest, OffStopsAndEmptiesTheDisplay) {
  player();
  SendPlayerCommand(t.game, "off");
  const FrmPlayer& p = player();
  EXPECT_EQ(music().state, MusicState::Stopped);
  EXPECT_EQ(p.txtSong, "");
  EXPECT_EQ(p.caption, "Player");
  EXPECT_EQ(p.currentTrack, 0);
  EXPECT_FALSE(p.Timer1.Enabled());
  EXPECT_TRUE(p.cmdAdd.enabled && p.cmdRemove.enabled && p.cmdClear.enabled);
  // This is time for ten ticks. The count stays at the one open made on loading, so the timer is
  // really off.
  t.desktop.clock.Advance(30000);
  EXPECT_EQ(Opens(), 1u);
}

TEST_F(PlayerTest, CommandWordsMoveThroughThePlaylist) {
  // "off" sets the current track to 0, from where "next" gives 1 and "previous" wraps to 3.
  // Without it the player starts on track 1, so three times "next" goes 2, 3, 1. "on" goes back to
  // track 1 wherever the player was.
  const std::vector<std::pair<std::vector<std::string>, const char*>> table = {
      {{"off", "next"}, "track1.wma"},
      {{"off", "previous"}, "track3.wma"},
      {{"next"}, "track2.wma"},
      {{"next", "next"}, "track3.wma"},
      {{"next", "next", "next"}, "track1.wma"},
      {{"next", "next", "previous"}, "track2.wma"},
      {{"previous"}, "track3.wma"},
      {{"next", "on"}, "track1.wma"},
  };
  for (const auto& [words, opened] : table) {
    // A new game for each row makes every word list start from track 1 with no command text left
    // over.
    testing::TestGame game;
    game.game.folderBrowser = &folders;
    game.game.windows.Get<FrmPlayer>();
    for (const std::string& word : words) SendPlayerCommand(game.game, word);
    EXPECT_EQ(game.desktop.music.opened.filename().string(), opened) << words.back();
    EXPECT_EQ(game.game.windows.Get<FrmPlayer>().caption, std::string("Player - ") + opened);
    EXPECT_TRUE(game.game.windows.Get<FrmPlayer>().Timer1.Enabled());
  }
}

TEST_F(PlayerTest, AnyOtherTextIsNoCommandButStillShowsTheMainWindowAndHidesThePlayer) {
  // Words are matched exactly: another case or a leading space is enough to make them unknown.
  for (const char* text : {"Next", "OFF", " on", "louder"}) {
    // Both windows are first put into the opposite of the state expected below, so the checks can
    // pass only if the text changed them.
    player().Show();
    t.game.windows.Hide<Main1>();
    const std::size_t calls = music().calls.size();
    SendPlayerCommand(t.game, text);
    EXPECT_EQ(music().calls.size(), calls) << text;
    EXPECT_EQ(music().state, MusicState::Playing) << text;
    EXPECT_TRUE(t.game.windows.IsShowing<Main1>()) << text;
    EXPECT_FALSE(player().Visible()) << text;
  }
}

TEST_F(PlayerTest, TheSameWordTwiceWithoutTheEmptyTextRunsOnce) {
  player().command = "next";
  // Assigning the text that is already there runs nothing. Of the two opens one belongs to loading
  // and one to the first "next"; a second run would have reached track 3. SendPlayerCommand does
  // move twice for two equal words, as the table above shows.
  player().command = "next";
  EXPECT_EQ(Opened(), "track2.wma");
  EXPECT_EQ(Opens(), 2u);
}

TEST_F(PlayerTest, TheVolumeLevelsAreMultiplesOfTheBaseVolumeWithinThePortsRange) {
  struct Case {
    int base;
    const char* word;
    int volume;
  };
  // The factors are 4 for low, 2.5 for normal and 1 for high: -1000 gives -4000, -2500 and -1000.
  // A base of -3000 would give -12000 for low, which is below the port's range and is held at
  // kSilentVolume.
  const Case cases[] = {
      {-1000, "low", -4000},  {-1000, "normal", -2500},
      {-1000, "high", -1000}, {-333, "normal", -832},  // -832.5, half to even
      {0, "low", 0},          {-3000, "low", kSilentVolume},
  };
  for (const Case& c : cases) {
    testing::TestGame game;
    game.game.folderBrowser = &folders;
    // The volume has to be set before the window loads, because the window takes its base volume
    // from the port at that moment.
    game.desktop.music.volume = c.base;
    EXPECT_EQ(game.game.windows.Get<FrmPlayer>().baseVolume, c.base);
    SendPlayerCommand(game.game, c.word);
    EXPECT_EQ(game.desktop.music.volume, c.volume) << c.base << " " << c.word;
  }
}

TEST_F(PlayerTest, UnloadingStopsTheMusicAndTheNextWordLoadsItAgain) {
  player();
  t.game.windows.Discard<FrmPlayer>();
  EXPECT_EQ(music().state, MusicState::Stopped);
  // The window is gone here, so sending the word loads it first, and that load starts track one.
  SendPlayerCommand(t.game, "high");
  EXPECT_EQ(Opened(), "track1.wma");
  EXPECT_EQ(music().state, MusicState::Playing);
}

TEST_F(PlayerTest, PauseHoldsTheTrackAndPlayResumesIt) {
  player().cmdPause_Click();
  EXPECT_EQ(music().state, MusicState::Paused);
  EXPECT_FALSE(player().Timer1.Enabled());
  player().cmdPlay_Click();
  // The last call is a bare "play" and the number of opens stays at one, so the track goes on
  // instead of starting over.
  EXPECT_EQ(music().calls.back(), "play");
  EXPECT_EQ(Opens(), 1u);
  EXPECT_TRUE(player().Timer1.Enabled());
}

TEST_F(PlayerTest, TheLabelSwitchesBetweenTheShortAndTheTallWindow) {
  FrmPlayer& p = player();
  p.lblHide_Click();
  EXPECT_EQ(p.Height, FrmPlayer::kTallHeight);
  EXPECT_EQ(p.Width, FrmPlayer::kOpenWidth);
  p.lblHide_DblClick();
  EXPECT_EQ(p.Height, FrmPlayer::kShortHeight);
  p.lblHide_Click();
  EXPECT_EQ(p.Height, FrmPlayer::kTallHeight);
}

// A drive with music in its root and in a folder, and a drive that is not ready.
struct BrowserTest : PlayerTest {
  BrowserTest() {
    folders.drives = {"/d", "/cd"};
    folders.notReady = {"/cd"};
    // The text file here and the mp3 file below must not show up in the list, which takes in wma
    // files.
    folders.files["/d"] = {"a.wma", "notes.txt"};
    folders.subfolders["/d"] = {"music"};
    folders.files["/d/music"] = {"b.wma", "c.mp3"};
    folders.subfolders["/d/music"] = {"old"};
  }
  // Sets the text before calling the handler, because the handler reads the chosen drive from it.
  FrmPlayer& Choose(const std::string& drive) {
    FrmPlayer& p = player();
    p.cmbDrives.text = drive;
    p.cmbDrives_Click();
    return p;
  }
  // Keeps the marked row and the current row in step, as a click on the list does.
  void Select(FrmPlayer& p, int row) {
    p.lstFiles.selected = {row};
    p.lstFiles.ListIndex = row;
  }
};

TEST_F(BrowserTest, BrowsingListsFilesByNameThenFoldersByPath) {
  FrmPlayer& p = Choose("/d");
  EXPECT_EQ(p.cmbDrives.list, (std::vector<std::string>{"/d", "/cd"}));
  EXPECT_EQ(p.lstFiles.items, (std::vector<std::string>{"a.wma", "/d/music"}));
  Select(p, 1);
  p.lstFiles_Click();
  // The browse folder is kept relative to the drive: "/d/music" is held as "/music", and the root
  // as an empty string.
  EXPECT_EQ(p.browseFolder, "/music");
  EXPECT_EQ(p.lstFiles.items, (std::vector<std::string>{"b.wma", "/d/music/old"}));
  Select(p, 0);
  p.lstFiles_Click();  // a file row
  EXPECT_EQ(p.browseFolder, "/music");
  p.cmdUp_Click();
  EXPECT_EQ(p.browseFolder, "");
  EXPECT_EQ(p.lstFiles.items, (std::vector<std::string>{"a.wma", "/d/music"}));
  p.cmdUp_Click();  // a root lists itself again
  EXPECT_EQ(p.lstFiles.items, (std::vector<std::string>{"a.wma", "/d/music"}));
}

TEST_F(BrowserTest, ADriveThatIsNotReadyIsReported) {
  const FrmPlayer& p = Choose("/cd");
  EXPECT_EQ(t.desktop.systemMessage.shown, (std::vector<std::string>{"Drives not ready"}));
  EXPECT_TRUE(p.lstFiles.items.empty());
}

TEST_F(BrowserTest, AddAppendsTheChosenFilesAndADoubleClickPlaysARow) {
  FrmPlayer& p = Choose("/d");
  // Row 1 is the folder, and clicking it fills the list anew, so row 0 afterwards means b.wma.
  Select(p, 1);
  p.lstFiles_Click();
  Select(p, 0);
  p.cmdAdd_Click();
  ASSERT_EQ(p.playlist.size(), 4u);
  EXPECT_EQ(p.playlist.back(), std::filesystem::path("/d/music/b.wma"));
  EXPECT_EQ(p.lstSelected.items.back(), "b.wma");
  // Three tracks were there from the start, so the added one sits at index 3.
  p.lstSelected.ListIndex = 3;
  p.lstSelected_DblClick();
  EXPECT_EQ(music().opened, std::filesystem::path("/d/music/b.wma"));
  EXPECT_EQ(p.caption, "Player - b.wma");
  EXPECT_FALSE(p.cmdAdd.enabled);
}

TEST_F(BrowserTest, AddWithAFolderRowCurrentAddsNothing) {
  FrmPlayer& p = Choose("/d");
  // Row 1 is the folder "/d/music", and the playlist keeps its three starting tracks.
  Select(p, 1);
  p.cmdAdd_Click();
  EXPECT_EQ(p.playlist.size(), 3u);
}

TEST_F(PlayerTest, ADoubleClickWithNoRowChosenDoesNothing) {
  player();
  const std::size_t calls = music().calls.size();
  // A newly loaded window has no current row in its playlist, so the double click has nothing to
  // play.
  player().lstSelected_DblClick();
  EXPECT_EQ(music().calls.size(), calls);
}

TEST_F(PlayerTest, RemoveAndClearKeepTheCurrentTrackInRange) {
  FrmPlayer& p = player();
  SendPlayerCommand(t.game, "off");
  SendPlayerCommand(t.game, "previous");  // track 3, with the editing buttons still enabled
  p.lstSelected.ListIndex = 2;
  // Removes the third track while it is the current one. Track 3 no longer exists, so the current
  // track drops to 2, and going back from there opens track 1.
  p.cmdRemove_Click();
  EXPECT_EQ(p.lstSelected.items, (std::vector<std::string>{"track1.wma", "track2.wma"}));
  EXPECT_EQ(p.playlist.size(), 2u);
  EXPECT_EQ(p.currentTrack, 2);
  p.cmdBack_Click();
  EXPECT_EQ(Opened(), "track1.wma");
  p.cmdClear_Click();
  EXPECT_TRUE(p.playlist.empty() && p.lstSelected.items.empty());
  EXPECT_EQ(p.currentTrack, 0);
  // Counted after the clear, so that only calls made by the next two clicks could change the
  // number.
  const std::size_t calls = music().calls.size();
  p.cmdBack_Click();
  p.cmdPlay_Click();
  EXPECT_EQ(music().calls.size(), calls) << "an empty playlist plays nothing";
}

TEST_F(PlayerTest, PlayAfterThePlaylistWasClearedWhilePausedOnlyResumes) {
  FrmPlayer& p = player();
  SendPlayerCommand(t.game, "off");
  SendPlayerCommand(t.game, "next");
  p.cmdPause_Click();
  p.cmdClear_Click();
  // Paused music is resumed without a look at the playlist, so an empty one does not matter here.
  p.cmdPlay_Click();
  EXPECT_EQ(music().state, MusicState::Playing);
  EXPECT_EQ(music().calls.back(), "play");
}

}  // namespace
}  // namespace tamsel

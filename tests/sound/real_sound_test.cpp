// The game's sound through the real media child, on a PulseAudio server of the test's own,
// under the media back-end QT_MEDIA_BACKEND names: what the player does is heard on the
// server's output, or not, as it should be.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../ui/platform/sound_lines.h"
#include "../ui/support/eventually.h"
#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "platform/media_child.h"
#include "platform/qt_music.h"
#include "platform/stall_watch.h"
#include "shell/blank.h"
#include "shell/frmplayer.h"
#include "shell/sound_effects.h"
#include "sound_server.h"
#include "stand_in_players.h"

namespace tamsel::testing {
namespace {

// Above this a sample is sound; a stretch below kQuiet is silence.
constexpr int kSound = 300;
constexpr int kQuiet = 50;
constexpr int kSilentStretch = SoundServer::kRate * 3 / 2;
constexpr std::chrono::milliseconds kCheckedLimit{3 * kPatienceMs};
// Paused music goes on within a few seconds, the track loaded afresh at the most; each pause
// below is longer, so a track held back by the time it was paused comes too late.
constexpr int kGoesOnMs = 5000;
constexpr int kLongPause = SoundServer::kRate * 8;
// Far enough into a track that music going on from its start is told from music going on
// from there, long before the child's own wait for it.
constexpr long long kPausedAtMs = 10000;
// How soon the output rests once nothing plays.
constexpr int kRestMs = 10000;

// The pids of the test's own child processes.
std::vector<pid_t> Children() {
  std::vector<pid_t> found;
  QDir tasks("/proc/self/task");
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile children(tasks.filePath(task + "/children"));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& pid : children.readAll().simplified().split(' '))
      if (!pid.isEmpty()) found.push_back(pid.toInt());
  }
  return found;
}

// Those that run the program with `argument`: the back-end's check or the media child.
std::vector<pid_t> ChildrenWith(const char* argument) {
  std::vector<pid_t> found;
  for (const pid_t pid : Children()) {
    QFile command("/proc/" + QString::number(pid) + "/cmdline");
    if (command.open(QIODevice::ReadOnly) && command.readAll().split('\0').contains(argument))
      found.push_back(pid);
  }
  return found;
}

// The game's sound as the program builds it, over a sound server of its own.
class RealSound : public ::testing::Test {
 protected:
  // The back-end's check fails past `checkLimit`, counted from when it runs.
  // `program` is run as the back-end's check and the media child.
  explicit RealSound(std::chrono::milliseconds checkLimit = std::chrono::seconds(30),
                     const char* program = TAMSEL_PROGRAM)
      : music(media, checkLimit), program_(program) {}

  void SetUp() override {
    ASSERT_TRUE(server.Start()) << server.Why().constData();
    game.windows.Get<Newgame>();
  }
  // The check ends by its limit at the latest, which counts from when the check runs.
  void CheckBackend() {
    music.CheckBackend(program_);
    ASSERT_TRUE(QTest::qWaitFor([&] { return music.backend() != QtMusic::Backend::Checking; },
                                kCheckedLimit.count() + kPatienceMs));
    ASSERT_EQ(music.backend(), QtMusic::Backend::Ready);
  }

  // The media child killed: the next sounds after the back-off start a new one, which goes on
  // with the music as it was; the first sound heard comes from it, after that.
  void ReplaceTheChild() {
    const std::vector<pid_t> child = ChildrenWith(MediaChild::kArgument);
    ASSERT_EQ(child.size(), 1u);
    ::kill(child[0], SIGKILL);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          PlaySoundEffect(game, "\\12.wav");
          return server.Hears(kSound, 1000);
        },
        4 * kPatienceMs));
    EXPECT_NE(ChildrenWith(MediaChild::kArgument), child);
  }
  // The music is heard within a few seconds of the player's `press`, and plays `track`: the
  // player's timer, ticking on, finds it playing and leaves it. The wait is kept as `key`.
  void GoesOnWith(const std::function<void()>& press, std::string track, const char* key) {
    QElapsedTimer pressed;
    pressed.start();
    press();
    EXPECT_TRUE(server.Hears(kSound, kGoesOnMs));
    RecordProperty(key, static_cast<int>(pressed.elapsed()));
    desktop.clock.Advance(3000);
    desktop.clock.Advance(3000);
    EXPECT_EQ(music.State(), MusicState::Playing);
    EXPECT_EQ(player().txtSong, track);
  }

  // The music heard goes on from `pausedMs` into its track: the child soon says it has
  // played past there. How far from there it went on, by the child's word less the time
  // since, is kept as `key`.
  void GoesOnFrom(long long pausedMs, const char* key) {
    QElapsedTimer heard;
    heard.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return media.PositionMs() > pausedMs; }, kGoesOnMs))
        << "still at " << media.PositionMs() << " ms, paused at " << pausedMs << " ms";
    const long long wentOnFrom = media.PositionMs() - heard.elapsed();
    RecordProperty(key, static_cast<int>(wentOnFrom - pausedMs));
    EXPECT_NEAR(wentOnFrom, pausedMs, 2000);
  }

  FrmPlayer& player() { return game.windows.Get<FrmPlayer>(); }
  Blank& menu() { return game.windows.Get<Blank>(); }
  bool Hears() { return server.Hears(kSound, kPatienceMs); }
  bool Silent() { return server.FallsSilent(kSilentStretch, kQuiet); }
  // The player's timer ticks until the music plays again: the tracks move on while the sound
  // is lost, and the next one after the back-off has the output checked.
  // A check may be slow on a busy machine, and one past its limit is tried again later.
  bool PlaysOnAtTheNextTracks() {
    return QTest::qWaitFor(
        [&] {
          desktop.clock.Advance(3000);
          return music.backend() == QtMusic::Backend::Ready &&
                 music.State() == MusicState::Playing &&
                 ChildrenWith(MediaChild::kArgument).size() == 1;
        },
        4 * kPatienceMs);
  }

  QTemporaryDir folder;
  SoundServer server{folder.path()};
  SoundLines lines;
  MediaChild media;
  QtMusic music;
  FakeDesktop desktop;
  SeededRandom random{20261213};
  Game game{{media, music, desktop.http, desktop.browser, desktop.systemMessage, desktop.clock},
            random,
            Folders(TAMSEL_BUILD_ASSET_DIR, folder.filePath("data").toStdString())};
  const char* program_;
};

// The same, with the back-end checked first. A sanitizer build on a loaded machine can take
// longer than the game's 30 s to check; these tests need a ready back-end, so their checks get
// more time (the game's own limit is what FirstCheck covers).
class CheckedSound : public RealSound {
 protected:
  explicit CheckedSound(const char* program = TAMSEL_PROGRAM) : RealSound(kCheckedLimit, program) {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(RealSound::SetUp());
    ASSERT_NO_FATAL_FAILURE(CheckBackend());
  }
};

// Every control the player has over the sound, in the order a player might use them; after
// each, the output carries sound or silence as the control says.
TEST_F(CheckedSound, EveryControlIsHeardOnTheOutput) {
  const auto silence = [this] { return Silent(); };
  const auto sound = [this] { return Hears(); };
  const auto effect = [this] {
    PlaySoundEffect(game, "\\12.wav");
    return Hears();
  };
  const auto noEffect = [this] {
    PlaySoundEffect(game, "\\12.wav");
    return Silent();
  };
  const auto fileList = [this] {
    player().cmbDrives.text = (std::filesystem::path(TAMSEL_BUILD_ASSET_DIR) / "music").string();
    player().cmbDrives_Click();
    const auto& rows = player().lstFiles.items;
    const int row =
        static_cast<int>(std::find(rows.begin(), rows.end(), "track3.wma") - rows.begin());
    player().lstFiles.ListIndex = row;
    player().lstFiles.selected = {row};
    player().cmdAdd_Click();
    player().lstSelected.ListIndex = 0;
    player().lstSelected_DblClick();
    return player().txtSong == "track3.wma" && Hears();
  };
  const struct {
    const char* control;
    std::function<void()> act;
    std::function<bool()> heard;
  } controls[] = {
      {"the player loads", [this] { player(); }, sound},
      {"Music On/Off: off", [this] { menu().musicon_Click(); }, silence},
      {"Music On/Off: on", [this] { menu().musicon_Click(); }, sound},
      {"Pause", [this] { player().cmdPause_Click(); }, silence},
      {"Pause again: goes on", [this] { player().cmdPause_Click(); }, sound},
      {"Stop", [this] { player().cmdStop_Click(); }, silence},
      {"Play", [this] { player().cmdPlay_Click(); }, sound},
      {"Next Track", [this] { menu().nexttrack_Click(); }, sound},
      {"Previous Track", [this] { menu().previoustrack_Click(); }, sound},
      {"Volume Low", [this] { menu().low_Click(); }, sound},
      {"Volume High", [this] { menu().high_Click(); }, sound},
      {"Stop, then Clear the list",
       [this] {
         player().cmdStop_Click();
         player().cmdClear_Click();
       },
       silence},
      {"Play an empty list", [this] { player().cmdPlay_Click(); }, silence},
      {"a sound effect in silence", [] {}, effect},
      {"Sound Effects off", [this] { menu().soundeffects_Click(); }, noEffect},
      {"Sound Effects on", [this] { menu().soundeffects_Click(); }, effect},
      {"a track added from the file list", [] {}, fileList},
  };
  for (const auto& c : controls) {
    SCOPED_TRACE(c.control);
    c.act();
    EXPECT_TRUE(c.heard());
  }
  EXPECT_EQ(lines.lost(), 0);
}

// The volume items: the same passage of a track is several times quieter at Low than at High.
// The track grows louder over its first seconds, and a busy machine may hold its sound back a
// moment after it starts: the passage is long enough that its loudest part is in it either way.
TEST_F(CheckedSound, TheVolumeItemsSetHowLoudTheMusicIs) {
  const auto peakAt = [this](void (Blank::*item)()) {
    player().cmdStop_Click();
    (menu().*item)();
    EXPECT_TRUE(Silent());
    player().cmdPlay_Click();
    EXPECT_TRUE(server.Hears(kQuiet, kPatienceMs))
        << "the music reads " << static_cast<int>(music.State()) << " at " << media.PositionMs()
        << " ms, in " << ChildrenWith(MediaChild::kArgument).size() << " media child(ren)";
    return server.PeakOfNext(6 * SoundServer::kRate);
  };
  const int high = peakAt(&Blank::high_Click);
  const int low = peakAt(&Blank::low_Click);
  RecordProperty("PeakHigh", high);
  RecordProperty("PeakLow", low);
  EXPECT_GT(high, kSound);
  EXPECT_LT(low * 3, high) << "low " << low << ", high " << high;
}

// A track that cannot be played is skipped, however it fails; the effects play on, and the
// sound is never taken for lost. Any path the file system allows plays.
TEST_F(CheckedSound, ABadTrackIsSkippedAndAnyPathPlays) {
  QDir(folder.path()).mkpath("bad");
  QFile random(folder.filePath("bad/random.wma"));
  ASSERT_TRUE(random.open(QIODevice::WriteOnly));
  for (int i = 0; i < 4096; ++i) random.write(QByteArray::number(i * 7919 % 251, 16));
  random.close();
  const QString track1 = QString(TAMSEL_BUILD_ASSET_DIR) + "/music/track1.wma";
  QFile whole(track1);
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  QFile truncated(folder.filePath("bad/truncated.wma"));
  ASSERT_TRUE(truncated.open(QIODevice::WriteOnly));
  truncated.write(whole.read(2000));
  truncated.close();
  player().cmdStop_Click();
  for (const QString& bad :
       {folder.filePath("bad/missing.wma"), random.fileName(), truncated.fileName()}) {
    SCOPED_TRACE(bad.toStdString());
    music.Open(bad.toStdString());
    EXPECT_TRUE(Eventually([&] { return music.State() == MusicState::Stopped; }));
    media.PlayWav(game.folders.Asset("\\12.wav"));
    EXPECT_TRUE(Hears());
  }
  for (const QString& name : {QString("with spaces/and more"),
                              QString::fromUtf8("m\u00fcsik/\u97f3\u697d \u00e9t\u00e9")}) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(QDir(folder.path()).mkpath(name));
    const QString copy = folder.filePath(name + "/track1.wma");
    ASSERT_TRUE(QFile::copy(track1, copy));
    ASSERT_TRUE(Silent());
    music.Open(QFile::encodeName(copy).toStdString());
    EXPECT_TRUE(Hears());
    music.Stop();
  }
  EXPECT_EQ(lines.lost(), 0);
}

// Quick changes of track are no loss either.
TEST_F(CheckedSound, QuickTrackChangesKeepTheSound) {
  player();
  ASSERT_TRUE(Hears());
  for (int i = 0; i < 12; ++i) {
    menu().nexttrack_Click();
    // As a player clicks: a moment between the clicks.
    QTest::qWait(400 + 70 * (i % 5));
  }
  EXPECT_TRUE(Hears());
  EXPECT_EQ(lines.lost(), 0);
}

// The server goes while the music plays: the player is told once, when a check finds no
// output; the game stays idle while nothing answers, and once a server answers again the
// music goes on and the player hears once that it is back.
TEST_F(CheckedSound, TheSoundComesBackWithItsServer) {
  player();
  ASSERT_TRUE(Hears());
  server.Kill();
  // Said once the next track after the back-off has the output checked.
  ASSERT_TRUE(Eventually([&] {
    desktop.clock.Advance(1000);
    return lines.lost() == 1;
  }));
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  QElapsedTimer gone;
  gone.start();
  // The game goes on playing sounds and changing tracks while no server answers.
  while (gone.elapsed() < 8000) {
    PlaySoundEffect(game, "\\12.wav");
    desktop.clock.Advance(1000);
    QTest::qWait(250);
  }
  getrusage(RUSAGE_SELF, &after);
  const auto ms = [](const rusage& r) {
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000;
  };
  RecordProperty("GameCpuMsWhileGone", static_cast<int>(ms(after) - ms(before)));
  EXPECT_LT(ms(after) - ms(before), 800) << "CPU while the server was gone for 8 s";
  EXPECT_EQ(lines.lost(), 1);

  ASSERT_TRUE(server.Start()) << server.Why().constData();
  // The next sound or track after the back-off tries again; the music goes on by itself.
  EXPECT_TRUE(Eventually([&] {
    desktop.clock.Advance(1000);
    return lines.back() == 1;
  }));
  EXPECT_TRUE(Eventually([&] { return music.State() == MusicState::Playing; }));
  EXPECT_TRUE(Hears());
  EXPECT_EQ(lines.lost(), 1);
  EXPECT_EQ(lines.back(), 1);
}

// Paused music goes on within a few seconds of the player's Pause, the track it was, from
// where it was: paused before it had got going, or replayed paused by a new child after the
// old one was killed.
TEST_F(CheckedSound, PausedMusicGoesOnAtOnceWithItsTrack) {
  const struct {
    const char* how;
    const char* key;
    const char* fromKey;
    std::function<void()> pause;
    // What befalls the music while paused, once the old child has said where it stood.
    std::function<void()> whilePaused;
  } cases[] = {
      {"paused, the child killed, a new child", "GoesOnMsInANewChild", "FromPauseMsInANewChild",
       [this] {
         ASSERT_TRUE(
             QTest::qWaitFor([&] { return media.PositionMs() >= kPausedAtMs; }, 2 * kPatienceMs));
         player().cmdPause_Click();
         ASSERT_TRUE(Silent());
       },
       [this] {
         ReplaceTheChild();
         EXPECT_EQ(music.State(), MusicState::Paused);
       }},
      {"Next, then Pause at once", "GoesOnMsAfterNext", "FromPauseMsAfterNext",
       [this] {
         menu().nexttrack_Click();
         player().cmdPause_Click();
       },
       [] {}},
  };
  player();
  ASSERT_TRUE(Hears());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    menu().nexttrack_Click();
    ASSERT_TRUE(Hears());
    c.pause();
    const long long paused = media.PositionMs();
    c.whilePaused();
    ASSERT_TRUE(server.FallsSilent(kLongPause, kQuiet));
    GoesOnWith([this] { player().cmdPause_Click(); }, player().txtSong, c.key);
    GoesOnFrom(paused, c.fromKey);
  }
  EXPECT_EQ(lines.lost(), 0);
}

// With the music off the game holds no running stream on the sound server: the output rests
// between the effects, and wakes for the next effect and for the music.
TEST_F(CheckedSound, TheOutputRestsWhileTheMusicIsOff) {
  player();
  ASSERT_TRUE(Hears());
  menu().musicon_Click();
  EXPECT_TRUE(server.Suspends(kRestMs));
  PlaySoundEffect(game, "\\12.wav");
  EXPECT_TRUE(Hears());
  EXPECT_TRUE(server.Suspends(kRestMs));
  menu().musicon_Click();
  EXPECT_TRUE(Hears());
}

// A busy machine: a busy loop on half the cores, beside the game and its sound server, and
// beside the other tests that run at the same time. One such load at a time on the machine,
// whichever build or checkout runs it, so loads do not pile up. The long run by hand
// (TAMSEL_PAUSE_PRESSES) runs beside a real load of its own instead.
class BusyLoops {
 public:
  BusyLoops()
      : lock_(::open(QFile::encodeName(QDir::tempPath() + "/tamsel-busy-machine.lock").constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (lock_ >= 0) ::flock(lock_, LOCK_EX);
    if (qEnvironmentVariableIsSet("TAMSEL_PAUSE_PRESSES")) return;
    for (int core = 0; core < std::max(1, QThread::idealThreadCount() / 2); ++core) {
      auto& loop = loops_.emplace_back(std::make_unique<QProcess>());
      loop->start("sh", {"-c", "while :; do :; done"});
    }
  }
  ~BusyLoops() {
    for (const auto& loop : loops_) {
      loop->kill();
      loop->waitForFinished();
    }
    if (lock_ >= 0) ::close(lock_);
  }

 private:
  int lock_;
  std::vector<std::unique_ptr<QProcess>> loops_;
};

// Pause and play as a player presses them: pauses of a second or more, and among them 21
// quick presses of Pause in a row, the last a pause. Each Play is heard within a few seconds,
// the same track from where it stood, in the same media child, and the player is told of no
// loss. Seeded and short here; TAMSEL_PAUSE_PRESSES=n presses with pauses of 1 to 12 s, each
// Play heard within 3 s, by hand beside a load (see the README).
class PauseCycles : public CheckedSound {
 protected:
  // A child whose back-end a stand-in wraps, which may stand `standsMs` in silence after Play.
  explicit PauseCycles(const char* program = TAMSEL_PROGRAM, long long standsMs = 0)
      : CheckedSound(program), standsMs_(standsMs) {}

  // Going on from a track's start is told apart from going on from this far in.
  static constexpr long long kFarInMs = 8000;
  // How far the child says the music played on before it counts as gone on.
  static constexpr long long kPlayedOnMs = 1500;
  // The child's word on the position may come late, up to the grace a track has to get going.
  static constexpr int kPositionPatienceMs = StallWatch::kBeatsToStart * 1000 + kPlayedOnMs;
  static constexpr int kQuickClicks = 21;

  struct Schedule {
    int presses;
    int longestPauseMs;
    int heardWithinMs;
  };
  static Schedule Asked(int presses) {
    const int long_run = qEnvironmentVariableIntValue("TAMSEL_PAUSE_PRESSES");
    if (long_run > 0) return {long_run, 12000, 3000};
    return {presses, 3000, kGoesOnMs};
  }

  void PauseAndPlay(int presses) {
    const Schedule schedule = Asked(presses);
    player();
    ASSERT_TRUE(Hears());
    const std::string track = player().txtSong;
    ASSERT_TRUE(QTest::qWaitFor([&] { return media.PositionMs() >= kFarInMs; }, 2 * kPatienceMs));
    const std::vector<pid_t> child = ChildrenWith(MediaChild::kArgument);
    std::mt19937 random(20261216);
    for (int press = 0; press < schedule.presses; ++press) {
      SCOPED_TRACE(::testing::Message() << "press " << press);
      const int clicks = press % 3 == 1 ? kQuickClicks : 1;
      const int pauseMs = std::uniform_int_distribution(1000, schedule.longestPauseMs)(random);
      ASSERT_NO_FATAL_FAILURE(PauseAWhile(clicks, pauseMs, random));
      ASSERT_NO_FATAL_FAILURE(Play(press, schedule.heardWithinMs));
      QTest::qWait(std::uniform_int_distribution(300, 2000)(random));
    }
    EXPECT_EQ(ChildrenWith(MediaChild::kArgument), child) << "the media child was replaced";
    EXPECT_EQ(music.State(), MusicState::Playing);
    EXPECT_EQ(player().txtSong, track);
    EXPECT_EQ(lines.lost(), 0);
  }

 private:
  // Paused by `clicks` presses of Pause, an odd number, as quickly as a player clicks, and
  // left for `pauseMs`: the music falls silent where the pause is long enough to tell.
  void PauseAWhile(int clicks, int pauseMs, std::mt19937& random) {
    for (int click = 1; click < clicks; ++click) {
      player().cmdPause_Click();
      QTest::qWait(std::uniform_int_distribution(60, 300)(random));
    }
    QElapsedTimer paused;
    paused.start();
    player().cmdPause_Click();
    if (pauseMs >= 2 * kSilentStretch * 1000 / SoundServer::kRate) {
      ASSERT_TRUE(Silent());
    }
    QTest::qWait(std::max(0, pauseMs - static_cast<int>(paused.elapsed())));
  }

  // Heard within `withinMs`, from where it stood: the child soon says it has played on past
  // there, by as much as the time since it was heard, give or take a beat.
  void Play(int press, int withinMs) {
    const long long paused = media.PositionMs();
    QElapsedTimer pressed;
    pressed.start();
    player().cmdPause_Click();
    EXPECT_TRUE(server.Hears(kSound, withinMs));
    RecordProperty("HeardMsAfterPress" + std::to_string(press),
                   static_cast<int>(pressed.elapsed()));
    QElapsedTimer heard;
    heard.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return media.PositionMs() >= paused + kPlayedOnMs; },
                                kPositionPatienceMs))
        << "still at " << media.PositionMs() << " ms, paused at " << paused << " ms";
    const long long wentOnFrom = media.PositionMs() - heard.elapsed();
    RecordProperty("FromPauseMsAfterPress" + std::to_string(press),
                   static_cast<int>(wentOnFrom - paused));
    EXPECT_NEAR(wentOnFrom, paused, 2500 + standsMs_);
  }

  long long standsMs_;
};

// Busy from before the sound server and the media child start.
class OnABusyMachine : public PauseCycles {
 protected:
  BusyLoops busy;
};

TEST_F(OnABusyMachine, PausedMusicGoesOnWhereItStood) { PauseAndPlay(4); }

// A back-end that tells the position late after the music goes on from a position, for
// longer than a stalled track is given, as a busy PipeWire desktop's has been seen to: the
// music is not taken for standing still, so it plays on.
class LatePosition : public PauseCycles {
 protected:
  LatePosition() : PauseCycles(TAMSEL_STAND_IN_PROGRAM) { qputenv("TAMSEL_TEST_STAND_IN", "late"); }
  ~LatePosition() override { qunsetenv("TAMSEL_TEST_STAND_IN"); }
};

TEST_F(LatePosition, PausedMusicGoesOnWhereItStoodThoughItsPositionComesLate) { PauseAndPlay(2); }

// A back-end that moves a little after Play and then stands, in silence, while it says it
// plays, as FFmpeg on a busy PipeWire desktop has been seen to: the child opens the track
// afresh where it stands, and the music goes on from there, a moment past where it was paused.
class StandsAfterPlay : public PauseCycles {
 protected:
  StandsAfterPlay()
      : PauseCycles(TAMSEL_STAND_IN_PROGRAM,
                    StandsAfterPlayPlayer::kMovesMs + (StallWatch::kStillBeats + 2) * 1000) {
    qputenv("TAMSEL_TEST_STAND_IN", "stands");
  }
  ~StandsAfterPlay() override { qunsetenv("TAMSEL_TEST_STAND_IN"); }
};

TEST_F(StandsAfterPlay, PausedMusicGoesOnWhereItStoodThoughItsBackEndStandsStill) {
  PauseAndPlay(2);
}

// A back-end whose paused stream, taken up again, takes nothing while its position runs, as
// GStreamer's PulseAudio output has been seen to: the child never takes a paused stream up
// again, so the music is heard.
class SilentOnceResumed : public PauseCycles {
 protected:
  SilentOnceResumed() : PauseCycles(TAMSEL_STAND_IN_PROGRAM) {
    qputenv("TAMSEL_TEST_STAND_IN", "silent");
  }
  ~SilentOnceResumed() override { qunsetenv("TAMSEL_TEST_STAND_IN"); }
};

TEST_F(SilentOnceResumed, PausedMusicIsHeardThoughItsBackEndResumesInSilence) { PauseAndPlay(2); }

// How the player rests the music while the sound server goes: the same control rests it,
// and brings it back when used again.
struct Rest {
  const char* name;
  void (*toggle)(Blank& menu, FrmPlayer& player);
  MusicState state;
  friend void PrintTo(const Rest& rest, std::ostream* out) { *out << rest.name; }
};

class RestingMusic : public CheckedSound, public ::testing::WithParamInterface<Rest> {
 protected:
  // A press of "+ 12:00", which plays the step's sound; the box it may raise is put away
  // so the next press steps too.
  void Step() {
    game.windows.Get<Main1>().add12time_Click();
    game.windows.Hide<Omsgbox>();
  }
};

// The server goes while the music rests, off or paused, and is back 5 s later: the step
// that finds the sound again, once the back-off has passed (a child whose output went is
// ended, and a new one starts), is heard, and the music rests on until the player brings it
// back, at once, with the first track. What the player is told of the loss, he hears undone.
TEST_P(RestingMusic, TheStepsSoundComesBackWithItsServer) {
  player();
  ASSERT_TRUE(Hears());
  GetParam().toggle(menu(), player());
  ASSERT_TRUE(Silent());
  server.Kill();
  // The outage itself: as long as a player takes to start the server again.
  QTest::qWait(5000);
  ASSERT_TRUE(ChildrenWith(MediaChild::kArgument).empty()) << "a child without an output plays on";
  ASSERT_TRUE(server.Start()) << server.Why().constData();
  // A player stepping on every two seconds or so, until a step has a new media child start.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        Step();
        return QTest::qWaitFor([&] { return !ChildrenWith(MediaChild::kArgument).empty(); }, 2000);
      },
      60000));
  // That step's own sound, or that of a step taken while the sound was being found.
  EXPECT_TRUE(Hears());
  EXPECT_TRUE(Silent());
  // Now that the music is known silent, what is heard is the step's sound.
  Step();
  EXPECT_TRUE(Hears());
  EXPECT_TRUE(server.FallsSilent(kLongPause, kQuiet));
  EXPECT_EQ(music.State(), GetParam().state);
  GoesOnWith([this] { GetParam().toggle(menu(), player()); }, "track1.wma", "GoesOnMs");
  EXPECT_EQ(lines.lost(), lines.back());
}

INSTANTIATE_TEST_SUITE_P(
    OffOrPaused, RestingMusic,
    ::testing::Values(Rest{"MusicOff", [](Blank& menu, FrmPlayer&) { menu.musicon_Click(); },
                           MusicState::Stopped},
                      Rest{"PausedInThePlayer",
                           [](Blank&, FrmPlayer& player) { player.cmdPause_Click(); },
                           MusicState::Paused}),
    [](const ::testing::TestParamInfo<Rest>& info) { return std::string(info.param.name); });

// A start-up check of the back-end that is held past its limit, as on a busy machine, or
// killed, only fails that check: the player is not told the output is gone, and at the next
// track after the back-off the output is checked again and the music plays.
class FirstCheck : public RealSound {
 protected:
  void FirstCheckFails(int signal) {
    const std::vector<pid_t> before = Children();
    music.CheckBackend(program_);
    // The check is the one new child, held or killed before it can answer.
    pid_t check = 0;
    for (const pid_t pid : Children())
      if (std::find(before.begin(), before.end(), pid) == before.end()) check = pid;
    ASSERT_NE(check, 0);
    ::kill(check, signal);
    player();
    // A held check fails at its limit, 30 s after it started.
    ASSERT_TRUE(QTest::qWaitFor([&] { return music.backend() == QtMusic::Backend::Missing; },
                                2 * kPatienceMs));
    EXPECT_EQ(music.State(), MusicState::Stopped);
    EXPECT_TRUE(PlaysOnAtTheNextTracks());
    EXPECT_TRUE(Hears());
    EXPECT_EQ(lines.lost(), 0);
  }
};

TEST_F(FirstCheck, HeldPastItsLimitItOnlyFailsThatCheck) { FirstCheckFails(SIGSTOP); }
TEST_F(FirstCheck, KilledItOnlyFailsThatCheck) { FirstCheckFails(SIGKILL); }

// The media child killed, or stopped, while the server answers: a new child goes on with the
// music at the next track after the back-off, and the player is told nothing.
TEST_F(CheckedSound, AChildThatDiesWithTheServerUpIsReplacedWithoutAWord) {
  player();
  ASSERT_TRUE(Hears());
  for (const int signal : {SIGKILL, SIGSTOP}) {
    SCOPED_TRACE(signal);
    const std::vector<pid_t> child = ChildrenWith(MediaChild::kArgument);
    ASSERT_EQ(child.size(), 1u);
    ::kill(child[0], signal);
    ASSERT_TRUE(Eventually([&] { return music.State() == MusicState::Stopped; }));
    EXPECT_TRUE(PlaysOnAtTheNextTracks());
    EXPECT_NE(ChildrenWith(MediaChild::kArgument), child);
    EXPECT_TRUE(Hears());
  }
  EXPECT_EQ(lines.lost(), 0);
  EXPECT_EQ(lines.back(), 0);
}

// A missing or an empty track among good ones is skipped at the player's next tick: the
// next good track is heard at once, not after the back-end's long wait.
TEST_F(CheckedSound, AMissingOrEmptyTrackIsSkippedAtTheNextTick) {
  QFile(folder.filePath("empty.wma")).open(QIODevice::WriteOnly);
  const std::filesystem::path tracks = std::filesystem::path(TAMSEL_BUILD_ASSET_DIR) / "music";
  player().playlist = {tracks / "track1.wma", folder.filePath("missing.wma").toStdString(),
                       folder.filePath("empty.wma").toStdString(), tracks / "track3.wma"};
  ASSERT_TRUE(Hears());
  menu().nexttrack_Click();
  EXPECT_EQ(player().txtSong, "missing.wma");
  EXPECT_EQ(music.State(), MusicState::Stopped);
  desktop.clock.Advance(3000);
  EXPECT_EQ(player().txtSong, "empty.wma");
  EXPECT_EQ(music.State(), MusicState::Stopped);
  ASSERT_TRUE(Silent());
  desktop.clock.Advance(3000);
  EXPECT_EQ(player().txtSong, "track3.wma");
  QElapsedTimer opened;
  opened.start();
  EXPECT_TRUE(Hears());
  EXPECT_LT(opened.elapsed(), 2000);
  EXPECT_EQ(lines.lost(), 0);
}

// Whether a child's sanitizer report in `folder` holds a finding, as the game's desktop
// checks count them: a memory error, a crash, a leak, undefined behaviour. Shows them all.
bool ChildFindings(const QString& folder) {
  static const QRegularExpression finding(
      "ERROR: (AddressSanitizer|LeakSanitizer: detected memory leaks|UndefinedBehaviorSanitizer)|"
      "runtime error:|CHECK failed|LeakSanitizer has encountered a fatal error");
  bool found = false;
  for (const QFileInfo& report : QDir(folder).entryInfoList(QDir::Files)) {
    QFile file(report.filePath());
    if (!file.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromLocal8Bit(file.readAll());
    printf("%s", qPrintable(text));
    found = found || text.contains(finding);
  }
  return found;
}

}  // namespace
}  // namespace tamsel::testing

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  for (const QString& needed :
       tamsel::testing::SoundServer::Programs(tamsel::testing::SoundServer::KindAsked()))
    if (QStandardPaths::findExecutable(needed).isEmpty()) {
      printf("%s is missing: no sound server to play into\n", qPrintable(needed));
      return 77;
    }
  // In a sanitizer build the media children write their reports here, and any finding fails
  // the run, as it fails the game's own checks: a child whose output went away must be
  // ended before it crashes on it. This program read its own options as it started.
  QTemporaryDir reports;
  const QByteArray logPath = "log_path='" + QFile::encodeName(reports.filePath("child")) + "'";
  for (const char* options : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
    const QByteArray before = qgetenv(options);
    qputenv(options, before.isEmpty() ? logPath : before + ':' + logPath);
  }
  const int status = RUN_ALL_TESTS();
  if (!tamsel::testing::ChildFindings(reports.path())) return status;
  printf("a media child's sanitizer report holds a finding\n");
  return 1;
}

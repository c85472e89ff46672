#include "platform/media_child.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <csignal>
#include <memory>
#include <vector>

#include "../support/eventually.h"
#include "fake_program.h"
#include "platform/leave_process.h"
#include "platform/media_command.h"
#include "sound_lines.h"

namespace tamsel {
namespace {

using namespace std::chrono_literals;

// The child's process id, once it has written it into the file "pid".
pid_t ChildPid(const QTemporaryDir& folder) {
  EXPECT_TRUE(testing::Eventually([&] { return !Written(folder, "pid").isEmpty(); }));
  return Written(folder, "pid").trimmed().toInt();
}

bool Gone(pid_t pid) { return ::kill(pid, 0) != 0; }

// The child answers each second with what it has done; a report from before the game's
// last command would undo that command (the end of track 1 stopping track 2).
TEST(MediaChild, TheMusicFollowsTheChildOnlyOnceItHasDoneEveryCommand) {
  QTemporaryDir folder;
  MediaChild media;
  media.Start(FakeProgram(folder,
                          "read -r first; read -r second\n"
                          // Done with both (the track paused), then a report from before
                          // track 2: one write, so the game reads both at once.
                          "printf 'beat 2 2 0\\nbeat 1 0 0\\n'\n"
                          "read -r third\n"
                          "echo 'beat 3 0 0'\n"  // all done, and the track has ended
                          "exec cat >/dev/null"));
  media.Open(Track(folder));
  EXPECT_EQ(media.State(), MusicState::Playing);
  media.Open(Track(folder, "track2.wma"));
  ASSERT_EQ(media.State(), MusicState::Playing);
  ASSERT_TRUE(testing::Eventually([&] { return media.State() != MusicState::Playing; }));
  EXPECT_EQ(media.State(), MusicState::Paused);
  media.SetVolume(-700);
  EXPECT_TRUE(testing::Eventually([&] { return media.State() == MusicState::Stopped; }));
}

// Ended, crashed, stalled, never heard from, fallen silent, only babbling or beating that its
// output has gone: the child is dropped without a word, since only a check can tell whether the
// output is gone, and the game goes on without music and without waiting. At a sound after the
// back-off the output is checked, and where it answers a new child takes over, again without a
// word. The silence counts from the child's last whole beat, and the wait for one from its start.
TEST(MediaChild, AChildThatEndsOrFallsSilentIsReplacedWithoutAWord) {
  const struct {
    QByteArray child;
    bool beats;  // writes its pid and beats once first
  } cases[] = {
      {"exit 3", true},
      {"kill -SEGV $$", true},
      {"exec sleep 60", true},
      {"echo 'beat 0 1 0'; exec sleep 60", true},
      {"while :; do printf 'beat'; sleep 0.1; done", true},
      // A beat whose line never ends: its pieces are no sign of life.
      {"while :; do printf 'beat 1 1 0'; sleep 0.1; done", true},
      {"exec sleep 60", false},
      // Done with every command, and alive, but without an output.
      {"while :; do echo 'beat 1 " + QByteArray::number(MediaChild::kOutputLost) +
           " 0'; sleep 0.1; done",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.child.constData() << (c.beats ? " after a beat" : " without a beat"));
    QTemporaryDir folder, next;
    SoundLines lines;
    MediaChild media({.silence = 300ms, .start = c.beats ? 60s : 300ms, .firstRetry = 300ms});
    int checks = 0;
    media.WhenCheckDue([&checks] { ++checks; });
    media.Start(FakeProgram(
        folder, QByteArray(c.beats ? "echo $$ >pid; echo 'beat 0 0 0'\n" : "") + c.child));
    const pid_t pid = c.beats ? ChildPid(folder) : 0;
    media.Open(Track(folder));
    ASSERT_TRUE(testing::Eventually([&] { return media.State() == MusicState::Stopped; }));
    if (c.beats) {
      EXPECT_TRUE(testing::Eventually([&] { return Gone(pid); }));
    }
    EXPECT_TRUE(testing::Eventually([&] {
      media.PlayWav("/sounds/12.wav");
      return checks == 1;
    }));
    media.Start(FakeProgram(next, "exec cat >commands"));
    EXPECT_EQ(media.State(), MusicState::Playing);
    EXPECT_EQ(lines.lost(), 0);
    EXPECT_EQ(lines.back(), 0);
  }
}

// A beat the child writes in pieces counts once its line is whole, the pieces put together.
TEST(MediaChild, ABeatWrittenInPiecesCountsOnceItsLineIsWhole) {
  QTemporaryDir folder;
  MediaChild media;
  media.Start(FakeProgram(
      folder, "read -r open; printf 'beat 1 '; sleep 0.3; printf '2 0\\n'; exec cat >/dev/null"));
  media.Open(Track(folder));
  ASSERT_EQ(media.State(), MusicState::Playing);
  EXPECT_TRUE(testing::Eventually([&] { return media.State() == MusicState::Paused; }));
}

// A track that fails may be a bad track as well as a lost output: the music reads stopped,
// so the game moves on, the owner is asked to check, once, and nothing is said unless the
// check finds no output.
TEST(MediaChild, AFailedTrackHasTheOutputCheckedBeforeAnythingIsSaid) {
  const QByteArray failed = "echo 'beat 1 " + QByteArray::number(MediaChild::kTrackFailed) + " 0'";
  QTemporaryDir folder;
  SoundLines lines;
  MediaChild media;
  int checks = 0;
  media.WhenCheckDue([&checks] { ++checks; });
  media.Start(
      FakeProgram(folder, "read -r open; " + failed + "; " + failed + "; exec cat >/dev/null"));
  media.Open(Track(folder));
  ASSERT_TRUE(
      testing::Eventually([&] { return checks == 1 && media.State() == MusicState::Stopped; }));
  EXPECT_EQ(lines.lost(), 0);
  media.OutputGone();
  EXPECT_EQ(media.State(), MusicState::Stopped);
  EXPECT_EQ(lines.lost(), 1);
  EXPECT_EQ(checks, 1);
}

// A track that is missing or empty reads stopped at once, so the player moves on at its
// next tick; the child is told to stop whatever played before, and never to open it.
TEST(MediaChild, AMissingOrEmptyTrackReadsStoppedAtOnce) {
  QTemporaryDir folder;
  QFile(folder.filePath("empty.wma")).open(QIODevice::WriteOnly);
  MediaChild media;
  media.Start(FakeProgram(folder, "exec cat >commands"));
  for (const QString& track :
       {folder.filePath("missing.wma"), folder.filePath("empty.wma"), folder.path()}) {
    SCOPED_TRACE(track.toStdString());
    media.Open(Track(folder));
    ASSERT_EQ(media.State(), MusicState::Playing);
    media.Open(track.toStdString());
    EXPECT_EQ(media.State(), MusicState::Stopped);
  }
  const QByteArray open = EncodeCommand({MediaVerb::Open, folder.filePath("track1.wma").toUtf8()});
  const QByteArray stop = EncodeCommand({MediaVerb::Stop, {}});
  EXPECT_TRUE(testing::Eventually([&] {
    return Written(folder, "commands") == (open + stop).repeated(3);
  })) << Written(folder, "commands").constData();
}

// The wait before each new check while the sound stays lost doubles from the first wait up
// to the last, and starts afresh once an output answered.
TEST(RetryBackOff, DoublesUpToItsLastWaitAndStartsAfreshOnceAnOutputAnswered) {
  RetryBackOff backOff(1s, 16s);
  std::vector<long long> waits;
  for (int i = 0; i < 7; ++i) waits.push_back(backOff.Next().count());
  EXPECT_EQ(waits, (std::vector<long long>{1000, 2000, 4000, 8000, 16000, 16000, 16000}));
  backOff.Reset();
  EXPECT_EQ(backOff.Next(), 1s);
}

// A check that finds an output starts the back-off afresh, whether the music then plays,
// rests or is off: after the next loss the output is checked again after the first wait,
// however long the waits had grown while no output answered.
TEST(MediaChild, ACheckThatFindsAnOutputStartsTheBackOffAfresh) {
  constexpr auto kLastRetry = 1600ms;
  for (const MusicState music : {MusicState::Stopped, MusicState::Paused, MusicState::Playing}) {
    SCOPED_TRACE(::testing::Message() << "music " << static_cast<int>(music));
    QTemporaryDir folder;
    MediaChild media({.firstRetry = 50ms, .lastRetry = kLastRetry});
    int checks = 0;
    media.WhenCheckDue([&checks] { ++checks; });
    const auto soundsUntilACheck = [&] {
      const int before = checks;
      return testing::Eventually([&] {
        media.PlayWav("/sounds/12.wav");
        return checks > before;
      });
    };
    media.Start(FakeProgram(folder, "exec cat >/dev/null"));
    media.OutputGone();
    // Checks that find no output, one after another: the wait grows from 50 ms to its last.
    for (int check = 0; check < 5; ++check) {
      ASSERT_TRUE(soundsUntilACheck());
      media.OutputGone();
    }
    // The game asked for no music, so the child's one beat has done every command.
    const QByteArray beat = "beat 0 " + QByteArray::number(static_cast<int>(music)) + " 0";
    media.Start(FakeProgram(folder, "echo '" + beat + "'; exec cat >/dev/null"));
    ASSERT_TRUE(testing::Eventually([&] { return media.State() == music; }));
    QElapsedTimer sinceLoss;
    sinceLoss.start();
    media.OutputGone();
    ASSERT_TRUE(soundsUntilACheck());
    // The first wait, 50 ms, leaves a busy machine ample time below the grown one.
    EXPECT_LT(sinceLoss.elapsed(), kLastRetry.count());
  }
}

// Once lost, the sound is tried again at a sound or track, only once the back-off has
// passed, and the back-off grows while no output answers. The new child goes on with the
// music asked for meanwhile; the player hears once that the sound was lost, when a check
// finds no output, and once that it is back.
TEST(MediaChild, AfterALossANewChildStartsAtASoundOnceTheBackOffHasPassed) {
  QTemporaryDir first, second;
  SoundLines lines;
  MediaChild media({.firstRetry = 2s, .lastRetry = 4s});
  int checks = 0;
  // Counted from before each loss, so a late look at the loss cannot shorten the back-off.
  QElapsedTimer sinceLoss;
  media.WhenCheckDue([&] { ++checks; });
  sinceLoss.start();
  media.Start(FakeProgram(first, "echo 'beat 0 0 0'; exit 3"));
  const std::filesystem::path track2 = Track(first, "track2.wma");
  media.Open(track2);
  ASSERT_TRUE(testing::Eventually([&] { return media.State() == MusicState::Stopped; }));
  media.SetVolume(-700);
  media.Open(track2);
  EXPECT_EQ(checks, 0) << "tried again " << sinceLoss.elapsed() << " ms after the loss";
  const auto soundsUntilACheck = [&] {
    return QTest::qWaitFor(
        [&] {
          media.PlayWav("/sounds/12.wav");
          return checks == 1;
        },
        30000);
  };
  ASSERT_TRUE(soundsUntilACheck());
  EXPECT_GE(sinceLoss.elapsed(), 2000);
  // No output: said once, and the next try waits twice as long.
  sinceLoss.restart();
  media.OutputGone();
  EXPECT_EQ(lines.lost(), 1);
  checks = 0;
  ASSERT_TRUE(soundsUntilACheck());
  EXPECT_GE(sinceLoss.elapsed(), 4000);
  media.OutputGone();
  EXPECT_EQ(lines.lost(), 1);

  media.Start(FakeProgram(second, "exec cat >commands"));
  EXPECT_EQ(media.State(), MusicState::Playing);
  const QByteArray replayed =
      EncodeCommand({MediaVerb::Volume, "-700"}) +
      EncodeCommand({MediaVerb::Open, QByteArray::fromStdString(track2.native())});
  EXPECT_TRUE(testing::Eventually([&] { return Written(second, "commands") == replayed; }))
      << Written(second, "commands").constData();
  EXPECT_EQ(lines.lost(), 1);
  EXPECT_EQ(lines.back(), 1);
}

// A child killed while the music is paused: the new child opens the track and takes it to
// where it stood, as the old child last said, before pausing it, so it goes on from there.
// Music that was playing starts its track again.
TEST(MediaChild, ANewChildTakesAPausedTrackUpWhereItStood) {
  const struct {
    MusicState asked;
    QByteArray replayedAfterOpen;
  } cases[] = {
      {MusicState::Paused,
       EncodeCommand({MediaVerb::Seek, "61250"}) + EncodeCommand({MediaVerb::Pause, {}})},
      {MusicState::Playing, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "asked " << static_cast<int>(c.asked));
    QTemporaryDir first, second;
    MediaChild media({.firstRetry = 100ms});
    int checks = 0;
    media.WhenCheckDue([&checks] { ++checks; });
    // Done with both commands, 61.25 s into the track, in the state asked.
    const QByteArray beat = "beat 2 " + QByteArray::number(static_cast<int>(c.asked)) + " 61250";
    media.Start(FakeProgram(
        first, "echo $$ >pid; read -r open; read -r second; echo '" + beat + "'; exec sleep 60"));
    const pid_t pid = ChildPid(first);
    const std::filesystem::path track = Track(first);
    media.Open(track);
    c.asked == MusicState::Paused ? media.Pause() : media.Play();
    ASSERT_TRUE(testing::Eventually([&] { return media.PositionMs() == 61250; }));
    ::kill(pid, SIGKILL);
    ASSERT_TRUE(testing::Eventually([&] {
      media.PlayWav("/sounds/12.wav");
      return checks == 1;
    }));
    media.Start(FakeProgram(second, "exec cat >commands"));
    EXPECT_EQ(media.State(), c.asked);
    const QByteArray replayed =
        EncodeCommand({MediaVerb::Wav, "/sounds/12.wav"}) +
        EncodeCommand({MediaVerb::Volume, "-600"}) +
        EncodeCommand({MediaVerb::Open, QByteArray::fromStdString(track.native())}) +
        c.replayedAfterOpen;
    EXPECT_TRUE(testing::Eventually([&] { return Written(second, "commands") == replayed; }))
        << Written(second, "commands").constData();
  }
}

// The sound found again at a sound effect plays that effect first: a new child starts with
// it. Effects asked for while the sound is lost and no check is due are not played later.
TEST(MediaChild, TheEffectThatFindsTheSoundAgainIsPlayed) {
  QTemporaryDir first, second;
  MediaChild media({.firstRetry = 300ms});
  int checks = 0;
  media.WhenCheckDue([&checks] { ++checks; });
  media.Start(FakeProgram(first, "echo $$ >pid; echo 'beat 0 0 0'; exec sleep 60"));
  ::kill(ChildPid(first), SIGKILL);
  int effect = 0;
  ASSERT_TRUE(testing::Eventually([&] {
    media.PlayWav("/sounds/" + std::to_string(++effect) + ".wav");
    return checks == 1;
  }));
  EXPECT_GT(effect, 1) << "a check at once after the loss";
  media.Start(FakeProgram(second, "exec cat >commands"));
  const QByteArray found =
      EncodeCommand({MediaVerb::Wav, QByteArray::number(effect).prepend("/sounds/") + ".wav"});
  EXPECT_TRUE(testing::Eventually([&] { return Written(second, "commands") == found; }))
      << Written(second, "commands").constData();
}

// A child stuck on the sound server reads nothing and ignores being asked to end: the
// game's writes still return at once, and leaving the game kills it without a long wait.
TEST(MediaChild, NeitherWritingToNorDroppingAStuckChildWaitsOnIt) {
  QTemporaryDir folder;
  auto media = std::make_unique<MediaChild>();
  media->Start(FakeProgram(folder, "echo $$ >pid; trap '' TERM HUP; exec sleep 60"));
  const pid_t pid = ChildPid(folder);
  QElapsedTimer took;
  took.start();
  for (int i = 0; i < 20000; ++i) media->PlayWav("/sounds/12.wav");  // far more than a pipe holds
  media.reset();
  // A write that waited would never return, and a polite end would wait out the child's
  // 60 s; a busy machine takes a few seconds at most for the lot.
  EXPECT_LT(took.elapsed(), 10000);
  EXPECT_TRUE(Gone(pid));
}

// Leaving the game closes the child's commands; a child that then leaves by itself, as the
// media child does (through its leak check, in a sanitizer build), is let go, not killed.
TEST(MediaChild, LeavingLetsAChildThatEndsAtTheEndOfItsCommandsGo) {
  QTemporaryDir folder;
  auto media = std::make_unique<MediaChild>();
  media->Start(FakeProgram(folder, "echo $$ >pid; cat >/dev/null; sleep 0.1; echo left >left"));
  const pid_t pid = ChildPid(folder);
  media.reset();
  EXPECT_TRUE(Gone(pid));
  EXPECT_EQ(Written(folder, "left"), "left\n");
}

// A child that names itself as leaving, as the media child does before its leak check, is
// waited for however long the check takes; only a child that does not is killed.
TEST(MediaChild, LeavingWaitsForAChildOnItsWayOut) {
  QTemporaryDir folder;
  QFile leaving(folder.filePath(kLeavingName));
  ASSERT_TRUE(leaving.open(QIODevice::WriteOnly));
  leaving.write("#!/bin/sh\nsleep 3; echo left >left\n");
  leaving.close();
  leaving.setPermissions(leaving.permissions() | QFileDevice::ExeOwner);
  auto media = std::make_unique<MediaChild>();
  media->Start(
      FakeProgram(folder, "echo $$ >pid; cat >/dev/null; exec ./" + QByteArray(kLeavingName)));
  const pid_t pid = ChildPid(folder);
  media.reset();
  EXPECT_TRUE(Gone(pid));
  EXPECT_EQ(Written(folder, "left"), "left\n");
}

}  // namespace
}  // namespace tamsel

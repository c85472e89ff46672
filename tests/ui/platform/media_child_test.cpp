#include "platform/media_child.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <csignal>
#include <memory>

#include "../support/eventually.h"
#include "fake_program.h"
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
                          "printf 'beat 2 2\\nbeat 1 0\\n'\n"
                          "read -r third\n"
                          "echo 'beat 3 0'\n"  // all done, and the track has ended
                          "exec cat >/dev/null"));
  media.Open("/music/track1.wma");
  EXPECT_EQ(media.State(), MusicState::Playing);
  media.Open("/music/track2.wma");
  ASSERT_EQ(media.State(), MusicState::Playing);
  ASSERT_TRUE(testing::Eventually([&] { return media.State() != MusicState::Playing; }));
  EXPECT_EQ(media.State(), MusicState::Paused);
  media.SetVolume(-700);
  EXPECT_TRUE(testing::Eventually([&] { return media.State() == MusicState::Stopped; }));
}

// Ended, crashed, never heard from or fallen silent: the child is dropped, the player is
// told once, and the game goes on without music and without waiting. The silence counts
// from the child's first beat, and the wait for that beat from the child's start.
TEST(MediaChild, AChildThatEndsOrFallsSilentIsDroppedAndThePlayerToldOnce) {
  const struct {
    const char* child;
    bool beats;  // writes its pid and beats once first
  } cases[] = {
      {"exit 3", true},
      {"kill -SEGV $$", true},
      {"exec sleep 60", true},
      {"echo 'beat 0 1'; exec sleep 60", true},
      {"exec sleep 60", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.child << (c.beats ? " after a beat" : " without a beat"));
    QTemporaryDir folder;
    SoundLines lines;
    MediaChild media({.silence = 300ms, .start = c.beats ? 60s : 300ms});
    media.Start(FakeProgram(folder, QByteArray(c.beats ? "echo $$ >pid; echo 'beat 0 0'\n" : "") + c.child));
    const pid_t pid = c.beats ? ChildPid(folder) : 0;
    media.Open("/music/track1.wma");
    ASSERT_TRUE(testing::Eventually([&] { return media.State() == MusicState::Stopped; }));
    if (c.beats) {
      EXPECT_TRUE(testing::Eventually([&] { return Gone(pid); }));
    }
    media.Open("/music/track2.wma");
    media.PlayWav("/sounds/12.wav");
    EXPECT_EQ(media.State(), MusicState::Stopped);
    EXPECT_EQ(lines.lost(), 1);
  }
}

// A track that stalls or fails may mean a busy machine or a bad track as well as a lost
// output: the owner is asked to check, once, and nothing is said unless the check finds no
// output. A stalled track reads as asked meanwhile (a new child plays it on); a failed one
// reads stopped, so the game moves on.
TEST(MediaChild, AStalledOrFailedTrackHasTheOutputCheckedBeforeAnythingIsSaid) {
  const struct {
    QByteArray child;
    MusicState meanwhile;
  } cases[] = {
      {"echo 'beat 0 0'; exit " + QByteArray::number(MediaChild::kStalledStatus), MusicState::Playing},
      {"read -r open; echo 'beat 1 " + QByteArray::number(MediaChild::kTrackFailed) +
           "'; echo 'beat 1 " + QByteArray::number(MediaChild::kTrackFailed) + "'; exec cat >/dev/null",
       MusicState::Stopped},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.child.constData());
    QTemporaryDir folder;
    SoundLines lines;
    MediaChild media;
    int checks = 0;
    media.WhenCheckDue([&checks] { ++checks; });
    media.Start(FakeProgram(folder, c.child));
    media.Open("/music/track1.wma");
    ASSERT_TRUE(testing::Eventually([&] { return checks == 1 && media.State() == c.meanwhile; }));
    EXPECT_EQ(lines.lost(), 0);
    media.OutputGone();
    EXPECT_EQ(media.State(), MusicState::Stopped);
    EXPECT_EQ(lines.lost(), 1);
    EXPECT_EQ(checks, 1);
  }
}

// Once lost, the sound is tried again at a sound or track, only once the back-off has
// passed, and the back-off grows while no output answers. The new child goes on with the
// music asked for meanwhile; the player hears once that the sound is back.
TEST(MediaChild, AfterALossANewChildStartsAtASoundOnceTheBackOffHasPassed) {
  QTemporaryDir first, second;
  SoundLines lines;
  MediaChild media({.firstRetry = 2s, .lastRetry = 4s});
  int checks = 0;
  // Counted from before each loss, so a late look at the loss cannot shorten the back-off.
  QElapsedTimer sinceLoss;
  media.WhenCheckDue([&] { ++checks; });
  sinceLoss.start();
  media.Start(FakeProgram(first, "echo 'beat 0 0'; exit 3"));
  media.Open("/music/track1.wma");
  ASSERT_TRUE(testing::Eventually([&] { return lines.lost() == 1; }));
  media.SetVolume(-700);
  media.Open("/music/track2.wma");
  EXPECT_EQ(checks, 0) << "tried again " << sinceLoss.elapsed() << " ms after the loss";
  const auto soundsUntilACheck = [&] {
    return QTest::qWaitFor([&] { media.PlayWav("/sounds/12.wav"); return checks == 1; }, 30000);
  };
  ASSERT_TRUE(soundsUntilACheck());
  EXPECT_GE(sinceLoss.elapsed(), 2000);
  // No output yet: the next try waits twice as long, and nothing more is said.
  sinceLoss.restart();
  media.OutputGone();
  checks = 0;
  ASSERT_TRUE(soundsUntilACheck());
  EXPECT_GE(sinceLoss.elapsed(), 4000);
  EXPECT_EQ(lines.lost(), 1);

  media.Start(FakeProgram(second, "exec cat >commands"));
  EXPECT_EQ(media.State(), MusicState::Playing);
  const QByteArray replayed = EncodeCommand({MediaVerb::Volume, "-700"}) +
                              EncodeCommand({MediaVerb::Open, "/music/track2.wma"});
  EXPECT_TRUE(testing::Eventually([&] { return Written(second, "commands") == replayed; }))
      << Written(second, "commands").constData();
  EXPECT_EQ(lines.lost(), 1);
  EXPECT_EQ(lines.back(), 1);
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

}  // namespace
}  // namespace tamsel

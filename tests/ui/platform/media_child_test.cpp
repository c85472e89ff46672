#include "platform/media_child.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <csignal>
#include <memory>

#include "../support/eventually.h"
#include "fake_program.h"

namespace tamsel {
namespace {

using namespace std::chrono_literals;

// Counts the game's "sound output was lost" lines while it lives.
class LostLines {
 public:
  LostLines() : previous_(qInstallMessageHandler(Count)) { count_ = 0; }
  ~LostLines() { qInstallMessageHandler(previous_); }
  int count() const { return count_; }

 private:
  static void Count(QtMsgType, const QMessageLogContext&, const QString& message) {
    if (message.contains("sound output was lost")) ++count_;
  }
  static inline int count_ = 0;
  QtMessageHandler previous_;
};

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
                          "echo 'beat 1 0'\n"  // track 1 ended before track 2 was read
                          "touch replied\n"
                          "read -r third\n"
                          "echo 'beat 3 0'\n"  // all done, and track 2 has ended too
                          "exec cat >/dev/null"));
  media.Open("/music/track1.wma");
  EXPECT_EQ(media.State(), MusicState::Playing);
  media.Open("/music/track2.wma");
  ASSERT_TRUE(testing::Eventually([&] { return QFile::exists(folder.filePath("replied")); }));
  QTest::qWait(300);  // the game reads the old report meanwhile
  EXPECT_EQ(media.State(), MusicState::Playing);
  media.SetVolume(-700);
  EXPECT_TRUE(testing::Eventually([&] { return media.State() == MusicState::Stopped; }));
}

// Ended, crashed, never heard from or fallen silent: the child is dropped, the player is
// told once, and the game goes on without music and without waiting.
TEST(MediaChild, AChildThatEndsOrFallsSilentIsDroppedAndThePlayerToldOnce) {
  const char* const children[] = {
      "exit 3",
      "kill -SEGV $$",
      "exec sleep 60",
      "echo 'beat 0 1'; exec sleep 60",
  };
  for (const char* child : children) {
    SCOPED_TRACE(child);
    QTemporaryDir folder;
    LostLines lost;
    MediaChild media(300ms);
    media.Start(FakeProgram(folder, QByteArray("echo $$ >pid\n") + child));
    const pid_t pid = ChildPid(folder);
    media.Open("/music/track1.wma");
    ASSERT_TRUE(testing::Eventually([&] { return media.State() == MusicState::Stopped; }));
    EXPECT_TRUE(testing::Eventually([&] { return Gone(pid); }));
    media.Open("/music/track2.wma");
    media.PlayWav("/sounds/12.wav");
    EXPECT_EQ(media.State(), MusicState::Stopped);
    EXPECT_EQ(lost.count(), 1);
  }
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
  EXPECT_LT(took.elapsed(), 2000);
  EXPECT_TRUE(Gone(pid));
}

}  // namespace
}  // namespace tamsel

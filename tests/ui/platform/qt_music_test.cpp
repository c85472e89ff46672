#include "platform/qt_music.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>
#include <chrono>

#include "../support/eventually.h"
#include "fake_program.h"
#include "platform/media_library.h"

namespace tamsel {
namespace {

using Backend = QtMusic::Backend;

// What the game tells the player while it lives.
class Said {
 public:
  Said() {
    lines.clear();
    previous_ = qInstallMessageHandler(Keep);
  }
  ~Said() { qInstallMessageHandler(previous_); }
  static inline QStringList lines;

 private:
  static void Keep(QtMsgType, const QMessageLogContext&, const QString& message) {
    lines << message;
  }
  static inline QtMessageHandler previous_ = nullptr;
};

// As the media child the stand-in keeps the commands it reads in the file "commands".
QString ProbeProgram(const QTemporaryDir& folder, const QByteArray& script) {
  return FakeProgram(folder, QByteArray("[ \"$1\" = ") + MediaChild::kArgument +
                                 " ] && exec cat >commands\n" + script);
}

// Whether the test itself has a child process running: the media child once started.
bool AChildRuns() {
  QDir tasks("/proc/self/task");
  for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile children(tasks.filePath(task + "/children"));
    if (children.open(QIODevice::ReadOnly) && !children.readAll().trimmed().isEmpty()) return true;
  }
  return false;
}

// The check's status decides: with a sound output and a trial player the media child
// plays what was asked for meanwhile; whatever else the check found, nothing plays yet
// and the player is told once why.
TEST(QtMusic, TheCheckOfTheMediaBackendEndsInWhatTheChildFound) {
  const auto code = [](MediaTrial trial) {
    return "exit " + QByteArray::number(static_cast<int>(trial));
  };
  const struct {
    QByteArray script;
    Backend found;
    const char* said;  // nothing where the child must start
  } cases[] = {
      {code(MediaTrial::Works), Backend::Ready, nullptr},
      {code(MediaTrial::NoAudioOutput), Backend::NoAudioOutput, "No audio output device was found"},
      {code(MediaTrial::NoLibrary), Backend::NoLibrary, "No media library was found"},
      // A sanitizer's report ends a check with status 1: no library is blamed for it.
      {"exit 1", Backend::Missing, "its check ended with status 1"},
      {"kill -SEGV $$", Backend::Missing, "its check crashed"},
      {"exec sleep 60", Backend::Missing, "check took longer than 1 s"},
  };
  for (const auto& probe : cases) {
    SCOPED_TRACE(probe.script.constData());
    QTemporaryDir folder;
    Said said;
    MediaChild media;
    QtMusic music(media, std::chrono::seconds(1));
    music.SetVolume(-700);
    music.Open(Track(folder));
    music.CheckBackend(ProbeProgram(folder, probe.script));
    ASSERT_TRUE(testing::Eventually([&] { return music.backend() != Backend::Checking; }));
    EXPECT_EQ(music.backend(), probe.found);
    media.PlayWav("/nonexistent/12.wav");
    // The media child, if any, is started as the check ends.
    ASSERT_EQ(AChildRuns(), probe.said == nullptr);
    if (!probe.said) {
      const QByteArray commands = "volume -700\nopen " + folder.filePath("track1.wma").toUtf8() +
                                  "\nwav /nonexistent/12.wav\n";
      EXPECT_TRUE(testing::Eventually([&] { return Written(folder, "commands") == commands; }))
          << Written(folder, "commands").constData();
    } else {
      EXPECT_EQ(said.lines.count(), 1) << said.lines.join('\n').toStdString();
      EXPECT_TRUE(said.lines.join('\n').contains(probe.said))
          << said.lines.join('\n').toStdString();
    }
    EXPECT_EQ(music.State(), probe.said ? MusicState::Stopped : MusicState::Playing);
  }
}

// A start-up check that fails, here by taking longer than its limit as on a busy machine,
// only fails that check: at a sound after the back-off the next check runs, and the music
// asked for meanwhile plays once it finds an output.
TEST(QtMusic, AFailedCheckIsTriedAgainAndTheMusicGoesOn) {
  QTemporaryDir folder;
  Said said;
  MediaChild media({.firstRetry = std::chrono::milliseconds(300)});
  QtMusic music(media, std::chrono::seconds(1));
  music.Open(Track(folder));
  music.CheckBackend(ProbeProgram(folder, "[ -e tried ] && exit 0\ntouch tried; exec sleep 60"));
  ASSERT_TRUE(testing::Eventually([&] { return music.backend() == Backend::Missing; }));
  EXPECT_FALSE(AChildRuns());
  EXPECT_TRUE(testing::Eventually([&] {
    media.PlayWav("/nonexistent/12.wav");
    return music.backend() == Backend::Ready;
  }));
  EXPECT_TRUE(testing::Eventually([&] { return Written(folder, "commands").contains("open "); }));
  EXPECT_EQ(music.State(), MusicState::Playing);
  EXPECT_EQ(said.lines.count(), 2) << said.lines.join('\n').toStdString();
  EXPECT_TRUE(said.lines.last().contains("The sound output is back"));
}

}  // namespace
}  // namespace tamsel

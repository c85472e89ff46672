#include "platform/qt_music.h"

#include <gtest/gtest.h>

#include <QDir>

#include "../support/eventually.h"
#include "fake_program.h"
#include "platform/media_library.h"

namespace tamsel {
namespace {

using Backend = QtMusic::Backend;

struct ProbeCase {
  QByteArray script;  // what the stand-in for the program's check does
  Backend found;
  // What the media child is asked to play, or none where it must not start.
  const char* commands;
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
// plays what was asked for meanwhile; where only the player failed it still plays the
// sound effects; without an output or the library it never starts.
TEST(QtMusic, TheCheckOfTheMediaBackendEndsInWhatTheChildFound) {
  const auto code = [](MediaTrial trial) { return "exit " + QByteArray::number(static_cast<int>(trial)); };
  const ProbeCase cases[] = {
      {code(MediaTrial::Works), Backend::Ready,
       "volume -700\nopen /nonexistent/track1.wma\nwav /nonexistent/12.wav\n"},
      {code(MediaTrial::NoAudioOutput), Backend::NoAudioOutput, nullptr},
      {code(MediaTrial::NoLibrary), Backend::NoLibrary, nullptr},
      // A sanitizer's report ends a check with status 1: no library is blamed for it.
      {"exit 1", Backend::Missing, "wav /nonexistent/12.wav\n"},
      {"kill -SEGV $$", Backend::Missing, "wav /nonexistent/12.wav\n"},
  };
  for (const ProbeCase& probe : cases) {
    SCOPED_TRACE(probe.script.constData());
    QTemporaryDir folder;
    MediaChild media;
    QtMusic music(media);
    music.SetVolume(-700);
    music.Open("/nonexistent/track1.wma");
    music.CheckBackend(ProbeProgram(folder, probe.script));
    ASSERT_TRUE(testing::Eventually([&] { return music.backend() != Backend::Checking; }));
    EXPECT_EQ(music.backend(), probe.found);
    media.PlayWav("/nonexistent/12.wav");
    // The media child, if any, is started as the check ends.
    ASSERT_EQ(AChildRuns(), probe.commands != nullptr);
    if (probe.commands) {
      EXPECT_TRUE(testing::Eventually([&] { return Written(folder, "commands") == probe.commands; }))
          << Written(folder, "commands").constData();
    }
    EXPECT_EQ(music.State(), probe.found == Backend::Ready ? MusicState::Playing : MusicState::Stopped);
  }
}

}  // namespace
}  // namespace tamsel

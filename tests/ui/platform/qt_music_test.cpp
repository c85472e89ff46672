#include "platform/qt_music.h"

#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "fake_program.h"

namespace tamsel {
namespace {

using Backend = QtMusic::Backend;

struct ProbeCase {
  const char* script;  // what the stand-in for the program's check does
  Backend found;
  // What the media child is asked to play, or none where it must not start.
  const char* commands;
};

// As the media child the stand-in keeps the commands it reads in the file "commands".
QString ProbeProgram(const QTemporaryDir& folder, const char* script) {
  return FakeProgram(folder, QByteArray("[ \"$1\" = ") + MediaChild::kArgument +
                                 " ] && exec cat >commands\n" + script);
}

// The check's status decides: with a sound output and a trial player the media child
// plays what was asked for meanwhile; where only the player failed it still plays the
// sound effects; without an output or the library it never starts.
TEST(QtMusic, TheCheckOfTheMediaBackendEndsInWhatTheChildFound) {
  const ProbeCase cases[] = {
      {"exit 0", Backend::Ready,
       "volume -700\nopen /nonexistent/track1.wma\nwav /nonexistent/12.wav\n"},
      {"exit 2", Backend::NoAudioOutput, nullptr},
      {"exit 1", Backend::NoLibrary, nullptr},
      {"kill -SEGV $$", Backend::Missing, "wav /nonexistent/12.wav\n"},
  };
  for (const ProbeCase& probe : cases) {
    SCOPED_TRACE(probe.script);
    QTemporaryDir folder;
    MediaChild media;
    QtMusic music(media);
    music.SetVolume(-700);
    music.Open("/nonexistent/track1.wma");
    std::optional<Backend> heard;
    music.CheckBackend(ProbeProgram(folder, probe.script),
                       [&heard](Backend found) { heard = found; });
    ASSERT_TRUE(QTest::qWaitFor([&heard] { return heard.has_value(); }, 5000));
    EXPECT_EQ(*heard, probe.found);
    EXPECT_EQ(music.backend(), probe.found);
    media.PlayWav("/nonexistent/12.wav");
    // A child that must not start is given a moment to show that it did not.
    const bool started = QTest::qWaitFor([&] { return QFile::exists(folder.filePath("commands")); },
                                         probe.commands ? 5000 : 300);
    ASSERT_EQ(started, probe.commands != nullptr);
    if (started) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return Written(folder, "commands") == probe.commands; }, 5000))
          << Written(folder, "commands").constData();
    }
    EXPECT_EQ(music.State(), probe.found == Backend::Ready ? MusicState::Playing : MusicState::Stopped);
  }
}

}  // namespace
}  // namespace tamsel

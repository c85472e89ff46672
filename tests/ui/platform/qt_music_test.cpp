#include "platform/qt_music.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace tamsel {
namespace {

using Backend = QtMusic::Backend;

struct ProbeCase {
  const char* script;  // what the stand-in for the program's check does
  Backend found;
};

// A shell script in place of the program: it ends as the given case says.
QString FakeProbe(const QTemporaryDir& folder, const char* script) {
  const QString path = folder.filePath("probe");
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray("#!/bin/sh\n") + script + "\n");
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return path;
}

// The check's status decides: a sound output and a trial player, or silence, and
// those who wait on the check (the sound effects) hear the same.
TEST(QtMusic, TheCheckOfTheMediaBackendEndsInWhatTheChildFound) {
  const ProbeCase cases[] = {
      {"exit 0", Backend::Ready},
      {"exit 2", Backend::NoAudioOutput},
      {"exit 1", Backend::Missing},
      {"kill -SEGV $$", Backend::Missing},
  };
  for (const ProbeCase& probe : cases) {
    SCOPED_TRACE(probe.script);
    QTemporaryDir folder;
    MediaLibrary noLibrary({"/nonexistent"});
    QtMusic music(noLibrary);
    music.Open("/nonexistent/track1.wma");
    std::optional<Backend> heard;
    music.CheckBackend(FakeProbe(folder, probe.script), [&heard](Backend found) { heard = found; });
    ASSERT_TRUE(QTest::qWaitFor([&heard] { return heard.has_value(); }, 5000));
    EXPECT_EQ(*heard, probe.found);
    EXPECT_EQ(music.backend(), probe.found);
    // Without a player nothing plays, whatever was asked for before.
    EXPECT_EQ(music.State(), MusicState::Stopped);
  }
}

}  // namespace
}  // namespace tamsel

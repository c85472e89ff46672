#include "platform/media_command.h"

#include <gtest/gtest.h>

namespace tamsel {
namespace {

// What the game writes the child reads back whole: every word, with and without an
// argument, and paths holding whatever a file system allows.
TEST(MediaCommand, EveryCommandComesBackAsItWasWritten) {
  const MediaCommand commands[] = {
      {MediaVerb::Play, ""},
      {MediaVerb::Pause, ""},
      {MediaVerb::Stop, ""},
      {MediaVerb::Volume, "-600"},
      {MediaVerb::Volume, "0"},
      {MediaVerb::Seek, "61250"},
      {MediaVerb::Wav, "/usr/share/games/tamsel/12.wav"},
      {MediaVerb::Open, "/home/me/my music/track1.wma"},
      {MediaVerb::Open, "/home/m\xC3\xBCller/\xE9\x9F\xB3\xE6\xA5\xBD/track2.wma"},
      {MediaVerb::Open, "/tmp/a\rb/c\nd/100%25 %/track3.wma"},
      {MediaVerb::Wav, "/tmp/\xFF\xFE not utf-8/x.wav"},
      {MediaVerb::Open, ""},
  };
  for (const MediaCommand& command : commands) {
    const QByteArray line = EncodeCommand(command);
    SCOPED_TRACE(line.constData());
    ASSERT_TRUE(line.endsWith('\n'));
    // One line per command, whatever the path holds.
    EXPECT_EQ(line.count('\n'), 1);
    EXPECT_FALSE(line.contains('\r'));
    EXPECT_EQ(DecodeCommand(line.chopped(1)), command);
  }
}

TEST(MediaCommand, ALineThatIsNoCommandReadsAsNone) {
  for (const char* line : {"", "PLAY", "play2", " play", "beat 3 1"})
    EXPECT_FALSE(DecodeCommand(line).has_value()) << line;
}

// A beat reads back as it was sent; anything else from the child, a line cut short, one
// without the music's position or a library's chatter, is no beat and no sign of life.
TEST(MediaBeat, OnlyAWholeBeatLineReadsAsABeat) {
  for (const MediaBeat beat : {MediaBeat{0, 0, 0}, MediaBeat{12, 2, 61250},
                               MediaBeat{4000000000LL, 3, 0}, MediaBeat{7, 1, 9000000000LL}}) {
    const QByteArray line = EncodeBeat(beat);
    ASSERT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(DecodeBeat(line.chopped(1)), beat) << line.constData();
  }
  for (const char* line :
       {"", "beat", "beat ", "beat 3", "beat 3 ", "beat 3 1", "beat 3 1 ", "beat 3 1 2 4",
        "beat x 1 0", "beat 3 y 0", "beat 3 1 z", "beat 3 1 2.5", "beat -1 0 0", "beat 3 1 -5",
        "Beat 3 1 0", "beat  3 1 0", "volume 3 1 0"})
    EXPECT_FALSE(DecodeBeat(line).has_value()) << line;
}

}  // namespace
}  // namespace tamsel

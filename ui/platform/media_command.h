#pragma once
#include <QByteArray>
#include <optional>

namespace tamsel {

// The lines the game writes to the media child, read back by the child: one command a
// line, a word and, for some, an argument.
enum class MediaVerb { Wav, Open, Play, Pause, Stop, Volume };

struct MediaCommand {
  MediaVerb verb;
  // A file's path as the file system names it (any bytes), or a number as text.
  QByteArray argument;
  bool operator==(const MediaCommand&) const = default;
};

// One line, ending in a line break. The argument is escaped, so a path holding line
// breaks, carriage returns or any other byte stays whole.
QByteArray EncodeCommand(const MediaCommand& command);
// A line without its line break; nothing for a line that is no command.
std::optional<MediaCommand> DecodeCommand(const QByteArray& line);

// What the child sends back each second: how many command lines it has done, and the
// music's state (a MusicState, or the child's own code for a track given up on).
struct MediaBeat {
  long long done;
  int state;
  bool operator==(const MediaBeat&) const = default;
};

// "beat <done> <state>" and a line break.
QByteArray EncodeBeat(const MediaBeat& beat);
// A line without its line break; nothing unless it is a whole beat, so a stray or cut-off
// line from the child never counts as a sign of life.
std::optional<MediaBeat> DecodeBeat(const QByteArray& line);

}  // namespace tamsel

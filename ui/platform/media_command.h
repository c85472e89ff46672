#pragma once
#include <QByteArray>
#include <optional>

namespace tamsel {

// The lines the game writes to the media child, read back by the child: one command a
// line, a word and, for some, an argument.
// Seek: the track opened last starts at a position, in ms, rather than at its beginning.
enum class MediaVerb { Wav, Open, Play, Pause, Stop, Volume, Seek };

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

// What the child sends back each second: how many command lines it has done, the music's
// state (a MusicState, or the child's own code for a track given up on) and how far into
// its track the music stands, so a new child can take a paused track up where it was.
struct MediaBeat {
  long long done;
  int state;
  long long positionMs;
  bool operator==(const MediaBeat&) const = default;
};

// "beat <done> <state> <positionMs>" and a line break.
QByteArray EncodeBeat(const MediaBeat& beat);
// A line without its line break; nothing unless it is a whole beat, so a stray or cut-off
// line from the child never counts as a sign of life.
std::optional<MediaBeat> DecodeBeat(const QByteArray& line);

}  // namespace tamsel

/*
 * Turns commands and beats into single lines of text and back. A command is a word from kWords
 * followed, where there is an argument, by one space and the argument percent-encoded; a beat is
 * four fields with single spaces between them. Both encoders add the line break, while both
 * decoders expect it to be cut off already and return nothing for a line they cannot read.
 */
#include "platform/media_command.h"

#include <QList>
#include <array>
#include <string_view>

namespace tamsel {

namespace {

constexpr std::array<std::pair<MediaVerb, std::string_view>, 7> kWords{{
    {MediaVerb::Wav, "wav"},
    {MediaVerb::Open, "open"},
    {MediaVerb::Play, "play"},
    {MediaVerb::Pause, "pause"},
    {MediaVerb::Stop, "stop"},
    {MediaVerb::Volume, "volume"},
    {MediaVerb::Seek, "seek"},
}};

// Readable paths in the line: only what could split or garble it is escaped.
constexpr const char* kKeptAsTheyAre = "/ ._-~";

}  // namespace

QByteArray EncodeCommand(const MediaCommand& command) {
  QByteArray line;
  for (const auto& [verb, word] : kWords)
    if (verb == command.verb) line = QByteArray(word.data(), static_cast<qsizetype>(word.size()));
  // The percent sign is escaped as well, so "/a%b" goes out as "/a%25b" and comes back unchanged.
  if (!command.argument.isEmpty()) line += ' ' + command.argument.toPercentEncoding(kKeptAsTheyAre);
  return line + '\n';
}

std::optional<MediaCommand> DecodeCommand(const QByteArray& line) {
  const qsizetype space = line.indexOf(' ');
  // A word alone has no space: the whole line is the word.
  const QByteArray word = space < 0 ? line : line.left(space);
  // Only the first space separates: "open /a b.ogg" gives the word "open" and the argument "/a
  // b.ogg".
  const QByteArray argument =
      space < 0 ? QByteArray() : QByteArray::fromPercentEncoding(line.mid(space + 1));
  for (const auto& [verb, known] : kWords)
    if (word == QByteArrayView(known.data(), static_cast<qsizetype>(known.size())))
      return MediaCommand{verb, argument};
  return std::nullopt;
}

QByteArray EncodeBeat(const MediaBeat& beat) {
  return "beat " + QByteArray::number(beat.done) + ' ' + QByteArray::number(beat.state) + ' ' +
         QByteArray::number(beat.positionMs) + '\n';
}

std::optional<MediaBeat> DecodeBeat(const QByteArray& line) {
  const QList<QByteArray> fields = line.split(' ');
  if (fields.size() != 4 || fields[0] != "beat") return std::nullopt;
  bool doneIsNumber = false, stateIsNumber = false, positionIsNumber = false;
  const MediaBeat beat{fields[1].toLongLong(&doneIsNumber), fields[2].toInt(&stateIsNumber),
                       fields[3].toLongLong(&positionIsNumber)};
  // An empty field is no number, so "beat 3 1 " is refused although it splits into four.
  if (!doneIsNumber || !stateIsNumber || !positionIsNumber || beat.done < 0 || beat.positionMs < 0)
    return std::nullopt;
  return beat;
}

}  // namespace tamsel

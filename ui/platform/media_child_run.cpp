// The child's side of MediaChild: plays what the game asks for and beats once a second.
#include <unistd.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <memory>

#include "platform/leave_process.h"
#include "platform/media_child.h"
#include "platform/media_command.h"
#include "platform/media_library.h"
#include "platform/reopening_player.h"
#include "platform/stall_watch.h"

namespace tamsel {

namespace {

constexpr int kBeatMs = 1000;

class MediaServer {
 public:
  MediaServer(MediaLibrary& media, MediaChild::PlayerWrap wrap, int channel)
      : media_(media),
        wrap_(wrap),
        output_(media.CreateOutputWatch()),
        sound_(media.CreateSound()),
        channel_(channel),
        input_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&input_, &QSocketNotifier::activated, [this] { ReadCommands(); });
    QObject::connect(&beat_, &QTimer::timeout, [this] { Beat(); });
    beat_.start(kBeatMs);
    Beat();
  }

 private:
  void ReadCommands();
  void Handle(const MediaCommand& command);
  void StartAt(const QByteArray& positionMs);
  ReopeningPlayer* Music();
  MusicState MusicStateNow() const { return music_ ? music_->State() : MusicState::Stopped; }
  bool OutputLost() const { return output_ && output_->Lost(); }
  void Beat();
  void Send(const MediaBeat& beat);

  MediaLibrary& media_;
  MediaChild::PlayerWrap wrap_;
  std::unique_ptr<OutputWatch> output_;
  std::unique_ptr<SoundPort> sound_;
  // The music player is made on the first music command: where the back-end cannot play
  // music the game sends none, and the child still plays the sound effects.
  std::unique_ptr<ReopeningPlayer> music_;
  int channel_;
  QSocketNotifier input_;
  QTimer beat_;
  QByteArray pending_;
  long long done_ = 0;
  bool cannotPlay_ = false;
  StallWatch stall_{kBeatMs};
};

void MediaServer::ReadCommands() {
  char buffer[4096];
  const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (got < 0 && errno == EINTR) return;
  // The game has gone or let the child go. Leaving at once never waits on the sound server.
  if (got <= 0) LeaveProcess(0, channel_);
  pending_.append(buffer, got);
  for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1)) {
    // Every line counts as done, a garbled one too, so the game's count stays in step.
    ++done_;
    if (const auto command = DecodeCommand(pending_.left(end))) Handle(*command);
  }
  // The game hears at once that what it asked for cannot play.
  if (OutputLost()) Beat();
}

ReopeningPlayer* MediaServer::Music() {
  if (music_) return music_.get();
  std::unique_ptr<TrackPlayer> player = media_.CreateMusicPlayer();
  if (player && wrap_) player = wrap_(std::move(player));
  if (player) music_ = std::make_unique<ReopeningPlayer>(std::move(player));
  return music_.get();
}

void MediaServer::Handle(const MediaCommand& command) {
  // Nothing more plays through an output that has gone, and a track opened there can crash
  // the back-end: the child only waits for the game to end it.
  if (OutputLost()) return;
  const std::filesystem::path file = command.argument.toStdString();
  if (command.verb == MediaVerb::Wav) {
    if (sound_) sound_->PlayWav(file);
    return;
  }
  if (!Music()) return;
  // Going on after a pause or stop opens the track afresh, which can take a busy back-end as
  // long as a start; so can a track taken elsewhere.
  const bool starts = command.verb == MediaVerb::Open || command.verb == MediaVerb::Seek ||
                      (command.verb == MediaVerb::Play && MusicStateNow() != MusicState::Playing);
  switch (command.verb) {
    case MediaVerb::Open:
      cannotPlay_ = false;
      music_->Open(file);
      break;
    case MediaVerb::Play:
      music_->Play();
      break;
    case MediaVerb::Pause:
      music_->Pause();
      break;
    case MediaVerb::Stop:
      music_->Stop();
      break;
    case MediaVerb::Volume:
      music_->SetVolume(command.argument.toInt());
      break;
    case MediaVerb::Seek:
      StartAt(command.argument);
      break;
    case MediaVerb::Wav:
      break;
  }
  if (starts) stall_.Restart(music_->PositionMs());
}

void MediaServer::Beat() {
  if (OutputLost()) return Send({done_, MediaChild::kOutputLost, 0});
  const long long position = music_ ? music_->PositionMs() : 0;
  switch (stall_.Check(MusicStateNow(), position)) {
    case StallWatch::Progress::Fine:
      break;
    // It played and now gets nowhere: opened afresh, it goes on from there. Where the sound
    // output has gone, the output's watch says so, or the track never gets going again.
    case StallWatch::Progress::StandsStill:
      music_->ReopenAt(position);
      stall_.Restart(position);
      break;
    // A track that never got going is given up: the game moves on to the next.
    case StallWatch::Progress::CannotPlay:
      music_->Stop();
      cannotPlay_ = true;
      break;
  }
  const int state = cannotPlay_ || (music_ && music_->Failed()) ? MediaChild::kTrackFailed
                                                                : static_cast<int>(MusicStateNow());
  Send({done_, state, position});
}

void MediaServer::StartAt(const QByteArray& positionMs) {
  bool isNumber = false;
  const long long position = positionMs.toLongLong(&isNumber);
  if (isNumber && position >= 0) music_->StartAt(position);
}

void MediaServer::Send(const MediaBeat& beat) {
  const QByteArray line = EncodeBeat(beat);
  [[maybe_unused]] const auto written = ::write(channel_, line.constData(), line.size());
}

}  // namespace

int MediaChild::Run(int argc, char** argv, PlayerWrap wrap) {
  QCoreApplication app(argc, argv);
  // Once the sound server has gone some back-ends complain dozens of times a second; the
  // game says it once instead.
  QLoggingCategory::setFilterRules("qt.multimedia.*=false");
  // Standard output carries the beats alone; whatever the libraries print goes to the
  // game's standard error.
  const int channel = ::dup(STDOUT_FILENO);
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  MediaLibrary media;
  MediaServer server(media, wrap, channel);
  return QCoreApplication::exec();
}

}  // namespace tamsel

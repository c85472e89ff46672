// The child's side of MediaChild: plays what the game asks for and beats once a second.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "platform/leave_process.h"
#include "platform/media_child.h"
#include "platform/media_command.h"
#include "platform/media_library.h"
#include "platform/stall_watch.h"

namespace tamsel {

namespace {

constexpr int kBeatMs = 1000;

class MediaServer {
 public:
  MediaServer(MediaLibrary& media, int channel)
      : media_(media), output_(media.CreateOutputWatch()), sound_(media.CreateSound()),
        channel_(channel), input_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&input_, &QSocketNotifier::activated, [this] { ReadCommands(); });
    QObject::connect(&beat_, &QTimer::timeout, [this] { Beat(); });
    beat_.start(kBeatMs);
    Beat();
  }

 private:
  void ReadCommands();
  void Handle(const MediaCommand& command);
  void StartAt(const QByteArray& positionMs);
  TrackPlayer* Music();
  MusicState MusicStateNow() const { return music_ ? music_->State() : MusicState::Stopped; }
  bool OutputLost() const { return output_ && output_->Lost(); }
  void Beat();
  void Send(const MediaBeat& beat);

  MediaLibrary& media_;
  std::unique_ptr<OutputWatch> output_;
  std::unique_ptr<SoundPort> sound_;
  // The music player is made on the first music command: where the back-end cannot play
  // music the game sends none, and the child still plays the sound effects.
  std::unique_ptr<TrackPlayer> music_;
  // The track opened last, opened afresh where it stands still after going on from a pause.
  std::filesystem::path track_;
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

TrackPlayer* MediaServer::Music() {
  if (!music_) music_ = media_.CreateMusicPlayer();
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
  switch (command.verb) {
    case MediaVerb::Open:
      stall_.Restart();
      cannotPlay_ = false;
      track_ = file;
      music_->Open(file);
      break;
    // Going on after a pause or stop can take a busy back-end as long as a start.
    case MediaVerb::Play:
      if (MusicStateNow() == MusicState::Paused) stall_.Resume();
      if (MusicStateNow() == MusicState::Stopped) stall_.Restart();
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
}

void MediaServer::Beat() {
  if (OutputLost()) return Send({done_, MediaChild::kOutputLost, 0});
  const long long position = music_ ? music_->PositionMs() : 0;
  switch (stall_.Check(MusicStateNow(), position)) {
    case StallWatch::Progress::Fine:
      break;
    // Only a track opened afresh gets GStreamer's output going again: it goes on from there.
    case StallWatch::Progress::Nudge:
      music_->Open(track_);
      music_->StartAt(position);
      break;
    // A track that never got going is given up: the game moves on to the next.
    case StallWatch::Progress::CannotPlay:
      music_->Stop();
      cannotPlay_ = true;
      break;
    // It played and now gets nowhere: the sound output may have gone. The game finds out.
    case StallWatch::Progress::Stalled:
      LeaveProcess(MediaChild::kStalledStatus, channel_);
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

int MediaChild::Run(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Once the sound server has gone some back-ends complain dozens of times a second; the
  // game says it once instead.
  QLoggingCategory::setFilterRules("qt.multimedia.*=false");
  // Standard output carries the beats alone; whatever the libraries print goes to the
  // game's standard error.
  const int channel = ::dup(STDOUT_FILENO);
  ::dup2(STDERR_FILENO, STDOUT_FILENO);
  MediaLibrary media;
  MediaServer server(media, channel);
  return QCoreApplication::exec();
}

}  // namespace tamsel

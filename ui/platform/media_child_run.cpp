// The child's side of MediaChild: plays what the game asks for and beats once a second.
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <memory>
#include <unistd.h>

#include "platform/media_child.h"
#include "platform/media_library.h"
#include "platform/stall_watch.h"

namespace tamsel {

namespace {

constexpr int kBeatMs = 1000;

class MediaServer {
 public:
  MediaServer(MediaLibrary& media, int channel)
      : media_(media), sound_(media.CreateSound()), channel_(channel),
        input_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&input_, &QSocketNotifier::activated, [this] { ReadCommands(); });
    QObject::connect(&beat_, &QTimer::timeout, [this] { Beat(); });
    beat_.start(kBeatMs);
    Beat();
  }

 private:
  void ReadCommands();
  void Handle(const QByteArray& command);
  TrackPlayer* Music();
  void Beat();

  MediaLibrary& media_;
  std::unique_ptr<SoundPort> sound_;
  // The music player is made on the first music command: where the back-end cannot play
  // music the game sends none, and the child still plays the sound effects.
  std::unique_ptr<TrackPlayer> music_;
  int channel_;
  QSocketNotifier input_;
  QTimer beat_;
  QByteArray pending_;
  long long done_ = 0;
  StallWatch stall_{kBeatMs};
};

void MediaServer::ReadCommands() {
  char buffer[4096];
  const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (got < 0 && errno == EINTR) return;
  // The game has gone or let the child go. Leaving at once never waits on the sound server.
  if (got <= 0) ::_exit(0);
  pending_.append(buffer, got);
  for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1))
    Handle(pending_.left(end));
}

TrackPlayer* MediaServer::Music() {
  if (!music_) music_ = media_.CreateMusicPlayer();
  return music_.get();
}

void MediaServer::Handle(const QByteArray& command) {
  ++done_;
  const qsizetype space = command.indexOf(' ');
  const QByteArray word = command.left(space);
  const QByteArray argument = space < 0 ? QByteArray() : command.mid(space + 1);
  if (word == "wav") {
    if (sound_) sound_->PlayWav(argument.toStdString());
    return;
  }
  if (!Music()) return;
  if (word == "open") music_->Open(argument.toStdString());
  if (word == "play") music_->Play();
  if (word == "pause") music_->Pause();
  if (word == "stop") music_->Stop();
  if (word == "volume") music_->SetVolume(argument.toInt());
}

void MediaServer::Beat() {
  const MusicState state = music_ ? music_->State() : MusicState::Stopped;
  const long long position = music_ ? music_->PositionMs() : -1;
  // The track plays but gets nowhere: the sound server has gone. Ending tells the game.
  if (stall_.Stalled(state, position)) ::_exit(0);
  const QByteArray beat =
      "beat " + QByteArray::number(done_) + ' ' + QByteArray::number(static_cast<int>(state)) + '\n';
  [[maybe_unused]] const auto written = ::write(channel_, beat.constData(), beat.size());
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

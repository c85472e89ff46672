#include "platform/media_child.h"

#include <algorithm>

#include "platform/child_process.h"

namespace tamsel {

namespace {

QByteArray WithFile(const char* word, const std::filesystem::path& file) {
  return QByteArray(word) + ' ' + QByteArray::fromStdString(file.native());
}

}  // namespace

MediaChild::MediaChild(std::chrono::milliseconds silenceLimit) : silenceLimit_(silenceLimit) {
  child_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QObject::connect(&child_, &QProcess::readyReadStandardOutput, [this] { ReadBeats(); });
  QObject::connect(&child_, &QProcess::finished, [this] { Lose(); });
  QObject::connect(&child_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
    // A crash also ends in finished(); a child that never ran ends only here.
    if (error == QProcess::FailedToStart) Lose();
  });
  QObject::connect(&watchdog_, &QTimer::timeout, [this] { CheckHeard(); });
}

MediaChild::~MediaChild() {
  running_ = false;
  QObject::disconnect(&child_, nullptr, nullptr, nullptr);
  EndChild(child_);
}

void MediaChild::Start(const QString& program) {
  if (running_ || child_.state() != QProcess::NotRunning) return;
  running_ = true;
  heard_.start();
  watchdog_.start(std::min(silenceLimit_, std::chrono::milliseconds(1000)));
  StartChild(child_, program, QString::fromLatin1(kArgument));
}

void MediaChild::PlayWav(const std::filesystem::path& file) { Send(WithFile("wav", file), state_); }
void MediaChild::Open(const std::filesystem::path& file) {
  Send(WithFile("open", file), MusicState::Playing);
}
void MediaChild::Play() { Send("play", MusicState::Playing); }
void MediaChild::Pause() { Send("pause", MusicState::Paused); }
void MediaChild::Stop() { Send("stop", MusicState::Stopped); }

void MediaChild::SetVolume(int hundredthsOfDecibel) {
  volume_ = std::clamp(hundredthsOfDecibel, kSilentVolume, kFullVolume);
  Send("volume " + QByteArray::number(volume_), state_);
}

// Writing never waits: what the child has not read yet stays in the game's buffer.
void MediaChild::Send(const QByteArray& command, MusicState state) {
  // A line break would split the command; such a file plays nothing.
  if (!running_ || command.contains('\n')) return;
  child_.write(command + '\n');
  ++sent_;
  state_ = state;
}

// "beat <commands done> <state>": the state counts only once every command sent is done,
// or the report of a track that ended would undo the track opened after it.
void MediaChild::ReadBeats() {
  heard_.restart();
  while (child_.canReadLine()) {
    const QList<QByteArray> fields = child_.readLine().trimmed().split(' ');
    if (fields.size() != 3 || fields[0] != "beat" || fields[1].toLongLong() != sent_) continue;
    const int state = fields[2].toInt();
    if (state >= 0 && state <= static_cast<int>(MusicState::Paused))
      state_ = static_cast<MusicState>(state);
  }
}

void MediaChild::CheckHeard() {
  if (heard_.elapsed() < silenceLimit_.count()) return;
  // The game may have been busy itself: what the child said meanwhile counts.
  child_.waitForReadyRead(0);
  if (heard_.elapsed() >= silenceLimit_.count()) Lose();
}

void MediaChild::Lose() {
  if (!running_) return;
  running_ = false;
  watchdog_.stop();
  // A child stuck on the sound server is gone at once; its end is collected later.
  if (child_.state() != QProcess::NotRunning) child_.kill();
  qInfo("The sound output was lost: the game plays on without music and sound effects.");
}

}  // namespace tamsel

#include "platform/qt_music.h"

#include <QCoreApplication>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "platform/qt_paths.h"

namespace tamsel {

namespace {
constexpr int kProbeMilliseconds = 20000;
}

int QtMusic::RunProbe(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QAudioOutput output;
  QMediaPlayer player;
  player.setAudioOutput(&output);
  return 0;
}

void QtMusic::CheckBackend(const QString& program) {
  if (backend_ != Backend::Unchecked) return;
  backend_ = Backend::Checking;
  QObject::connect(&probe_, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
    OnCheckDone(status == QProcess::NormalExit && code == 0);
  });
  QObject::connect(&probe_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
    // A crash also ends in finished(); a child that never ran ends only here.
    if (error == QProcess::FailedToStart) OnCheckDone(false);
  });
  probe_.setStandardOutputFile(QProcess::nullDevice());
  probe_.setStandardErrorFile(QProcess::nullDevice());
  probe_.start(program, {QString::fromLatin1(kProbeArgument)});
  // A back-end that hangs counts as missing.
  QTimer::singleShot(kProbeMilliseconds, &probe_, [this] {
    if (probe_.state() != QProcess::NotRunning) probe_.kill();
  });
}

void QtMusic::OnCheckDone(bool passed) {
  if (backend_ != Backend::Checking) return;
  backend_ = passed ? Backend::Ready : Backend::Missing;
  if (passed)
    CreatePlayer();
  else
    qInfo("No working media back-end was found: the game runs without music.");
}

void QtMusic::CreatePlayer() {
  output_ = std::make_unique<QAudioOutput>();
  player_ = std::make_unique<QMediaPlayer>();
  player_->setAudioOutput(output_.get());
  SetVolume(volume_);
  if (source_) player_->setSource(QUrl::fromLocalFile(ToQString(*source_)));
  if (wanted_ == MusicState::Playing) player_->play();
}

void QtMusic::Open(const std::filesystem::path& file) {
  source_ = file;
  if (player_) player_->setSource(QUrl::fromLocalFile(ToQString(file)));
}

void QtMusic::Play() {
  wanted_ = MusicState::Playing;
  if (player_) player_->play();
}

void QtMusic::Pause() {
  wanted_ = MusicState::Paused;
  if (player_) player_->pause();
}

void QtMusic::Stop() {
  wanted_ = MusicState::Stopped;
  if (player_) player_->stop();
}

// While the check runs the port answers with what it was asked; without a
// back-end nothing ever plays.
MusicState QtMusic::State() const {
  if (!player_) return backend_ == Backend::Missing ? MusicState::Stopped : wanted_;
  switch (player_->playbackState()) {
    case QMediaPlayer::PlayingState:
      return MusicState::Playing;
    case QMediaPlayer::PausedState:
      return MusicState::Paused;
    case QMediaPlayer::StoppedState:
      break;
  }
  return MusicState::Stopped;
}

void QtMusic::SetVolume(int percent) {
  volume_ = std::clamp(percent, 0, 100);
  if (output_) output_->setVolume(volume_ / 100.0f);
}

}  // namespace tamsel

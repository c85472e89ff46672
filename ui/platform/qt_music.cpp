#include "platform/qt_music.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "platform/child_process.h"
#include "platform/media_library.h"

namespace tamsel {

namespace {

constexpr int kProbeMilliseconds = 20000;

// The check's status says what it found; a child that crashed or hung found nothing.
QtMusic::Backend BackendFound(QProcess::ExitStatus status, int code) {
  if (status != QProcess::NormalExit) return QtMusic::Backend::Missing;
  if (code == static_cast<int>(MediaTrial::Works)) return QtMusic::Backend::Ready;
  if (code == static_cast<int>(MediaTrial::NoAudioOutput)) return QtMusic::Backend::NoAudioOutput;
  if (code == static_cast<int>(MediaTrial::NoLibrary)) return QtMusic::Backend::NoLibrary;
  return QtMusic::Backend::Missing;
}

}  // namespace

QtMusic::~QtMusic() {
  QObject::disconnect(&probe_, nullptr, nullptr, nullptr);
  EndChild(probe_);
}

int QtMusic::RunProbe(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MediaLibrary media;
  return static_cast<int>(media.TryBackend());
}

void QtMusic::CheckBackend(const QString& program, std::function<void(Backend)> whenChecked) {
  if (backend_ != Backend::Unchecked) return;
  backend_ = Backend::Checking;
  program_ = program;
  whenChecked_ = std::move(whenChecked);
  QObject::connect(&probe_, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
    OnCheckDone(BackendFound(status, code));
  });
  QObject::connect(&probe_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
    // A crash also ends in finished(); a child that never ran ends only here.
    if (error == QProcess::FailedToStart) OnCheckDone(Backend::Missing);
  });
  probe_.setStandardOutputFile(QProcess::nullDevice());
  probe_.setStandardErrorFile(QProcess::nullDevice());
  StartChild(probe_, program, QString::fromLatin1(kProbeArgument));
  // A back-end that hangs counts as missing.
  QTimer::singleShot(kProbeMilliseconds, &probe_, [this] {
    if (probe_.state() != QProcess::NotRunning) probe_.kill();
  });
}

void QtMusic::OnCheckDone(Backend found) {
  if (backend_ != Backend::Checking) return;
  backend_ = found;
  if (found == Backend::Ready) {
    StartPlayer();
  } else if (found == Backend::NoAudioOutput) {
    qInfo("No audio output device was found: the game runs without music and sound effects.");
  } else if (found == Backend::NoLibrary) {
    qInfo("No media library was found: the game runs without sound.");
  } else {
    qInfo("No working media back-end was found: the game runs without music.");
    // The sound effects may still play.
    media_.Start(program_);
  }
  if (whenChecked_) whenChecked_(found);
}

void QtMusic::StartPlayer() {
  media_.Start(program_);
  player_ = &media_;
  player_->SetVolume(volume_);
  // A track asked for meanwhile starts now, or waits paused; a stopped one stays quiet.
  if (source_ && wanted_ != MusicState::Stopped) player_->Open(*source_);
  if (wanted_ == MusicState::Paused) player_->Pause();
}

void QtMusic::Open(const std::filesystem::path& file) {
  source_ = file;
  wanted_ = MusicState::Playing;
  if (player_) player_->Open(file);
}

void QtMusic::Play() {
  wanted_ = MusicState::Playing;
  if (player_) player_->Play();
}

void QtMusic::Pause() {
  wanted_ = MusicState::Paused;
  if (player_) player_->Pause();
}

void QtMusic::Stop() {
  wanted_ = MusicState::Stopped;
  if (player_) player_->Stop();
}

// While the check runs the port answers with what it was asked; without a
// back-end nothing ever plays.
MusicState QtMusic::State() const {
  if (player_) return player_->State();
  return backend_ == Backend::Checking || backend_ == Backend::Unchecked ? wanted_
                                                                         : MusicState::Stopped;
}

void QtMusic::SetVolume(int hundredthsOfDecibel) {
  volume_ = std::clamp(hundredthsOfDecibel, kSilentVolume, kFullVolume);
  if (player_) player_->SetVolume(volume_);
}

}  // namespace tamsel

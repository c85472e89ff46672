#include "platform/qt_music.h"

#include <QCoreApplication>
#include <algorithm>
#include <unistd.h>

#include "platform/child_process.h"
#include "platform/leave_process.h"
#include "platform/media_library.h"

namespace tamsel {

namespace {

// Counted from the moment the check runs, so a slow start of the program is not held
// against the back-end.
constexpr int kProbeMilliseconds = 30000;

// The check's status says what it found; a child that crashed, hung or failed found nothing.
QtMusic::Backend BackendFound(QProcess::ExitStatus status, int code) {
  if (status != QProcess::NormalExit) return QtMusic::Backend::Missing;
  if (code == static_cast<int>(MediaTrial::Works)) return QtMusic::Backend::Ready;
  if (code == static_cast<int>(MediaTrial::NoAudioOutput)) return QtMusic::Backend::NoAudioOutput;
  if (code == static_cast<int>(MediaTrial::NoLibrary)) return QtMusic::Backend::NoLibrary;
  return QtMusic::Backend::Missing;
}

void TellPlayer(QtMusic::Backend found, int code) {
  switch (found) {
    case QtMusic::Backend::NoAudioOutput:
      qInfo("No audio output device was found: the game runs without music and sound effects.");
      break;
    case QtMusic::Backend::NoLibrary:
      qInfo("No media library was found: the game runs without sound.");
      break;
    case QtMusic::Backend::Missing:
      if (code < 0)
        qInfo("No working media back-end was found (its check crashed or hung): the game runs "
              "without music.");
      else
        qInfo("No working media back-end was found (its check ended with status %d): the game "
              "runs without music.", code);
      break;
    default:
      break;
  }
}

}  // namespace

QtMusic::QtMusic(MediaChild& media) : media_(media) {
  probeLimit_.setSingleShot(true);
  probeLimit_.setInterval(kProbeMilliseconds);
  // A back-end that hangs counts as missing.
  QObject::connect(&probeLimit_, &QTimer::timeout, [this] { probe_.kill(); });
  QObject::connect(&probe_, &QProcess::started, [this] { probeLimit_.start(); });
  QObject::connect(&probe_, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
    OnCheckDone(BackendFound(status, code), status == QProcess::NormalExit ? code : -1);
  });
  QObject::connect(&probe_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
    // A crash also ends in finished(); a child that never ran ends only here.
    if (error == QProcess::FailedToStart) OnCheckDone(Backend::Missing, -1);
  });
  probe_.setStandardOutputFile(QProcess::nullDevice());
  probe_.setStandardErrorFile(QProcess::nullDevice());
  media_.WhenCheckDue([this] {
    rechecking_ = true;
    SpawnProbe();
  });
}

QtMusic::~QtMusic() {
  QObject::disconnect(&probe_, nullptr, nullptr, nullptr);
  EndChild(probe_);
}

// The check leaves without running the libraries' clean-up, which may wait on the back-end
// and, in a sanitizer build, would report what glib keeps for good as a leak.
int QtMusic::RunProbe(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  MediaLibrary media;
  LeaveProcess(static_cast<int>(media.TryBackend()));
}

void QtMusic::CheckBackend(const QString& program) {
  if (backend_ != Backend::Unchecked) return;
  backend_ = Backend::Checking;
  program_ = program;
  SpawnProbe();
}

void QtMusic::SpawnProbe() {
  // A check under way answers for this one too.
  if (probe_.state() != QProcess::NotRunning) return;
  StartChild(probe_, program_, QString::fromLatin1(kProbeArgument));
}

void QtMusic::OnCheckDone(Backend found, int code) {
  probeLimit_.stop();
  if (rechecking_) return Recheck(found);
  if (backend_ != Backend::Checking) return;
  backend_ = found;
  TellPlayer(found, code);
  if (found == Backend::Ready) {
    StartPlayer();
  } else if (found == Backend::Missing) {
    // The sound effects may still play.
    media_.Start(program_);
  }
}

// After a loss, or a stalled track: the media child starts again wherever an output answers.
void QtMusic::Recheck(Backend found) {
  rechecking_ = false;
  if (found == Backend::Ready || (found == Backend::Missing && backend_ == Backend::Missing))
    media_.Start(program_);
  else
    media_.OutputGone();
}

// The media child keeps what was asked meanwhile and plays it once started.
void QtMusic::StartPlayer() {
  player_ = &media_;
  player_->SetVolume(volume_);
  if (source_ && wanted_ != MusicState::Stopped) player_->Open(*source_);
  if (wanted_ == MusicState::Paused) player_->Pause();
  media_.Start(program_);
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

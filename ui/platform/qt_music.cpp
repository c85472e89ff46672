#include "platform/qt_music.h"

#include <unistd.h>

#include <QCoreApplication>

#include "platform/child_process.h"
#include "platform/leave_process.h"
#include "platform/media_library.h"

namespace tamsel {

namespace {

// The check's status says what it found; a child that crashed, hung or failed found nothing.
QtMusic::Backend BackendFound(QProcess::ExitStatus status, int code) {
  if (status != QProcess::NormalExit) return QtMusic::Backend::Missing;
  if (code == static_cast<int>(MediaTrial::Works)) return QtMusic::Backend::Ready;
  if (code == static_cast<int>(MediaTrial::NoAudioOutput)) return QtMusic::Backend::NoAudioOutput;
  if (code == static_cast<int>(MediaTrial::NoLibrary)) return QtMusic::Backend::NoLibrary;
  return QtMusic::Backend::Missing;
}

}  // namespace

QtMusic::QtMusic(MediaChild& media, std::chrono::milliseconds checkLimit) : media_(media) {
  probeLimit_.setSingleShot(true);
  probeLimit_.setInterval(checkLimit);
  // Counted from the moment the check runs, so a slow start of the program is not held
  // against the back-end.
  QObject::connect(&probe_, &QProcess::started, [this] { probeLimit_.start(); });
  QObject::connect(&probeLimit_, &QTimer::timeout, [this] {
    pastLimit_ = true;
    probe_.kill();
  });
  QObject::connect(&probe_, &QProcess::finished, [this](int code, QProcess::ExitStatus status) {
    OnCheckDone(BackendFound(status, code), status == QProcess::NormalExit ? code : -1);
  });
  QObject::connect(&probe_, &QProcess::errorOccurred, [this](QProcess::ProcessError error) {
    // A crash also ends in finished(); a child that never ran ends only here.
    if (error == QProcess::FailedToStart) OnCheckDone(Backend::Missing, -1);
  });
  probe_.setStandardOutputFile(QProcess::nullDevice());
  probe_.setStandardErrorFile(QProcess::nullDevice());
  media_.WhenCheckDue([this] { SpawnProbe(); });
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
  program_ = program;
  SpawnProbe();
}

void QtMusic::SpawnProbe() {
  // A check under way answers for this one too.
  if (probe_.state() != QProcess::NotRunning) return;
  backend_ = Backend::Checking;
  pastLimit_ = false;
  StartChild(probe_, program_, QString::fromLatin1(kProbeArgument));
}

// Every check ends the same way, the first and those after a loss: the media child plays
// wherever an output answers, and otherwise the sound stays lost until the next check.
void QtMusic::OnCheckDone(Backend found, int code) {
  probeLimit_.stop();
  backend_ = found;
  if (found == Backend::Ready) return media_.Start(program_);
  if (found == Backend::NoAudioOutput) return media_.OutputGone();
  media_.CheckFailed(Failure(found, code));
}

// What the player is told of a check that found no way to play, other than no output.
QString QtMusic::Failure(Backend found, int code) const {
  const QString then =
      QStringLiteral(": the game plays on without sound, and tries again at the next sound.");
  if (found == Backend::NoLibrary) return "No media library was found" + then;
  if (pastLimit_)
    return QStringLiteral("The media back-end's check took longer than %1 s")
               .arg(probeLimit_.interval() / 1000) +
           then;
  if (code < 0)
    return "No working media back-end was found (its check crashed or did not start)" + then;
  return QStringLiteral("No working media back-end was found (its check ended with status %1)")
             .arg(code) +
         then;
}

}  // namespace tamsel

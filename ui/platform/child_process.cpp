#include "platform/child_process.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QFile>
#include <csignal>

#include "platform/leave_process.h"

namespace tamsel {

void StartChild(QProcess& process, const QString& program, const QString& argument) {
  const pid_t game = ::getpid();
  // Runs in the child between fork and exec: system calls only.
  process.setChildProcessModifier([game] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The game died before the child could ask to follow it.
    if (::getppid() != game) ::_exit(1);
  });
  process.start(program, {argument});
}

namespace {

// Whether the child has named itself as leaving. Its closed output cannot tell: Qt reports
// the end of a child's output only once the child has ended.
bool Leaving(const QProcess& process) {
  QFile comm(QStringLiteral("/proc/%1/comm").arg(process.processId()));
  return comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == kLeavingName;
}

}  // namespace

void EndChild(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  // A child reading the game's commands leaves at their end. One that has named itself as
  // leaving is on its way out (through its leak check, in a sanitizer build) and is waited
  // for; one that does neither within a moment is stuck, and is killed: it is gone at once.
  constexpr int kMomentMs = 1000;
  constexpr int kLeavingMs = 20000;
  process.closeWriteChannel();
  const bool left = process.waitForFinished(kMomentMs) ||
                    (Leaving(process) && process.waitForFinished(kLeavingMs));
  if (left) return;
  process.kill();
  process.waitForFinished(1000);
}

}  // namespace tamsel

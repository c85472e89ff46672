#include "platform/child_process.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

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

void EndChild(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.kill();
  // A killed process is gone at once; the wait only collects its status.
  process.waitForFinished(1000);
}

}  // namespace tamsel

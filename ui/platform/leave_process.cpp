/*
 * Renames the process before it closes the channel, so whoever sees the channel end already finds
 * the leaving name, and ends by _exit, which runs no exit handlers or static destructors.
 */
#include "platform/leave_process.h"

#include <sys/prctl.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define TAMSEL_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAMSEL_LEAK_CHECK 1
#endif
#endif
#ifdef TAMSEL_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace tamsel {

void LeaveProcess(int status, int channel) {
  ::prctl(PR_SET_NAME, kLeavingName);
  if (channel >= 0) ::close(channel);
#ifdef TAMSEL_LEAK_CHECK
  // Does nothing where ASAN_OPTIONS turns leak detection off.
  __lsan_do_leak_check();
#endif
  ::_exit(status);
}

}  // namespace tamsel

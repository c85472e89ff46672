#include "platform/display_check.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tamsel {

namespace {

// Whether the server answers a request on the connection.
bool Answers(xcb_connection_t* connection) {
  if (xcb_connection_has_error(connection)) return false;
  void* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
  std::free(reply);
  return reply != nullptr;
}

// Runs in the child: connects as Qt would (xcb reads the server's setup reply, which a
// server that never replies holds up for ever), asks one thing, writes down whether the
// server let it in and answered, and, so, holds the connection until the parent drops it
// or ends.
[[noreturn]] void ConnectAndTell(const char* display, int toParent, pid_t parent) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != parent) _exit(1);
  const char letIn = Answers(xcb_connect(display, nullptr)) ? 1 : 0;
  if (write(toParent, &letIn, 1) != 1 || !letIn) _exit(1);
  for (;;) pause();
}

// The child's word, waited for until the patience is over: a child that ended without one
// could not connect.
XServerAnswer ChildsWord(int fromChild) {
  const auto deadline = std::chrono::steady_clock::now() + kXServerPatience;
  pollfd readable{fromChild, POLLIN, 0};
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    const int ready = poll(&readable, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (ready == 0) return XServerAnswer::Silent;
    if (ready < 0 && errno == EINTR) continue;
    char letIn = 0;
    const bool told = ready > 0 && read(fromChild, &letIn, 1) == 1;
    return told && letIn ? XServerAnswer::LetIn : XServerAnswer::Refused;
  }
}

}  // namespace

XServerAnswer XServerCheck::Ask(const char* display) {
  Release();
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return XServerAnswer::LetIn;  // left to Qt, as untold
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    ConnectAndTell(display, ends[1], parent);
  }
  close(ends[1]);
  child_ = child;
  const XServerAnswer answer = child < 0 ? XServerAnswer::LetIn : ChildsWord(ends[0]);
  close(ends[0]);
  if (answer != XServerAnswer::LetIn) Release();
  return answer;
}

void XServerCheck::Release() {
  if (child_ <= 0) return;
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
  child_ = -1;
}

bool WaylandAtHand(const char* waylandDisplay, const char* runtimeFolder) {
  if (!waylandDisplay || !*waylandDisplay) return false;
  std::string path = waylandDisplay;
  if (path.front() != '/') {
    if (!runtimeFolder || !*runtimeFolder) return false;
    path = std::string(runtimeFolder) + "/" + path;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  // Taken, or waiting in the compositor's queue: the compositor is there.
  const bool taken =
      connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
      errno == EAGAIN;
  close(probe);
  return taken;
}

}  // namespace tamsel

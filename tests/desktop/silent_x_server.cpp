// An X server that takes every connection and never says a word, as a hung one does: it
// listens on the abstract socket of the first free display from :600 on, prints that
// display's name (":600") and a new line, and holds each connection until it is ended.
// Usage: tamsel_silent_x_server
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Listens on display n's abstract socket, where X clients look first; -1 where it is taken.
int Listen(int display) {
  const std::string name = "/tmp/.X11-unix/X" + std::to_string(display);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());  // abstract: a leading 0
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
      listen(listener, 64) == 0)
    return listener;
  if (listener >= 0) close(listener);
  return -1;
}

}  // namespace

int main() {
  for (int display = 600; display < 700; ++display) {
    const int listener = Listen(display);
    if (listener < 0) continue;
    std::printf(":%d\n", display);
    std::fflush(stdout);
    for (;;) accept(listener, nullptr, nullptr);  // held, never answered, never closed
  }
  std::fputs("no free display from :600 to :699\n", stderr);
  return 1;
}

// Connects to the display many times in a row, each time as soon as the last connection
// has closed, as random play does when the game ends and starts again on a display that
// nothing else holds: every connection must be taken. A display that resets once its last
// client has left refuses some of them.
// Usage: tamsel_reconnect_check [connections, default 300]
#include <unistd.h>
#include <xcb/xcb.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// A display caught resetting may also leave a client waiting for good: after a minute,
// the check fails saying so rather than waiting for its time limit.
constexpr unsigned kPatienceSeconds = 60;

void GiveUp(int) {
  constexpr char kHung[] = "a connection hung: the display did not answer within 60 s\n";
  (void)!::write(STDOUT_FILENO, kHung, sizeof kHung - 1);
  ::_exit(1);
}

// Whether a connection is taken and answers a request.
bool Taken() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  bool answered = false;
  if (!xcb_connection_has_error(connection)) {
    void* reply = xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr);
    answered = reply != nullptr;
    std::free(reply);
  }
  xcb_disconnect(connection);
  return answered;
}

}  // namespace

int main(int argc, char** argv) {
  const int connections = argc > 1 ? std::atoi(argv[1]) : 300;
  std::signal(SIGALRM, GiveUp);
  ::alarm(kPatienceSeconds);
  int refused = 0;
  for (int i = 0; i < connections; ++i) refused += !Taken();
  std::printf("%d of %d connections refused\n", refused, connections);
  return refused == 0 ? 0 : 1;
}

#pragma once
// Whether the displays the desktop names answer, asked before Qt is: Qt waits for ever on
// an X server that takes the connection and never replies.
#include <chrono>

namespace tamsel {

// How long the game waits for the X server's answer: a server at work answers at once,
// one started on demand (Xwayland) within a second or two.
inline constexpr std::chrono::seconds kXServerPatience{3};

// How the X server named by DISPLAY took a connection, within the game's patience.
enum class XServerAnswer { LetIn, Refused, Silent };

// Asks the X server whether it lets a client in, from a child process, dropped when the
// patience is over. A child let in holds its connection until released, once Qt has its
// own: an X server whose last client leaves resets, and a client that comes meanwhile may
// wait for good.
class XServerCheck {
 public:
  XServerCheck() = default;
  XServerCheck(const XServerCheck&) = delete;
  XServerCheck& operator=(const XServerCheck&) = delete;
  ~XServerCheck() { Release(); }

  XServerAnswer Ask(const char* display);
  void Release();

 private:
  int child_ = -1;
};

// Whether a Wayland compositor takes connections on the socket WAYLAND_DISPLAY names (a
// path, or a name in XDG_RUNTIME_DIR).
bool WaylandAtHand(const char* waylandDisplay, const char* runtimeFolder);

}  // namespace tamsel

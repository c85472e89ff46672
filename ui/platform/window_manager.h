#pragma once
// The game's one adapter to the window manager of an X display: everything the game says
// to the window manager or the X server about its windows, and everything it reads of
// them, passes here. Its rule: the game reads only what ICCCM and EWMH have a window
// manager or the server publish, and asks only as they have a program ask (a message to
// the root window, stamped with the time of the player's event), and it never grabs the
// server. Off X every call answers nothing and does nothing, and the game's windows go by
// Qt alone.
#include <QObject>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct xcb_connection_t;

namespace tamsel {

// A reply or event of the X server's, freed by its owner.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using XReply = std::unique_ptr<T, FreeReply>;

// A connection to an X display, closed by its owner.
struct Disconnect {
  void operator()(xcb_connection_t* connection) const;
};
using OwnedConnection = std::unique_ptr<xcb_connection_t, Disconnect>;

// A connection of its own to the X display the program is on: the one Qt opened, by
// the name it opened it with, whatever DISPLAY says now. None off X or where the display
// takes no more connections.
OwnedConnection ConnectionOfItsOwn();

// The atoms of one connection to an X display, each interned once, when first named.
class AtomTable {
 public:
  explicit AtomTable(xcb_connection_t* connection) : connection_(connection) {}
  std::uint32_t operator()(const std::string& name);

 private:
  xcb_connection_t* connection_;
  std::unordered_map<std::string, std::uint32_t> atoms_;
};

// The desktop's root window, as a window of the program, on an X display; nothing on
// any other display. Made once per application, which owns it.
QWindow* DesktopRoot();

// Whether the program speaks Wayland natively: no program may raise or place its windows
// there, and a window asked the keyboard for is raised over every other.
bool NativeWayland();

// The top-level windows on the display, bottom first: as the window manager stacks its
// windows, or, where it lists no stacking order, as the X server stacks the root's
// children, each frame of the manager's standing for the window it holds. Nothing off an
// X display, where no program can tell.
std::vector<WId> StackingOrder();

// Whether a window manager runs that lists its stacking order: one that does not (twm)
// stacks windows without a word about it, nor keeps a window below others when asked.
bool ManagerListsStacking();

// Tells each time the window manager tells the stacking order of the windows on the
// display anew, as when it raises a window the player clicked or activated; where it
// lists none, or none runs, each time the X server restacks a top-level window. Nothing
// off an X display. Tells no more once `owner` is gone.
void OnRestacked(QObject& owner, std::function<void()> restacked);

// Who asks the window manager for a change of a window's state, as EWMH tells them apart.
enum class Asker : std::uint32_t { Program = 1, Player = 2 };

// Asks the window manager to add or take away a state of the window (EWMH's
// _NET_WM_STATE_*), as `asker` does; nothing off X.
void AskState(const QWindow& window, const char* state, bool add, Asker asker);

// Whether the window manager takes a program's raise of a window for an activation of it,
// and takes no EWMH ask to restack a window by another (xfwm4).
bool TakesRaiseForActivation();

// Puts the window right under `above`, a window of the program's the window manager has
// stacked, as ICCCM has a program restack its window by a sibling; nothing off X.
void StackUnder(const QWindow& window, const QWindow& above);

// Rolls a rolled-up window down again, by asking the window manager; nothing for any
// other window.
void Unroll(QWindow& window);

// Tells the window manager the time of the player's last doing in the window, where EWMH
// has it told (on the window the window names for it, else on itself): a window manager
// weighs a program's asks for the keyboard against it. The server has the stamp, and every
// request the program made before it, when this returns: another client's next request
// comes after them. Nothing off X.
void StampUserTime(const QWindow& window, std::uint32_t time);

// Asks the window manager to activate the window, as `asker` does, stamped with `time` (the
// X server's): EWMH's _NET_ACTIVE_WINDOW, as a program asks for its own window and a task
// bar or pager for the window the player picked there. Nothing off X.
void AskActivation(const QWindow& window, Asker asker, std::uint32_t time);

// Asks the desktop to give the window, which is on the screen, the keyboard for an event
// of the player's heard at `time` (the X server's, as DesktopClock tells it): of the
// window manager, as EWMH has a program ask it, stamped with that time, so that one
// which keeps the player's later pick from a program (a task bar's, Alt+Tab) keeps it
// from this ask too. Where no window manager takes such asks, with no time heard yet, or
// off X, Qt asks as it does.
void AskKeyboard(QWindow& window, std::uint32_t time);

// Brings back a minimized window that mapping does not bring back: a window manager that
// keeps a minimized window mapped (mutter, with the windows of its Xwayland) is asked for
// it, as AskKeyboard asks. Nothing for any other window:
// mapped again by Qt, it comes back.
void BringBackMinimized(QWindow& window, std::uint32_t time);

}  // namespace tamsel

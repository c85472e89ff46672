#pragma once
#include <QObject>
#include <QWindow>
#include <functional>
#include <cstdint>
#include <vector>

struct xcb_connection_t;

namespace tamsel {

// The program's connection to its X display; none off X.
xcb_connection_t* X11Connection();
// The atom of that name on the display, made if it is not there yet.
std::uint32_t Interned(xcb_connection_t* connection, const char* name);

// The desktop's root window, as a window of the program, on an X display; nothing on
// any other display. Made once per application, which owns it.
QWindow* DesktopRoot();

// Whether the program speaks Wayland natively: no program may raise or place its windows
// there, and a window asked the keyboard for is raised over every other.
bool NativeWayland();

// The top-level windows on the display, bottom first: as the window manager stacks its
// windows, or, without one, as the X server stacks the root's children. Nothing off an X
// display, where no program can tell.
std::vector<WId> StackingOrder();

// Tells each time the window manager tells the stacking order of the windows on the
// display anew, as when it raises a window the player clicked or activated; nothing off an
// X display or without a window manager. Tells no more once `owner` is gone.
void OnRestacked(QObject& owner, std::function<void()> restacked);

// Rolls a rolled-up window down again, by asking the window manager; nothing for any
// other window.
void Unroll(QWindow& window);

// Tells the window manager the time of the player's last doing in the window, where EWMH
// has it told (on the window the window names for it, else on itself): a window manager
// weighs a program's asks for the keyboard against it. Nothing off X.
void StampUserTime(const QWindow& window, std::uint32_t time);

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

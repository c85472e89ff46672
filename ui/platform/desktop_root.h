#pragma once
#include <QObject>
#include <QWindow>
#include <functional>
#include <vector>

namespace tamsel {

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

// Brings back a minimized window that mapping does not bring back: a window manager that
// keeps a minimized window mapped (mutter, with the windows of its Xwayland) is asked for
// it as a task bar asks. Nothing for any other window: mapped again by Qt, it comes back.
void BringBackMinimized(QWindow& window);

}  // namespace tamsel

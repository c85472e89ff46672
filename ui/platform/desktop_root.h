#pragma once
#include <QWindow>

namespace tamsel {

// The desktop's root window, as a window of the program, on an X display; nothing on
// any other display. Made once per application, which owns it.
QWindow* DesktopRoot();

// Moves the keyboard to the window by the display itself, not by asking the window
// manager, so it never brings a window back on the screen: one the window manager is
// taking off the screen (the player minimized it) stays off, and the keyboard stays where
// the window manager put it. Without an X display the desktop is asked, but on native
// Wayland nothing moves.
void FocusWhileOnScreen(QWindow& window);

// Whether the program speaks Wayland natively: no program may raise or place its windows
// there, and a window asked the keyboard for is raised over every other.
bool NativeWayland();

// Whether the window manager has the window rolled up into its title bar (the player
// did, from the title bar); never off an X display.
bool RolledUp(const QWindow& window);
// Rolls a rolled-up window down again, by asking the window manager; nothing for any
// other window.
void Unroll(QWindow& window);

// Brings back a minimized window that mapping does not bring back: a window manager that
// keeps a minimized window mapped (mutter, with the windows of its Xwayland) is asked for
// it as a task bar asks. Nothing for any other window: mapped again by Qt, it comes back.
void BringBackMinimized(QWindow& window);

}  // namespace tamsel

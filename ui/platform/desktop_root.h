#pragma once
#include <QWindow>

namespace tamsel {

// The desktop's root window, as a window of the program, on an X display; nothing on
// any other display. Made once per application, which owns it.
QWindow* DesktopRoot();

// Moves the keyboard to the window by the display itself, not by asking the window
// manager, so it never brings a window back on the screen: one the window manager is
// taking off the screen (the player minimized it) stays off, and the keyboard stays where
// the window manager put it. Without an X display the desktop is asked.
void FocusWhileOnScreen(QWindow& window);

}  // namespace tamsel

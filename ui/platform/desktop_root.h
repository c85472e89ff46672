#pragma once
#include <QWindow>

namespace tamsel {

// The desktop's root window, as a window of the program, on an X display; nothing on
// any other display. Made once per application, which owns it.
QWindow* DesktopRoot();

// Whether the window is on the screen as the display has it now, not as the program last
// heard: a window manager that minimizes a window moves the keyboard off it first, so the
// program hears of the activation before it hears the window went.
bool OnScreenNow(const QWindow& window);

}  // namespace tamsel

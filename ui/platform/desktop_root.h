#pragma once
#include <QWindow>

namespace tamsel {

// The desktop's root window, as a window of the program, on an X display; nothing on
// any other display. Made once per application, which owns it.
QWindow* DesktopRoot();

// Tells the window manager at once that `window`, already on screen, stands in front of
// `owner`: Qt tells it only as a window is shown. Nothing on any other display.
void TellOwnerOnDesktop(const QWindow& window, const QWindow& owner);

}  // namespace tamsel

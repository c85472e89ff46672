#pragma once
#include <QWindow>

namespace tamsel {

// The desktop's root window, as a window of the program, on an X display; nothing on
// any other display. Made once per application, which owns it.
QWindow* DesktopRoot();

}  // namespace tamsel

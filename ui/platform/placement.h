#pragma once
#include <cstdint>

#include "platform/view.h"

namespace tamsel {

// Where a window stands among the game's windows: the full-screen windows behind
// every other, the messages, offers and notices in front of every other, and the
// rest, which own none of each other, between them.
enum class Layer { Behind, Between, Front };

// Gives a view about to open what the desktop needs to keep it in its layer. A window
// between stands alone: no owner among the game's windows, so a click on any other
// brings that one in front of it. Behind asks the desktop to keep it under the rest.
// Front keeps a message, offer or notice in front of every window of the game, even
// one the player raises by its title bar, which the program never hears of; only a
// dialog, as some managers let a tool window slip behind another window.
// Off X a window in front stays over `over`, the window it comes up over. On native
// Wayland no program may raise or lower itself and the compositor raises the window
// clicked, the backdrop too: a transient parent is all that keeps a window over another,
// so a window between stays over `over` there, the window behind.
void SetLayer(View& view, Layer layer, View* over);

// Asks the desktop to give the view the keyboard, for the player's event heard at `time`
// (see AskKeyboard). On native Wayland that raises the window over every other: a window
// kept behind the others is never asked for there, and where no window of the game holds
// the keyboard, the ask waits until one does. An ask replaces the one still waiting.
void AskToActivate(View& view, Layer layer, std::uint32_t time);

// The desktop is asked for the keyboard for the window the game hands it to, and for no
// other. On native Wayland Qt asks the compositor on its own to activate each window it
// hears has the keyboard, each time the focus moves in it: the backdrop too, which the
// compositor then raises over every other window of the game. Those asks of Qt's are
// turned off; nothing elsewhere.
void AskOnlyForWindowsTheGameHandsTheKeyboard();

// Moves a view that is about to open to where its placement puts it: over the
// window `over` (the screen's centre without one), over the window in front, or in the
// screen's centre; always wholly on the screen.
void PlaceForOpening(View& view, View* over);

}  // namespace tamsel

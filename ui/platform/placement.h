#pragma once
#include "platform/view.h"

namespace tamsel {

// Makes `view` a transient of `owner`, so the desktop keeps it in front of the
// owner; no owner lets it stand alone.
void KeepInFrontOf(View& view, View* owner);

// Hands `view`, which shows, over to `owner`: the desktop keeps it in front of its new
// owner from now on.
void PassToOwner(View& view, View& owner);

// Keeps a message, offer or notice in front of every window of the game, even one
// the player raises by its title bar, which the program never hears of. Only a dialog:
// some managers let a tool window slip behind a transient window, and every other
// window of the game is one.
void KeepInFrontOfAll(View& view);

// Moves a view that is about to open to where its placement puts it: over the
// owner (the screen's centre without one), over the window in front, or in the
// screen's centre; always wholly on the screen.
void PlaceForOpening(View& view, View* owner);

}  // namespace tamsel

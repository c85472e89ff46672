#pragma once
// The one rule for the windows that take the focus back when they lose it: the
// important box, the ordinary box, then the dealer, market-notice, friend and
// scientist windows, strongest first. The strongest one showing keeps the focus;
// the others showing give way, so no two pull the focus from each other. The
// ordinary box and the offer windows also give way to the watering dialog and
// the loan window, and the ordinary box stays put, without the focus, while the
// saved-games window is in use.
//
// A message counts as seen once it has stood in front at the end of an input
// event. One the player has not seen never hides: whatever it gives way to, it
// waits, and comes back once nothing stronger shows. One already seen hides.
#include <typeinfo>

#include "kernel/window_registry.h"

namespace tamsel {

class Game;

// Decides from the windows' states alone, so running it again changes nothing.
void KeepDialogFocus(Game& game);

// A message on show makes way: it waits if the player has not seen it, else it
// hides. Every rule that puts a message out of sight for another passes here.
void GiveWay(Window& message);

// A message, offer or notice is put away for another: discarded, unless the
// player has not seen it, when it gives way instead.
template <class W>
void DiscardUnlessUnseen(WindowRegistry& windows) {
  if (W* message = windows.Find<W>(); message && message->Unseen())
    GiveWay(*message);
  else
    windows.Discard<W>();
}

// Each waiting window that nothing stronger holds back comes up, in the order
// above, as does the next news for an offer or notice out of sight; the rule
// above then decides again which one holds the focus. The window registry runs it
// whenever a window on show goes.
void ReturnWaitingMessages(Game& game);

// Whether something a waiting window of that kind makes way for is on show.
bool HeldBack(const WindowRegistry& windows, const std::type_info& kind);
inline bool HeldBack(const WindowRegistry& windows, const Window& message) {
  return HeldBack(windows, typeid(message));
}

// The message in front of the others, if one shows: the one the player sees.
Window* MessageInFront(const WindowRegistry& windows);

// Where a message, offer or notice stands in front of the other game windows: the
// higher over the lower, 0 for a window that is none of them.
int FrontRank(const Window& window);

}  // namespace tamsel

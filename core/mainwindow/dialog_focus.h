#pragma once
// The one rule for the windows that take the focus back when they lose it: the
// important box, the ordinary box, then the dealer, market-notice, friend and
// scientist windows, strongest first. The strongest one showing keeps the focus;
// the others showing give way, so no two pull the focus from each other. The
// ordinary box and the offer windows also give way to the watering dialog and
// the loan window, and the ordinary box stays put, without the focus, while the
// saved-games window is in use.
//
// A window that gives way to a stronger one raised in the same event, or before
// it, waits behind it unseen and comes back once nothing stronger shows, however
// the stronger one went: no message is lost. One the player has already seen
// before the stronger one came only hides.
#include <cstdint>

namespace tamsel {

class Game;
class Window;

// Decides from the windows' states alone, so running it again changes nothing.
void KeepDialogFocus(Game& game);

// `weaker` makes way for a window shown in event `strongerShownIn`.
void GiveWay(Window& weaker, std::uint64_t strongerShownIn);

// Each waiting window that nothing stronger holds back comes up, in the order
// above, and the rule above decides again which one holds the focus. The window
// registry runs it whenever a window on show goes.
void ReturnWaitingMessages(Game& game);

// Where a message, offer or notice stands in front of the other game windows: the
// higher over the lower, 0 for a window that is none of them.
int FrontRank(const Window& window);

}  // namespace tamsel

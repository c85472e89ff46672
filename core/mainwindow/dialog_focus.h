#pragma once
// The one rule for the windows that take the focus back when they lose it: the
// important box, the ordinary box, then the dealer, market-notice, friend and
// scientist windows, strongest first. The strongest one showing keeps the focus;
// the others showing give way and hide, so no two pull the focus from each
// other. The ordinary box and the offer windows also give way to the watering
// dialog and the loan window, and the ordinary box stays put, without the focus,
// while the saved-games window is in use.
namespace tamsel {

class Game;

// Decides from the windows' states alone, so running it again changes nothing.
void KeepDialogFocus(Game& game);

}  // namespace tamsel

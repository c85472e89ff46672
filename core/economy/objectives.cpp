/*
 * Opens the strains-grown window from a button on the objectives window.
 */
#include "economy/objectives.h"

#include "economy/strainsgrown.h"
#include "game/game.h"

namespace tamsel {

void Objectives::strainsgrownbutton_Click() { game_.windows.Show<Strainsgrown>(); }

}  // namespace tamsel

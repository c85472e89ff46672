#pragma once
// The driver of the twelve-hour step: every rule once, in a fixed order.

namespace tamsel {

class Game;

void RunTwelveHourUpdate(Game& game);

// Runs one rule of the step, telling the game's rule trace first.
void RunStepRule(Game& game, const char* name, void (*rule)(Game&));

}  // namespace tamsel

#pragma once
// What a saved game does not carry and the load rebuilds from what it does.

namespace tamsel {

class Game;

// The title the file marks is the one held, and only that one: the top title's
// mark is not in the file, and without it the top promotion would come round again.
void HoldSavedTitle(Game& game);

// Growing slots show the picture after the one their growth reached.
void LoadGrowthPictures(Game& game);

}  // namespace tamsel

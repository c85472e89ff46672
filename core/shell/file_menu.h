#pragma once
// What the File menu and the new-game dialog's Exit share.

namespace tamsel {

class Game;

// Writes the main window's news line and link to the data folder, where the main
// window's next load reads them. A file that cannot be written is left as it was.
void SaveNewsCache(Game& game);

// Stops the music, shows the exit advert, and discards every game window but the
// few the advert leaves until the program ends.
void LeaveThroughAdvert(Game& game);

}  // namespace tamsel

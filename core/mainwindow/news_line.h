#pragma once
// The main window's one-line news text and the web address it links to.

namespace tamsel {

class Game;

void FetchNews(Game& game);

}  // namespace tamsel

#pragma once
// Showing a message without waiting: the box comes up with the text. A text the
// player has not read stays: a different one waits its turn behind it, and the
// same one raised again is told once.
#include <string>

namespace tamsel {

class Game;
class WindowRegistry;

// Both boxes are drawn at this opacity, out of 255.
inline constexpr int kMessageBoxOpacity = 220;

void ShowOrdinaryMessage(Game& game, std::string text);
void ShowImportantMessage(Game& game, std::string text);

// A game that replaces another takes none of its messages, offers or notices with
// it, shown or waiting.
void DiscardMessages(Game& game);
// The same for a game that ends some other way, inside its own end of a game.
void PutAwayMessages(WindowRegistry& windows);

}  // namespace tamsel

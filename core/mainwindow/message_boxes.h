#pragma once
// Showing a message without waiting: the box comes up with the text, and the
// last text wins.
#include <string>

namespace tamsel {

class Game;

// Both boxes are drawn at this opacity, out of 255.
inline constexpr int kMessageBoxOpacity = 220;

void ShowOrdinaryMessage(Game& game, std::string text);
void ShowImportantMessage(Game& game, std::string text);

// A game that replaces another takes none of its messages, offers or notices with
// it, shown or waiting.
void DiscardMessages(Game& game);

}  // namespace tamsel

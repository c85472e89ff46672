#pragma once
// The main window's one-line advice with its icon.
#include <string>

namespace tamsel {

class Game;

enum class AdviceIcon { Updating, Information, Notice, Advice, Alarm };

const char* AdviceIconFile(AdviceIcon icon);

// Replaces the advice line; the first form keeps the icon it has.
void ShowAdvice(Game& game, std::string message);
void ShowAdvice(Game& game, std::string message, AdviceIcon icon);
void SetAdviceIcon(Game& game, AdviceIcon icon);

}  // namespace tamsel

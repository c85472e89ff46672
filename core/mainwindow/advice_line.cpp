/*
 * Writes the main window's advice caption and the picture file of its icon. Each write fetches the
 * main window through the registry, which creates it if it does not exist; setting text and icon
 * together is the text-only form followed by the icon change.
 */
#include "mainwindow/advice_line.h"

#include "game/game.h"
#include "mainwindow/main1.h"

namespace tamsel {

const char* AdviceIconFile(AdviceIcon icon) {
  switch (icon) {
    case AdviceIcon::Updating:
      return "\\skin\\buttonsinfo.bmp";
    case AdviceIcon::Information:
      return "\\skin\\buttonsinfo1.bmp";
    case AdviceIcon::Notice:
      return "\\skin\\buttonsinfo2.bmp";
    case AdviceIcon::Advice:
      return "\\skin\\buttonsinfo3.bmp";
    case AdviceIcon::Alarm:
      return "\\skin\\buttonscross.bmp";
  }
  return "";
}

void ShowAdvice(Game& game, std::string message) {
  game.windows.Get<Main1>().info.caption = std::move(message);
}

void ShowAdvice(Game& game, std::string message, AdviceIcon icon) {
  ShowAdvice(game, std::move(message));
  SetAdviceIcon(game, icon);
}

void SetAdviceIcon(Game& game, AdviceIcon icon) {
  game.windows.Get<Main1>().buttons.file = AdviceIconFile(icon);
}

}  // namespace tamsel

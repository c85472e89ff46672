#include "mainwindow/message_boxes.h"

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "game/game.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/omsgbox.h"
#include "shell/greenback.h"
#include "supplies/watering.h"

namespace tamsel {

void ShowOrdinaryMessage(Game& game, std::string text) {
  game.windows.Show<Omsgbox>();
  game.windows.Get<Omsgbox>().otext.caption = std::move(text);
}

void ShowImportantMessage(Game& game, std::string text) {
  game.windows.Show<Imsgbox>();
  game.windows.Get<Imsgbox>().otext.caption = std::move(text);
  // The offer windows make way for it at once.
  KeepDialogFocus(game);
}

void Omsgbox::Form_Load() {
  if (game_.windows.IsShowing<Imsgbox>()) Hide();
  // The top promotion's picture stays in front of a new box.
  if (game_.windows.IsShowing<Greenback>()) {
    Hide();
    game_.windows.Focus<Greenback>();
  }
}

void Omsgbox::Form_Click() {
  if (otext.caption.get() == "You have not entered an amount to pay back.")
    game_.windows.Show<Payback>();
  Hide();
}

void Omsgbox::Form_LostFocus() { KeepDialogFocus(game_); }

void Imsgbox::Form_Load() {
  game_.windows.Discard<Market>();
  game_.windows.Hide<Payback>();
  game_.windows.Discard<Watering>();
  game_.windows.Discard<Dealer>();
  game_.windows.Hide<Omsgbox>();
}

void Imsgbox::Form_Click() { game_.windows.Discard<Imsgbox>(); }

void Imsgbox::Form_LostFocus() { KeepDialogFocus(game_); }

}  // namespace tamsel

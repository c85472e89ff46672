#include "mainwindow/message_boxes.h"

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "game/game.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/omsgbox.h"
#include "savegames/savingloading.h"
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

// The box gives way to the important box and to the dialogs that need the
// player, except while the saved-games window is in use.
void Omsgbox::Form_LostFocus() {
  WindowRegistry& windows = game_.windows;
  if (windows.IsShowing<Savingloading>()) return;
  const bool givesWay = windows.IsShowing<Imsgbox>() || windows.IsShowing<Market>() ||
                        windows.IsShowing<Payback>() || windows.IsShowing<Watering>() ||
                        windows.IsShowing<Dealer>() || windows.IsShowing<Scientist>();
  if (givesWay) Hide();
  if (Visible()) windows.Focus<Omsgbox>();
}

void Imsgbox::Form_Load() {
  game_.windows.Discard<Market>();
  game_.windows.Hide<Payback>();
  game_.windows.Discard<Watering>();
  game_.windows.Discard<Dealer>();
  game_.windows.Hide<Omsgbox>();
}

void Imsgbox::Form_Click() { game_.windows.Discard<Imsgbox>(); }

void Imsgbox::Form_LostFocus() {
  if (Visible()) game_.windows.Focus<Imsgbox>();
}

}  // namespace tamsel

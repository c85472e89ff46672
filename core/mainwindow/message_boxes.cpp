#include "mainwindow/message_boxes.h"

#include <utility>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "game/game.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/omsgbox.h"
#include "shell/greenback.h"
#include "supplies/watering.h"

namespace tamsel {

void ShowOrdinaryMessage(Game& game, std::string text) {
  game.windows.Show<Omsgbox>();
  Omsgbox& box = game.windows.Get<Omsgbox>();
  box.otext.caption = std::move(text);
  if (game.windows.IsShowing<Imsgbox>()) box.Wait();
}

void ShowImportantMessage(Game& game, std::string text) {
  game.windows.Show<Imsgbox>();
  game.windows.Get<Imsgbox>().otext.caption = std::move(text);
  // The offer windows make way for it at once.
  KeepDialogFocus(game);
}

void DiscardMessages(Game& game) {
  game.windows.Discard<Imsgbox, Dealer, Market, Sellfriend, Scientist>();
  // The ordinary box stays loaded, with its last text.
  if (Omsgbox* ordinary = game.windows.Find<Omsgbox>()) ordinary->Hide();
}

void Omsgbox::Form_Load() {
  if (game_.windows.IsShowing<Imsgbox>()) Wait();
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
  ReturnWaitingMessages(game_);
}

void Omsgbox::Form_LostFocus() { KeepDialogFocus(game_); }

void Imsgbox::Form_Load() {
  game_.windows.Discard<Market>();
  game_.windows.Hide<Payback>();
  game_.windows.Discard<Watering>();
  game_.windows.Discard<Dealer>();
  // What the ordinary box says in this event is not lost: it comes back after this one.
  if (game_.windows.IsShowing<Omsgbox>())
    GiveWay(game_.windows.Get<Omsgbox>(), game_.windows.CurrentEvent());
}

// Only the player's dismissal brings back what waited: the exit, which discards
// this box too, leaves it hidden.
void Imsgbox::Form_Click() {
  game_.windows.Discard<Imsgbox>();
  ReturnWaitingMessages(game_);
}

void Imsgbox::Form_LostFocus() { KeepDialogFocus(game_); }

}  // namespace tamsel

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
  Omsgbox& box = game.windows.Get<Omsgbox>();
  box.otext.caption = std::move(text);
  box.Show();
  if (game.windows.IsShowing<Imsgbox>()) GiveWay(box);
}

void ShowImportantMessage(Game& game, std::string text) {
  WindowRegistry& windows = game.windows;
  Imsgbox* shown = windows.Find<Imsgbox>();
  if (shown && shown->Visible() && !shown->Seen()) {
    shown->waitingTexts.push_back(std::move(text));  // the first is still unseen
  } else {
    Imsgbox& box = windows.Get<Imsgbox>();
    box.otext.caption = std::move(text);
    box.Show();
  }
  // The offer windows make way for it at once.
  KeepDialogFocus(game);
}

void DiscardMessages(Game& game) {
  WindowRegistry& windows = game.windows;
  // The ordinary box stays loaded, with its last text.
  windows.EndGame([&windows] {
    if (Omsgbox* ordinary = windows.Find<Omsgbox>()) ordinary->Hide();
    windows.Discard<Imsgbox, Dealer, Market, Sellfriend, Scientist>();
  });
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
}

void Omsgbox::Form_LostFocus() { KeepDialogFocus(game_); }

void Imsgbox::Form_Load() {
  WindowRegistry& windows = game_.windows;
  DiscardUnlessUnseen<Market>(windows);
  GiveWay(windows.Get<Payback>());
  windows.Discard<Watering>();
  DiscardUnlessUnseen<Dealer>(windows);
  if (Omsgbox* ordinary = windows.Find<Omsgbox>()) GiveWay(*ordinary);
}

void Imsgbox::Form_Click() {
  if (waitingTexts.empty()) {
    game_.windows.Discard<Imsgbox>();
    return;
  }
  otext.caption = std::move(waitingTexts.front());
  waitingTexts.pop_front();
  Show();
}

void Imsgbox::Form_LostFocus() { KeepDialogFocus(game_); }

}  // namespace tamsel

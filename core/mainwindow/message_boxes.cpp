#include "mainwindow/message_boxes.h"

#include <algorithm>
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

namespace {

// A box that holds a text the player has not read keeps it, and the new text
// waits its turn behind it. Returns whether it does.
bool WaitsBehindUnreadText(MessageWindow* box, std::string& text) {
  if (!box || !box->Unseen()) return false;
  box->Queue(std::move(text));
  return true;
}

}  // namespace

// A text raised again is told once, in the place of its latest raising.
void MessageWindow::Queue(std::string text) {
  if (text == otext.caption.get()) return;
  std::erase(waitingTexts, text);
  waitingTexts.push_back(std::move(text));
}

bool MessageWindow::TellNext() {
  if (waitingTexts.empty()) return false;
  otext.caption = std::move(waitingTexts.front());
  waitingTexts.pop_front();
  Show();
  return true;
}

void ShowOrdinaryMessage(Game& game, std::string text) {
  if (WaitsBehindUnreadText(game.windows.Find<Omsgbox>(), text)) return;
  Omsgbox& box = game.windows.Get<Omsgbox>();
  box.otext.caption = std::move(text);
  box.Show();
  if (game.windows.IsShowing<Imsgbox>()) GiveWay(box);
}

void ShowImportantMessage(Game& game, std::string text) {
  WindowRegistry& windows = game.windows;
  if (!WaitsBehindUnreadText(windows.Find<Imsgbox>(), text)) {
    Imsgbox& box = windows.Get<Imsgbox>();
    box.otext.caption = std::move(text);
    box.Show();
  }
  // The offer windows make way for it at once.
  KeepDialogFocus(game);
}

void PutAwayMessages(WindowRegistry& windows) {
  // The ordinary box stays loaded, with its last text.
  if (Omsgbox* ordinary = windows.Find<Omsgbox>()) ordinary->Hide();
  windows.Discard<Imsgbox, Dealer, Market, Sellfriend, Scientist>();
}

void DiscardMessages(Game& game) {
  WindowRegistry& windows = game.windows;
  windows.EndGame([&windows] { PutAwayMessages(windows); });
}

void Omsgbox::Form_Load() {
  if (game_.windows.IsShowing<Imsgbox>()) Wait();
  // The top promotion's picture stays in front of a new box.
  if (game_.windows.IsShowing<Greenback>()) {
    Hide();
    game_.windows.Focus<Greenback>();
  }
}

// The next text that waits comes up in the box's place; it makes way for the
// loan window the reminder brings back, and waits behind it.
void Omsgbox::Form_Click() {
  if (otext.caption.get() == "You have not entered an amount to pay back.")
    game_.windows.Show<Payback>();
  if (TellNext())
    KeepDialogFocus(game_);
  else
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
  if (!TellNext()) game_.windows.Discard<Imsgbox>();
}

void Imsgbox::Form_LostFocus() { KeepDialogFocus(game_); }

}  // namespace tamsel

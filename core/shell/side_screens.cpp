// The side screens: credits, disclaimer and the seed banners. Closing one discards
// it, so it starts from its design when next shown, and brings the main window forward.
#include "game/game.h"
#include "mainwindow/main1.h"
#include "shell/banners.h"
#include "shell/credits.h"
#include "shell/disclaimerform.h"

namespace tamsel {
namespace {

void ShowMainWindow(Game& game) {
  game.windows.Show<Main1>();
  game.windows.Focus<Main1>();
}

}  // namespace

void Credits::Form_Click() {
  game_.windows.Discard<Credits>();
  ShowMainWindow(game_);
}

void Disclaimerform::Form_Click() {
  game_.windows.Discard<Disclaimerform>();
  ShowMainWindow(game_);
}

void Banners::banner1_Click() { game_.ports.browser.Open(kBanner1Site); }
void Banners::banner2_Click() { game_.ports.browser.Open(kBanner2Site); }

void Banners::Image1_Click() {
  ShowMainWindow(game_);
  game_.windows.Discard<Banners>();
}

}  // namespace tamsel

/*
 * Drives a shop window from loading to payment. Loading discards the other shops, copies the
 * player's cash, fills the list and chooses the first product; each later choice goes through
 * ChooseRow, which sets the texts that a purchase then reads. AttemptPurchase does the checks and
 * the payment, and leaves the delivery of the goods to the derived shop's Purchase. The main
 * window holds the real cash, and the copy here is written back only after a sale.
 */
#include "supplies/shop.h"

#include <optional>

#include "game/game.h"
#include "kernel/currency.h"
#include "kernel/input_range.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "shell/sound_effects.h"
#include "supplies/shopcompost.h"
#include "supplies/shopequipment.h"
#include "supplies/shoplights.h"
#include "supplies/shopseeds.h"

namespace tamsel {
namespace {

// Turns a kind known at run time into a window type known at compile time. The visitor takes its
// type as a template argument and no ordinary ones, hence the explicit operator() call. A new kind
// needs a case here, or showing and discarding it would do nothing.
template <class Visit>
void WithShop(ShopKind kind, Visit visit) {
  switch (kind) {
    case ShopKind::Seeds:
      return visit.template operator()<Shopseeds>();
    case ShopKind::Compost:
      return visit.template operator()<Shopcompost>();
    case ShopKind::Lights:
      return visit.template operator()<Shoplights>();
    case ShopKind::Equipment:
      return visit.template operator()<Shopequipment>();
  }
}

void DiscardShop(Game& game, ShopKind kind) {
  WithShop(kind, [&]<class W> { game.windows.Discard<W>(); });
}

// Only one shop is loaded at a time.
void DiscardOtherShops(Game& game, ShopKind kept) {
  // The kinds are listed by hand, so a new one must be added here or it would stay loaded beside
  // the next shop.
  for (ShopKind kind : {ShopKind::Seeds, ShopKind::Compost, ShopKind::Lights, ShopKind::Equipment})
    if (kind != kept) DiscardShop(game, kind);
}

}  // namespace

const char* PressedShopButtonPicture(ShopKind target) {
  switch (target) {
    case ShopKind::Seeds:
      return "art/pressed_seeds.bmp";
    case ShopKind::Compost:
      return "art/pressed_compost.bmp";
    case ShopKind::Lights:
      return "art/pressed_lights.bmp";
    case ShopKind::Equipment:
      return "art/pressed_equipment.bmp";
  }
  return "";
}

void ShowShop(Game& game, ShopKind kind) {
  WithShop(kind, [&]<class W> { game.windows.Show<W>(); });
}

// The design is kept by reference and must outlive the window; the shops pass constants that last
// for the whole program.
ShopWindow::ShopWindow(Game& game, const ShopDesign& design)
    : Window(game), Label4(design.title), design_(design) {
  for (int button = 0; button < 3; ++button)
    shopimage[button] =
        Picture(PressedShopButtonPicture(design.buttons[button].target), /*designVisible=*/false);
}

void ShopWindow::Form_Load() {
  DiscardOtherShops(game_, design_.kind);
  cash = game_.windows.Get<Main1>().cash.caption.get();
  for (const ShopRow& row : design_.catalogue) list.list.emplace_back(row.text);
  ChooseRow(design_.firstProductRow);
  // Must follow ChooseRow, which fills coverup with the chosen row's text.
  list.text = coverup.get();
}

// The number counts from 1 and must lie within the catalogue: 2 reads catalogue[1]. Form_Load
// passes the design's first product row, and list_ItemClick checks the range first.
void ShopWindow::ChooseRow(int number) {
  const ShopRow& row = design_.catalogue[number - 1];
  coverup = std::string(row.text);
  item = std::to_string(number);
  info = std::string(row.description);
  object = std::string(row.price);
  // Only a compost row has a soil pH; the other rows leave the last one.
  if (!row.soilPh.empty()) soilph = std::string(row.soilPh);
}

void ShopWindow::list_ItemClick(const std::string& text, int listIndex) {
  // The list raises this only for one of its own rows; anything else is ignored.
  if (!InRange(listIndex, design_.catalogue, 1)) return;
  list.text = text;
  ChooseRow(listIndex);
}

bool ShopWindow::HeadingChosen() const {
  for (const ShopRow& row : design_.catalogue)
    if (row.IsHeading() && row.text == coverup.get()) return true;
  return false;
}

void ShopWindow::buy_MouseDown() { buyimage.visible = true; }

void ShopWindow::buy_MouseUp() {
  AttemptPurchase();
  buyimage.visible = false;
}

// The order matters: early refusal, heading, price, delivery, and only then payment. With 50.00 in
// cash, an item at 29.99 leaves 20.01; when Purchase returns false the cash stays as it was.
void ShopWindow::AttemptPurchase() {
  if (RefusedEarly()) return;
  if (HeadingChosen()) {
    ShowOrdinaryMessage(game_, "You haven't selected anything to buy!");
    return;
  }
  // The player's cash may have changed since this window loaded: never undo that.
  cash = game_.windows.Get<Main1>().cash.caption.get();
  const std::optional<Currency> price = Currency::Parse(object.get());
  const std::optional<Currency> held = Currency::Parse(cash.get());
  // An amount that cannot be read counts as not affordable. A price equal to the cash passes, so
  // 5.99 buys a 5.99 item and leaves 0.00.
  if (!price || !held || *price > *held) {
    ShowOrdinaryMessage(game_, "You can't afford this item.");
    return;
  }
  if (!Purchase()) return;
  PlayPaidSound();
  // Worked out from the cash read before Purchase, so a Purchase that changed the main window's
  // cash itself would have its change overwritten here.
  cash = (*held - *price).TwoDecimals();
  SyncCashToMain();
}

void ShopWindow::PlayPaidSound() { PlaySoundEffect(game_, "\\paid.wav"); }

void ShopWindow::SyncCashToMain() { game_.windows.Get<Main1>().cash.caption = cash.get(); }

void ShopWindow::close_MouseDown() { closeimage.visible = true; }

// Close discards the shop, while the cross only hides it and so keeps the chosen row.
void ShopWindow::close_MouseUp() { DiscardShop(game_, design_.kind); }

void ShopWindow::crossoff_Click() { Hide(); }

void ShopWindow::shop_MouseDown(int button) {
  if (InRange(button, shopimage)) shopimage[button].visible = true;
}

// Showing the other shop discards this one; the discard here is for a shop that
// is not built on this frame.
void ShopWindow::shop_MouseUp(int button) {
  if (!InRange(button, design_.buttons)) return;
  // Both are copied out first because loading the other shop discards this window from within
  // ShowShop. After that call no member may be touched.
  const ShopKind kind = design_.kind;
  Game& game = game_;
  ShowShop(game, design_.buttons[button].target);
  DiscardShop(game, kind);
}

}  // namespace tamsel

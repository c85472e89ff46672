#include "economy/sellfriend.h"

#include <optional>
#include <string>

#include "game/game.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "kernel/currency.h"
#include "kernel/numbers.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "shell/sound_effects.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

// A draw of 0..35 that lands on a free row slides down to the nearest held row;
// beyond the ten rows, or on a blank one, there is no offer.
std::optional<int> OfferedRow(Game& game, const Stashharvest& stash) {
  int row = static_cast<int>(RoundHalfAway(game.random.Next() * 35));
  for (int k = kStashRows - 1; k >= 1; --k)
    if (row == k && stash.strain[k].get().empty()) row = k - 1;
  if (row < 0 || row >= kStashRows) return std::nullopt;
  const std::string& name = stash.strain[row].get();
  if (name.empty() || name == " ") return std::nullopt;
  return row;
}

// The friend pays half as much again as the market most of the time, and up to
// twice it otherwise.
double DrawPriceFactor(Game& game) {
  const double factor = LeadingNumber(FixedDecimals(game.random.Next() * 2, 2));
  return factor <= 1.00 ? 1.5 : factor;
}

// Strains outside the catalogue go at the first one's price.
Currency OfferedPricePerGram(Game& game, const std::string& name, double factor) {
  const Data& data = game.windows.Get<Data>();
  const double market = LeadingNumber(data.strain[FindStrainIndex(name).value_or(0)].get());
  return Currency::FromDouble(factor * market).ToCents();
}

// The row offered for, or the row that holds its strain once the stash has moved.
std::optional<int> RowHolding(const Stashharvest& stash, const std::string& name, int offered) {
  if (stash.strain[offered].get() == name) return offered;
  for (int row = 0; row < kStashRows; ++row)
    if (stash.strain[row].get() == name) return row;
  return std::nullopt;
}

// An offer that waited is made again for the stash and prices of its turn, or
// not at all once the stash holds none of the strain.
bool WriteOffer(Game& game, int offered, const std::string& name, double factor,
                Sellfriend& offer) {
  const Stashharvest& stash = game.windows.Get<Stashharvest>();
  const std::optional<int> row = RowHolding(stash, name, offered);
  if (!row) return false;
  const std::string grams = stash.sweight[*row].caption.get();
  const Currency price = OfferedPricePerGram(game, name, factor);
  const Currency total = price * Currency::ParseOrZero(grams).ToDouble();
  offer.friendprice = price.GroupedTwoDecimals();
  offer.buyoption.visible = true;
  offer.otext.caption = "A friend has heard that your stash of " + name +
                        " is some quality weed, he'd like to buy it off you for " +
                        total.GroupedTwoDecimals() + ".";
  offer.usingwhat = std::to_string(*row);
  offer.friendstrain = name;
  offer.friendgrams = grams;
  return true;
}

// The row that holds the offered strain, if it still holds the offered grams.
std::optional<int> RowStillOffered(const Stashharvest& stash, const Sellfriend& offer) {
  const std::string& name = offer.friendstrain.get();
  for (int row = 0; row < kStashRows; ++row) {
    if (name.empty() || stash.strain[row].get() != name) continue;
    if (Currency::ParseOrZero(stash.sweight[row].caption.get()) !=
        Currency::ParseOrZero(offer.friendgrams.get()))
      return std::nullopt;
    return row;
  }
  return std::nullopt;
}

}  // namespace

void OfferFriendPurchase(Game& game) {
  const std::optional<int> row = OfferedRow(game, game.windows.Get<Stashharvest>());
  if (!row) return;
  const std::string name = game.windows.Get<Stashharvest>().strain[*row].get();
  const double factor = DrawPriceFactor(game);
  game.windows.Announce<Sellfriend>(NewsSort::Offer,
                                    [&game, offered = *row, name, factor](Sellfriend& offer) {
                                      return WriteOffer(game, offered, name, factor, offer);
                                    });
}

// A notice of what happened always comes up.
void ShowFriendHarvestNotice(Game& game, std::string text) {
  game.windows.Announce<Sellfriend>(NewsSort::Notice, [text = std::move(text)](Sellfriend& notice) {
    notice.buyoption.visible = false;
    notice.otext.caption = text;
    return true;
  });
}

// The stash may have changed since the offer: only the row as offered is sold.
void Sellfriend::buyoption_Click() {
  Stashharvest& stash = game_.windows.Get<Stashharvest>();
  const std::optional<int> row = RowStillOffered(stash, *this);
  if (!row) {
    ShowOrdinaryMessage(game_, "This offer is no longer available.");
    game_.windows.Discard<Sellfriend>();
    return;
  }
  const double grams = Currency::ParseOrZero(stash.sweight[*row].caption.get()).ToDouble();
  const Currency sale = Currency::ParseOrZero(friendprice.get()) * grams;
  const Currency cost = Currency::ParseOrZero(stash.pricepaid[*row].caption.get()) * grams;
  ShowOrdinaryMessage(game_, SaleMessage(stash.strain[*row].get(), sale - cost));
  Label& cash = game_.windows.Get<Main1>().cash;
  const Currency paid = sale.ToCents();
  cash.caption = ShortestDecimal((Currency::ParseOrZero(cash.caption.get()) + paid).ToDouble());
  EmptyStashRow(stash, *row);
  CompactStashSlots(game_, *row);
  UpdateStashTotal(game_);
  PlaySoundEffect(game_, "\\paid.wav");
  game_.windows.Discard<Sellfriend>();
}

void Sellfriend::optionclose_Click() { game_.windows.Discard<Sellfriend>(); }

void Sellfriend::Form_LostFocus() { KeepDialogFocus(game_); }

}  // namespace tamsel

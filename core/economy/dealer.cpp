#include "economy/dealer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "game/game.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "harvest/trading.h"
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

struct DealerTerms {
  const char* grams;  // written into the offer as they stand
  double discount;    // off the market price of each gram
};

// For the first ten stock strains; the feminized ones and bred strains are never offered.
constexpr std::array<DealerTerms, 10> kDealerTerms{{
    {"5", 1.00},
    {"3", 2.00},
    {"4", 1.50},
    {"10", 0.50},
    {"6", 1.50},
    {"2", 3.00},
    {"4.5", 1.20},
    {"7", 2.10},
    {"5.5", 0.90},
    {"15", 1.10},
}};

// The dealer will not bother with a strain that sells for less.
constexpr double kLowestMarketPrice = 2.00;
// What a deal costs when the discount eats the whole price.
constexpr double kLeastDealPrice = 1.00;

bool AnyRowFree(const Stashharvest& stash) {
  return std::ranges::any_of(stash.strain, [](const Text& name) { return name.get().empty(); });
}

bool AnyRowHolds(const Stashharvest& stash, const std::string& name) {
  return std::ranges::any_of(stash.strain, [&](const Text& held) { return held.get() == name; });
}

struct Deal {
  Currency price;
  Currency marketValue;
};

// The deal in one strain as things stand, if the dealer would offer it: not for a
// strain the stash holds or has no room for, nor one selling too low, nor one the
// cash cannot pay. The cash is tested against the computed price, before a price
// of nothing becomes the least deal price.
std::optional<Deal> DealNow(Game& game, std::size_t index) {
  const Stashharvest& stash = game.windows.Get<Stashharvest>();
  if (!AnyRowFree(stash) || AnyRowHolds(stash, std::string(kStrainNames[index]))) return {};
  const Currency market = Currency::ParseOrZero(game.windows.Get<Data>().strain[index].get());
  if (market < Currency::FromDouble(kLowestMarketPrice)) return {};
  const DealerTerms& terms = kDealerTerms[index];
  const double grams = Currency::ParseOrZero(terms.grams).ToDouble();
  Currency deal = ((market - Currency::FromDouble(terms.discount)) * grams).ToCents();
  if (Currency::ParseOrZero(game.windows.Get<Main1>().cash.caption.get()) < deal) return {};
  if (deal <= Currency()) deal = Currency::FromDouble(kLeastDealPrice);
  return Deal{deal, (market * grams).ToCents()};
}

// An offer that waited is made again from the prices, cash and stash of its turn.
bool WriteOffer(Game& game, std::size_t index, Dealer& offer) {
  const std::optional<Deal> deal = DealNow(game, index);
  if (!deal) return false;
  const std::string name(kStrainNames[index]);
  const std::string grams = kDealerTerms[index].grams;
  offer.otext.caption = "Your dealer has " + grams + " grams of " + name + " for " +
                        deal->price.GroupedTwoDecimals() + ". The market price for " + grams +
                        " grams is " + deal->marketValue.GroupedTwoDecimals() + ".";
  offer.price = deal->price.GroupedTwoDecimals();
  offer.amount = grams;
  offer.strain = name;
  offer.pricepergram =
      ShortestDecimal(deal->price.ToDouble() / Currency::ParseOrZero(grams).ToDouble());
  return true;
}

// Returns whether an offer was made.
bool MakeOffer(Game& game) {
  const auto index = static_cast<std::size_t>(
      RoundHalfAway(game.random.Next() * static_cast<double>(kDealerTerms.size() - 1)));
  if (!DealNow(game, index)) return false;
  game.windows.Announce<Dealer>(
      NewsSort::Offer, [&game, index](Dealer& offer) { return WriteOffer(game, index, offer); });
  return true;
}

}  // namespace

Dealer::Dealer(Game& game) : Window(game) {
  pricepergram.OnChange([this] { pricepergram_Change(); });
}

void OfferDealerDeal(Game& game) {
  Check& skipNext = game.windows.Get<Data>().dealer;
  if (skipNext.get() == 1) {
    skipNext = 0;
    return;
  }
  if (!AnyRowFree(game.windows.Get<Stashharvest>()) || MakeOffer(game)) skipNext = 1;
}

// The cash may have fallen since the offer, and the player may have bought the
// strain meanwhile: the cash is tested again, and the grams join the strain's row
// at the average price paid.
void Dealer::theoption_Click() {
  Stashharvest& stash = game_.windows.Get<Stashharvest>();
  const std::optional<int> row = StashRowFor(stash, strain.get());
  if (!row) return;  // the offer stays open while the player makes room
  Label& cash = game_.windows.Get<Main1>().cash;
  const Currency cost = Currency::ParseOrZero(price.get());
  if (Currency::ParseOrZero(cash.caption.get()) < cost) {
    ShowOrdinaryMessage(game_, "You can't afford this deal.");
    return;
  }
  const Currency grams = Currency::ParseOrZero(amount.get());
  stash.pricepaid[*row].caption =
      stash.strain[*row].get() == strain.get()
          ? AveragePricePaid(stash, *row, grams, Currency::ParseOrZero(pricepergram.get()))
          : pricepergram.get();
  stash.strain[*row] = strain.get();
  const Currency held = Currency::ParseOrZero(stash.sweight[*row].caption.get());
  stash.sweight[*row].caption = ShortestDecimal((held + grams).ToDouble());
  cash.caption = ShortestDecimal((Currency::ParseOrZero(cash.caption.get()) - cost).ToDouble());
  game_.windows.Discard<Dealer>();
  UpdateStashTotal(game_);
  PlaySoundEffect(game_, "\\paid.wav");
}

void Dealer::option_Click(int index) {
  if (index != 1) return;
  game_.windows.Discard<Dealer>();
}

void Dealer::Form_LostFocus() { KeepDialogFocus(game_); }

// Settles after one rewrite: a formatted value is left as it is.
void Dealer::pricepergram_Change() {
  pricepergram = GroupedTwoDecimals(WholeNumber(pricepergram.get()).value_or(0));
}

}  // namespace tamsel

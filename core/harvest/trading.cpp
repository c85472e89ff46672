// Buying and selling on the market board of the stash window.
#include "harvest/trading.h"

#include <optional>
#include <string>

#include "economy/objectives.h"
#include "game/game.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "kernel/currency.h"
#include "kernel/numbers.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "shell/sound_effects.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {
namespace {

constexpr const char* kPaidSound = "\\paid.wav";

double AsDouble(const std::string& text) { return WholeNumber(text).value_or(0); }

Currency Cash(Game& game) {
  return Currency::ParseOrZero(game.windows.Get<Main1>().cash.caption.get());
}

// A bred strain or a free row sells at the first strain's price. Selling what was
// grown here counts towards the first objective.
double MarketPriceOf(Game& game, const std::string& name) {
  Data& data = game.windows.Get<Data>();
  const std::optional<int> index = FindStrainIndex(name);
  if (index && data.growcomp.get() == 1)
    game.windows.Get<Objectives>().Achieve(ObjectiveId::GrowAndSell);
  return AsDouble(data.strain[index.value_or(0)].get());
}

// The cash takes the sale to the cent; the profit is reckoned to four decimals.
void CreditSale(Game& game, double price, Currency grams) {
  const Currency credit = Currency::ParseOrZero(FixedDecimals(price * grams.ToDouble(), 2));
  Main1& main1 = game.windows.Get<Main1>();
  main1.cash.caption = ShortestDecimal((Cash(game) + credit).ToDouble());
}

Currency SaleProfit(const Stashharvest& stash, int row, double price) {
  const Currency grams = Currency::ParseOrZero(stash.sweight[row].caption.get());
  const Currency cost =
      grams * Currency::ParseOrZero(stash.pricepaid[row].caption.get()).ToDouble();
  return Currency::FromDouble(price * grams.ToDouble()) - cost;
}

int ChosenRow(const Stashharvest& stash) {
  for (int row = 0; row < kStashRows; ++row)
    if (stash.selectme[row].value.get() == 1) return row;
  return 0;
}

}  // namespace

std::string AveragePricePaid(const Stashharvest& stash, int row, Currency grams, Currency price) {
  const Currency held = Currency::ParseOrZero(stash.sweight[row].caption.get());
  const Currency paid = Currency::ParseOrZero(stash.pricepaid[row].caption.get()) *
                            AsDouble(stash.sweight[row].caption.get()) +
                        price * grams.ToDouble();
  const Currency average = Currency::FromDouble(paid.ToDouble() / (held + grams).ToDouble());
  return ShortestDecimal(average.ToCents().ToDouble());
}

// An amount that is empty or reads 0 is refused: 0 grams would file a row that no
// sale could ever clear.
void Stashharvest::buy_Click() {
  const std::string& typed = amount.get();
  const Currency grams = Currency::ParseOrZero(typed);
  if (typed <= "0" || grams <= Currency()) {
    ShowOrdinaryMessage(game_, "You have not entered an amount to purchase");
    return;
  }
  const std::string name = strainlist.text;
  const std::string shownPrice = strainprice0.get();
  const Currency cost = Currency::FromDouble(AsDouble(typed) * AsDouble(shownPrice));
  if (Cash(game_) < cost) {
    ShowOrdinaryMessage(game_, "You cannot afford to buy this much");
    return;
  }
  const std::optional<int> row = StashRowFor(*this, name);
  if (!row) {
    ShowOrdinaryMessage(
        game_, "You do not have any space to stash more, sell some of your current stash first.");
    return;
  }
  pricepaid[*row].caption =
      strain[*row].get() == name
          ? AveragePricePaid(*this, *row, grams, Currency::ParseOrZero(shownPrice))
          : shownPrice;
  strain[*row] = name;
  const Currency held = Currency::ParseOrZero(sweight[*row].caption.get());
  sweight[*row].caption = ShortestDecimal((held + grams).ToDouble());
  game_.windows.Get<Main1>().cash.caption = (Cash(game_) - cost).GroupedTwoDecimals();
  amount = "0";
  UpdateStashTotal(game_);
  PlaySoundEffect(game_, kPaidSound);
}

// The objectives check runs before the credit, so a promotion it shows silences
// the till.
void Stashharvest::sell_Click() {
  const int row = ChosenRow(*this);
  if (sweight[row].caption.get() == "0") return;
  const std::string name = strain[row].get();
  const double price = MarketPriceOf(game_, name);
  game_.windows.Get<Main1>().commandcall = "callobj";
  CreditSale(game_, price, Currency::ParseOrZero(sweight[row].caption.get()));
  if (!game_.windows.IsShowing<Imsgbox>()) PlaySoundEffect(game_, kPaidSound);
  ShowOrdinaryMessage(game_, SaleMessage(name, SaleProfit(*this, row, price)));
  EmptyStashRow(*this, row);
  CompactStashSlots(game_, row);
  UpdateStashTotal(game_);
}

// Each row's profit is kept to the cent before it joins the total.
void Stashharvest::sellall_Click() {
  Currency total;
  for (int row = 0; row < kStashRows; ++row) {
    const double price = MarketPriceOf(game_, strain[row].get());
    game_.windows.Get<Main1>().commandcall = "checkobj";
    total = total + SaleProfit(*this, row, price).ToCents();
    CreditSale(game_, price, Currency::ParseOrZero(sweight[row].caption.get()));
    if (sweight[row].caption.get() != "0") PlaySoundEffect(game_, kPaidSound);
    EmptyStashRow(*this, row);
    UpdateStashTotal(game_);
  }
  ShowOrdinaryMessage(game_, SaleMessage("stash", total));
}

}  // namespace tamsel

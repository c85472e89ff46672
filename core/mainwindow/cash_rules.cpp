// The rules on every change of the player's money.
#include <optional>
#include <string>
#include <utility>

#include "economy/objectives.h"
#include "economy/payback.h"
#include "game/game.h"
#include "kernel/currency.h"
#include "mainwindow/main1.h"

namespace tamsel {
namespace {

constexpr Currency Amount(std::int64_t whole) {
  return Currency::FromUnits(whole * Currency::kScale);
}

constexpr Currency kCashObjective = Amount(1'000'000);
constexpr Currency kLenderLimit = Amount(9'999'999);
constexpr const char* kLenderCut =
    "You looking to buy an island with all that money? Seemings as you wouldn't have any of it "
    "without me you won't be minding if I take a cut of the profits!";

// The loan window carries this message, so its payment fields are hidden and the picture shown
// before it comes up.
void TakeLendersCut(Game& game) {
  Payback& payback = game.windows.Get<Payback>();
  payback.payment.visible = false;
  payback.paymentduelabel.visible = false;
  payback.payamount.visible = false;
  payback.payimage.visible = true;
  payback.otext.caption = kLenderCut;
  payback.Show();
}

}  // namespace

void Main1::cash_Change() {
  if (rewritingCash_) return;  // our own rewrite: this amount has been checked
  const std::optional<Currency> amount = Currency::Parse(cash.caption.get());
  // Every writer should write an amount; anything else is refused, keeping the money.
  if (!amount) {
    game_.ports.systemMessage.Show("Program Error!");
    WriteCheckedCash(checkedCash_);
    return;
  }
  // A negative amount is reported but still stored, unlike text that does not parse, which puts
  // the last checked amount back.
  if (*amount < Currency()) game_.ports.systemMessage.Show("Program Error!");
  if (*amount >= kCashObjective) game_.windows.Get<Objectives>().objBold[4] = true;
  WriteCheckedCash(amount->GroupedTwoDecimals());
  if (*amount >= kLenderLimit) {
    TakeLendersCut(game_);
    // Assigned without the guard, so this rule runs again on 9,000,000: that becomes the checked
    // amount and, being below 9,999,999, takes no second cut.
    cash.caption = Amount(9'000'000).GroupedTwoDecimals();
  }
}

// Assigning the caption raises cash_Change again, so the flag is up around it. The amount is
// copied to checkedCash_ first, because the caption then takes the string by move.
void Main1::WriteCheckedCash(std::string amount) {
  checkedCash_ = amount;
  rewritingCash_ = true;
  cash.caption = std::move(amount);
  rewritingCash_ = false;
}

}  // namespace tamsel

#include "economy/payback.h"

#include <string>

#include "game/game.h"
#include "kernel/clean_string.h"
#include "kernel/currency.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "shell/blank.h"
#include "shell/sound_effects.h"
#include "store/data.h"

namespace tamsel {
namespace {

constexpr const char* kPaidOff = "Your loan has been paid off.";

// The pay box takes whole amounts, so a balance with cents could never be paid to
// the last cent: an amount that covers the balance once it is rounded up to the
// whole unit pays the balance exactly.
Currency AmountTaken(Currency typed, Currency balance) {
  const std::int64_t wholeUnits =
      (balance.units() + Currency::kScale - 1) / Currency::kScale * Currency::kScale;
  return typed > balance && typed <= Currency::FromUnits(wholeUnits) ? balance : typed;
}

// Why the amount cannot be paid, if it cannot.
const char* PaymentRefusal(Currency amount, Currency cash, Currency balance) {
  if (amount <= Currency()) return "You have not entered an amount to pay back.";
  if (cash < amount) return "You do not have enough money to make this payment.";
  if (amount > balance) return "You have entered a payment amount that is bigger than your loan!";
  return nullptr;
}

}  // namespace

bool NoLoan(const std::string& balance) {
  return balance.empty() || balance == "0" || balance == "0.00";
}

Payback::Payback(Game& game) : Window(game) {
  loan.OnChange([this] { loan_Change(); });
  payamount.caption.OnChange([this] { payamount_Change(); });
}

// Nothing borrowed, nothing to show under "Loan Details".
void Payback::loan_Change() {
  if (NoLoan(loan.get())) game_.windows.Get<Blank>().payoffloanEnabled = false;
}

// The box holds up to three digits: whole amounts of 0 to 999.
void Payback::payamount_Change() {
  payamount.caption = CleanTheString(payamount.caption.get(), kDigits).substr(0, kPayAmountLength);
}

// Any amount up to the balance may be paid; what is above the payment due only
// lowers the balance.
void Payback::payimage_Click() {
  Main1& main1 = game_.windows.Get<Main1>();
  const Currency balance = Currency::ParseOrZero(loan.get());
  const Currency amount = AmountTaken(Currency::ParseOrZero(payamount.caption.get()), balance);
  const Currency cash = Currency::ParseOrZero(main1.cash.caption.get());
  if (const char* refusal = PaymentRefusal(amount, cash, balance)) {
    ShowOrdinaryMessage(game_, refusal);
    return;
  }
  if (Currency::ParseOrZero(payment.caption.get()) != Currency()) {
    const Currency due = Currency::ParseOrZero(payment.caption.get()) - amount;
    payment.caption = due > Currency() ? due.GroupedTwoDecimals() : "0.00";
    if (payment.caption.get() == "0.00") game_.windows.Get<Data>().paybacktime = "0";
  }
  loan = ShortestDecimal((balance - amount).ToDouble());
  main1.cash.caption =
      ShortestDecimal((Currency::ParseOrZero(main1.cash.caption.get()) - amount).ToDouble());
  otext.caption = "Thanks for the payment, I'll be seeing you again soon...";
  ShowAdvice(game_, "You have made a payment of " + amount.GroupedTwoDecimals() + " on your loan.",
             AdviceIcon::Information);
  loan = Currency::ParseOrZero(loan.get()).GroupedTwoDecimals();
  PlaySoundEffect(game_, "\\paid.wav");
  if (!NoLoan(loan.get())) return;
  Hide();
  ShowOrdinaryMessage(game_, kPaidOff);
  ShowAdvice(game_, kPaidOff, AdviceIcon::Information);
  game_.windows.Get<Blank>().payoffloanEnabled = false;
}

// The first close turns the notice into the payment view; after a game over the
// only way on is a new game.
void Payback::close_Click() {
  if (otext.caption.get() == kLoanGameOver) {
    game_.windows.Discard<Payback>();
    game_.windows.Show<Newgame>();
    return;
  }
  Label1.visible = false;
  paymentduelabel.visible = payment.visible = payamount.visible = payimage.visible = true;
  Hide();
  otext.caption =
      "To pay off part of your loan enter an amount above next to 'Pay:' and then click the "
      "'Pay' button.";
  game_.windows.Show<Main1>();
}

}  // namespace tamsel

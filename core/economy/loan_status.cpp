// After each step the advice line reports the loan; on the last day of a payment
// a day step also warns the player in the important box.
#include <string>

#include "economy/payback.h"
#include "game/game.h"
#include "kernel/currency.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/data.h"

namespace tamsel {
namespace {

// Two steps make a day; the last step before a deadline has "0" days left.
std::string DaysLeft(const std::string& countdown) {
  // The 0.1 keeps an odd countdown off the exact half: 1 step gives 0.5 - 0.1 = 0.4, shown as "0",
  // while 2 steps give 0.9, shown as "1", and 60 give 29.9, shown as "30".
  return FixedDecimals(LeadingNumber(countdown) * 12 / 24 - 0.1, 0);
}

std::string OutstandingLoan(Game& game, const std::string& balance) {
  std::string text =
      "You have an outstanding loan of " + balance + ". No payments are currently due.";
  if (CurrentDifficulty(game) == Difficulty::Novice)
    text += " To pay off part of the loan early go to 'View' > 'Loan Details' from the top menu.";
  return text;
}

std::string DueToday(const std::string& due, const std::string& balance) {
  return "A " + due + " payment is due from your " + balance + " loan. This payment is due TODAY.";
}

}  // namespace

// Works in two independent parts: the advice line needs payoffloanEnabled, while the last-day
// warning at the end needs only a payment due, no days left and a day step.
void ShowLoanStatus(Game& game) {
  const Payback& payback = game.windows.Get<Payback>();
  const std::string balance = payback.loan.get();
  if (NoLoan(balance)) return;
  const Data& data = game.windows.Get<Data>();
  const std::string days = DaysLeft(data.paybacktime.get());
  const std::string rawDue = payback.payment.caption.get();
  // Tested on the caption's own text, where both "0" and "0.00" stand for nothing due.
  const bool paymentDue = rawDue != "0" && rawDue != "0.00";
  const bool lastDay = days == "0" && paymentDue;
  const std::string due = Currency::ParseOrZero(rawDue).GroupedTwoDecimals();

  // A due payment is reported from countdown 11 down (5.5 - 0.1 rounds to 5); countdown 12 still
  // shows 6 days and needs "Update Complete".
  const bool worthTelling = (LeadingNumber(days) <= 5 && paymentDue) ||
                            game.windows.Get<Main1>().info.caption.get() == "Update Complete";
  if (worthTelling && game.windows.Get<Blank>().payoffloanEnabled) {
    ShowAdvice(game, OutstandingLoan(game, balance), AdviceIcon::Information);
    if (rawDue != "0.00") {
      // A caption of "0" passes the test above but is formatted as "0.00". Returning skips no
      // warning for it, since paymentDue, and so lastDay, is already false.
      if (due == "0.00") return;
      ShowAdvice(game,
                 "A payment of " + due + " is due from your " + balance + " loan. You have " +
                     days + " days to make this payment.",
                 AdviceIcon::Notice);
      if (lastDay) ShowAdvice(game, DueToday(rawDue, balance));
    }
  }
  if (lastDay && data.AMPM.get() == "Day") {
    ShowImportantMessage(game, "A payment of " + due + " is due from your " + balance +
                                   " loan. This payment is due TODAY. Failure to pay will result "
                                   "with the game ending.");
    ShowAdvice(game, DueToday(rawDue, balance), AdviceIcon::Alarm);
  }
}

}  // namespace tamsel

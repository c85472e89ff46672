#pragma once
// The loan window: the lender's notice, the balance, the payment due and the pay
// box. It keeps its values while hidden.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

// The loan window's text once the lender has ended the game.
inline constexpr const char* kLoanGameOver =
    "You were warned about keeping up your payments, now your growing days are over.";

class Payback : public Window {
 public:
  explicit Payback(Game& game);

  static constexpr const char* kCaption = "Loan";

  Label otext;  // the lender's notice
  Label Label1{
      "To see your loan debt or make payments at anytime go to 'View' > 'Loan Details' from the "
      "top menu."};
  Label Label2{"Loan: "};
  Text loan{"0"};  // the outstanding balance
  Label paymentduelabel{"Payment Due: ", false};
  Label payment{"0", false};  // the payment due; "0" or "0.00" when nothing is
  Label paylabel{"Pay: ", false};
  Label payamount{"0", false};  // the pay box: its caption is what the player typed
  Picture payimage{"\\art\\pay.bmp", false};

  // The game hour at which the schedule last looked. A fresh window, as after a
  // load, has none: the load has moved the clock on by 12 hours of its own.
  std::optional<std::int64_t> scheduleHour;

  static constexpr std::size_t kPayAmountLength = 3;

  void payimage_Click();
  void payamount_Change();
  void loan_Change();
  void close_Click();
};

// The balance reads as nothing borrowed.
bool NoLoan(const std::string& balance);

// Every window that holds the game goes, the menus are disabled, and the loan
// window is left with the game-over text; its close leads to a new game.
void EndGameOnMissedPayment(Game& game);

}  // namespace tamsel

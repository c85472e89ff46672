#pragma once
// The loan window. It keeps its values while hidden.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

// The loan window's text once the lender has ended the game.
inline constexpr const char* kLoanGameOver =
    "You were warned about keeping up your payments, now your growing days are over.";

class Payback : public Window {
 public:
  explicit Payback(Game& game);
  Label otext;
  Text loan;  // the outstanding balance
  Label payment;
  Label paymentduelabel;
  Label payamount;  // the amount box
  Picture payimage{"", false};

  void loan_Change();
};

}  // namespace tamsel

#include "economy/payback.h"

#include "game/game.h"
#include "shell/blank.h"

namespace tamsel {

Payback::Payback(Game& game) : Window(game) {
  loan.OnChange([this] { loan_Change(); });
}

// Nothing borrowed, nothing to show under "Loan Details".
void Payback::loan_Change() {
  const std::string& balance = loan.get();
  if (balance.empty() || balance == "0" || balance == "0.00")
    game_.windows.Get<Blank>().payoffloanEnabled = false;
}

}  // namespace tamsel

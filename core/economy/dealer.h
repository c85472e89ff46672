#pragma once
// The dealer's offer: a fixed amount of one stock strain below its market price.
// Taking or declining the offer discards the window, so every offer starts
// afresh; a hidden window keeps its offer until the next one overwrites it. An
// offer the player has not seen is never overwritten: the next waits behind it,
// in the place of any earlier one waiting, and is made again from the prices,
// cash and stash of its turn, or not at all when the dealer would not make it.
#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Dealer : public Window {
 public:
  explicit Dealer(Game& game);

  Label otext;  // the offer as the player reads it
  // The offer itself, hidden from the player.
  Text strain;
  Text amount;  // grams, plain ("4.5")
  Text price{"0.00"};
  Text pricepergram{"0.00"};
  Button theoption;  // accept

  // Puts the grams into the stash at the offer's price per gram and pays for them.
  void theoption_Click();
  // The decline hot spot is number 1, the only one of its kind.
  void option_Click(int index);
  void Form_LostFocus();

 private:
  void pricepergram_Change();
};

// Perhaps offers a deal. After an offer, or with a full stash, the next dealer
// roll is idle.
void OfferDealerDeal(Game& game);

}  // namespace tamsel

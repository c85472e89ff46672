#pragma once
// The friend's offer to buy one whole stash row above the market price. The
// window also serves as the notice of a harvest a friend bought because the
// stash had no room; the notice hides the accept button. It keeps its values
// while hidden and survives the steps and a new game. An offer or notice that
// comes while the player has not seen the last waits its turn behind it; a newer
// offer takes the place of one waiting, and an offer is made again from the
// stash and prices of its turn, or not at all once the stash holds none of it.
#include <string>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

class Sellfriend : public Window {
 public:
  using Window::Window;

  Text usingwhat{"0"};  // the stash row the offer was made for
  Text friendprice;     // the price offered per gram, two decimals
  // What the row held when the offer was made; the accept sells only that.
  Text friendstrain;
  Text friendgrams;
  Label otext;
  Button buyoption;

  // Sells the offered row at the offered price, if it still holds what was offered.
  void buyoption_Click();
  void optionclose_Click();
  void Form_LostFocus();
};

// Perhaps makes the friend's offer for one stash row: its draws follow the
// trader roll's, and most draws make none.
void OfferFriendPurchase(Game& game);

// The notice of a harvest the friend bought for want of a stash row: the same
// window with the given text, its accept button hidden, so only closing is left.
void ShowFriendHarvestNotice(Game& game, std::string text);

}  // namespace tamsel

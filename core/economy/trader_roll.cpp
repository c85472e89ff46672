// One trader event at most per quiet step of a "full" game past its first 200
// hours: the dealer, a market trend or the friend, each one draw in fifteen.
#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/sellfriend.h"
#include "game/game.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {

// A step whose earlier rules have written to the advice line is not quiet.
void RollTraderEvent(Game& game) {
  const Data& data = game.windows.Get<Data>();
  if (data.gametype.get() == "sim" || LeadingNumber(data.time.get()) <= 200) return;
  if (game.windows.Get<Main1>().info.caption.get() != "Updating...") return;
  switch (static_cast<int>(RoundHalfAway(game.random.Next() * 15))) {
    case 1:
      OfferDealerDeal(game);
      break;
    case 2:
      StartMarketTrend(game);
      break;
    case 3:
      OfferFriendPurchase(game);
      break;
    default:
      break;
  }
}

}  // namespace tamsel

#pragma once
// The compost and pot shop: bags of compost, pots and containers, vermiculite and
// perlite, all delivered into the potting dialog's store.
#include "supplies/shop.h"

namespace tamsel {

class Shopcompost : public ShopWindow {
 public:
  explicit Shopcompost(Game& game);
  void Form_Load() override;

 protected:
  bool Purchase() override;

 private:
  bool PlaceBag();
  void AddPurchasedPots(int row);
  void EnableSoilAdditive(int row);
};

// The shop's rows: composts, pots and containers, and the two additives, each under a heading.
ShopCatalogue CompostShopCatalogue();

}  // namespace tamsel

#pragma once
// The seed shop: packs of ten seeds of the fifteen stock strains, bought into the seed stock.
#include "supplies/shop.h"

namespace tamsel {

class Shopseeds : public ShopWindow {
 public:
  explicit Shopseeds(Game& game);
  void Form_Load() override;

 protected:
  bool Purchase() override;
};

// The shop's rows: two headings, the ten regular strains and the five feminized ones.
ShopCatalogue SeedShopCatalogue();

}  // namespace tamsel

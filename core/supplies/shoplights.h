#pragma once
// The lights shop: twelve lamps in two families, each bought once into the owned lamps.
#include "supplies/shop.h"

namespace tamsel {

class Shoplights : public ShopWindow {
 public:
  explicit Shoplights(Game& game);
  void Form_Load() override;

 protected:
  bool Purchase() override;
};

// The shop's rows: a heading and six lamps for each family.
ShopCatalogue LightShopCatalogue();

}  // namespace tamsel

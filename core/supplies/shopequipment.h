#pragma once
// The equipment shop: a humidifier, a fan, a heater and a pH tester, one of each.
#include "supplies/shop.h"

namespace tamsel {

class Shopequipment : public ShopWindow {
 public:
  explicit Shopequipment(Game& game);

 protected:
  bool RefusedEarly() override;
  bool Purchase() override;
};

// The shop's four rows; it has no headings.
ShopCatalogue EquipmentShopCatalogue();

// The pH tester: from now on the tabs of potted plants show their soil pH.
void ShowSoilPhOnTabs(Game& game);

}  // namespace tamsel

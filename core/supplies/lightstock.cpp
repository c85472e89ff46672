#include "supplies/lightstock.h"

#include <algorithm>

#include "game/game.h"
#include "mainwindow/main1.h"
#include "store/plant_slot.h"

namespace tamsel {

bool OwnsLamp(Game& game) { return !game.windows.Get<Lightstock>().light[0].get().empty(); }

std::vector<std::string> OwnedLampNames(Game& game) {
  std::vector<std::string> names;
  for (const Text& place : game.windows.Get<Lightstock>().light)
    if (!place.get().empty()) names.push_back(place.get());
  return names;
}

// A place counts as free only while both its name is empty and its flag unset:
// after a load the names are back but the flags are not.
LampPurchase AddOwnedLamp(Game& game, const std::string& lampName) {
  Lightstock& stock = game.windows.Get<Lightstock>();
  for (const Text& place : stock.light)
    if (place.get() == lampName) return LampPurchase::AlreadyOwned;
  const auto free = std::find_if(stock.light.begin(), stock.light.end(),
                                 [](const Text& place) { return place.get().empty(); });
  const bool allUsed = std::all_of(stock.lselect.begin(), stock.lselect.end(),
                                   [](const Button& used) { return used.enabled; });
  if (free == stock.light.end() || allUsed) return LampPurchase::NoSpace;
  const auto place = free - stock.light.begin();
  *free = lampName;
  stock.lselect[place].enabled = true;

  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot) main1.psource[slot].list.push_back(lampName);
  for (int slot = 0; slot < 3; ++slot)
    if (main1.pselect[slot].enabled) main1.psource[slot].enabled = true;
  return LampPurchase::Added;
}

void RefillLightSourceLists(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  const std::vector<std::string> lamps = OwnedLampNames(game);
  for (const std::string& name : lamps)
    for (int slot = 0; slot < 3; ++slot) main1.psource[slot].list.push_back(name);
  // Without a lamp there is nothing to choose.
  if (lamps.empty()) return;
  for (int slot = 0; slot < 3; ++slot)
    if (IsOccupied(main1, slot)) main1.psource[slot].enabled = true;
}

}  // namespace tamsel

// The market board: the strains and their prices, and the strain to buy kept in
// step between the board's name list and the chooser.
#include "harvest/market_board.h"

#include <string>

#include "game/game.h"
#include "harvest/stashharvest.h"
#include "kernel/input_range.h"
#include "store/data.h"
#include "store/strain_catalogue.h"

namespace tamsel {

void FillMarketBoard(Stashharvest& stash, const Data& data) {
  stash.List1.Clear();
  stash.List1.items.assign(kStrainNames.begin(), kStrainNames.end());
  stash.List2.Clear();
  for (int index = 0; index < kStockStrainCount; ++index)
    stash.List2.items.push_back(data.strain[index].get());
}

void RefreshMarketBoard(Stashharvest& stash, const Data& data) {
  FillMarketBoard(stash, data);
  stash.strainprice0 = data.strain[0].get();
  stash.coverup = std::string(kStrainNames[0]);
  stash.strainlist.text = kStrainNames[0];
}

void Stashharvest::Form_Load() {
  strainlist.list.assign(kStrainNames.begin(), kStrainNames.end());
  RefreshMarketBoard(*this, game_.windows.Get<Data>());
}

// The price is copied now: a purchase pays what was shown when the strain was chosen.
void Stashharvest::List1_Click() {
  if (!InRange(List1.ListIndex, List1.items)) return;
  const std::string name = List1.items[List1.ListIndex];
  const int index = FindStrainIndex(name).value_or(0);
  strainlist.text = name;
  strainprice0 = game_.windows.Get<Data>().strain[index].get();
  coverup = name;
}

// Selecting the board row runs its click, which writes the same choice once more.
void Stashharvest::strainlist_ItemClick(const std::string&, int listIndex) {
  if (!InRange(listIndex, strainlist.list, 1)) return;
  strainlist.text = strainlist.list[listIndex - 1];
  strainprice0 = game_.windows.Get<Data>().strain[listIndex - 1].get();
  coverup = strainlist.text;
  ChooseOnBoard(coverup);
}

void Stashharvest::ChooseOnBoard(const std::string& name) {
  if (List1.SelectText(name)) List1_Click();
}

}  // namespace tamsel

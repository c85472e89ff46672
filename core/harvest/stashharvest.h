#pragma once
// The stash and market window: the ten stash rows, the market board with the
// strain to buy and the grams to buy, and the early-harvest row of each plant
// slot. It keeps its values while hidden; the main window's load creates it.
#include <array>
#include <string>

#include "kernel/elements.h"
#include "kernel/input_range.h"
#include "kernel/window.h"

namespace tamsel {

inline constexpr int kStashRows = 10;

class Stashharvest : public Window {
 public:
  explicit Stashharvest(Game& game);
  void Form_Load() override;

  static constexpr const char* kCaption = "Stash and Harvesting";

  // The "Female Plants" rows, one per plant slot: the female growing there
  // ("Empty" when none) and her weight as the last step copied it.
  std::array<Label, 3> femname = PerSlot<Label>("Empty");
  std::array<Label, 3> pweight = PerSlot<Label>("0");
  std::array<Button, 3> harvest = PerSlot<Button>();
  std::array<Picture, 3> harvestimage = PerSlot<Picture>("\\art\\pressed_harvest.bmp", false);
  Text remplantnum;  // the slot whose early harvest is under way

  // The stash rows, top to bottom, kept contiguous from row 0. An empty strain is
  // a free row, which holds "0" grams paid at "0.00". Grams are "0", a whole
  // number with grouping after a harvest ("1,234") or plain after a purchase ("4.5").
  std::array<Text, kStashRows> strain = Repeat<kStashRows, Text>("");
  std::array<Label, kStashRows> sweight = Repeat<kStashRows, Label>("0");
  std::array<Label, kStashRows> pricepaid = Repeat<kStashRows, Label>("0.00");
  // The row chosen for selling: one option of the ten is on, row 0 at first.
  std::array<CheckBox, kStashRows> selectme = Repeat<kStashRows, CheckBox>(true);
  // The grams to buy: one to five digits, or empty.
  Text amount{"0"};

  // The market board: the stock strains, their prices as last listed and the
  // arrows of their last moves, row i for strain i.
  ListBox List1, List2, List3;
  // The strain to buy, and the price and name taken when it was chosen.
  ComboBox strainlist;
  Text strainprice0;
  Text coverup;

  Picture closeimage{"art/pressed_close.bmp", false};
  Picture buyimage{"\\art\\pressed_buy.bmp", false};
  Picture sellimage{"\\art\\pressed_sell.bmp", false};
  Picture sellallimage{"\\art\\pressed_sell_all.bmp", false};
  Picture crossoff{"art/close.bmp"};

  void strain_Change(int index);
  void selectme_Click(int index);
  void amount_Change();
  void List1_Click();
  // The player picked the item at listIndex (counted from 1) of the chooser.
  void strainlist_ItemClick(const std::string& text, int listIndex);
  // Harvests the female of that slot before she finishes flowering.
  void harvest_Click(int index);
  void harvest_MouseDown(int index) { PressPicture(harvestimage, index, true); }
  void harvest_MouseUp(int index) { PressPicture(harvestimage, index, false); }
  void close_MouseDown() { closeimage.visible = true; }
  void close_MouseUp() { closeimage.visible = false; }
  void close_Click();
  void crossoff_Click() { Hide(); }

  // Buys the amount of the chosen strain at the price taken when it was chosen.
  void buy_Click();
  // Sells the chosen row at the market price, then closes the gap it leaves.
  void sell_Click();
  // Sells every row and reports the profit or loss of the whole stash at once.
  void sellall_Click();
  void buy_MouseDown() { buyimage.visible = true; }
  void buy_MouseUp() { buyimage.visible = false; }
  void sell_MouseDown() { sellimage.visible = true; }
  void sell_MouseUp() { sellimage.visible = false; }
  void sellall_MouseDown() { sellallimage.visible = true; }
  void sellall_MouseUp() { sellallimage.visible = false; }

  // Selects the board row of that strain, as the player's click on it would.
  void ChooseOnBoard(const std::string& name);

 private:
  void StoreEarlyHarvest(int slot);
  static void PressPicture(std::array<Picture, 3>& pictures, int index, bool pressed) {
    if (InRange(index, pictures)) pictures[index].visible = pressed;
  }
};

}  // namespace tamsel

#pragma once
// The frame the four shops share: the catalogue list with the chosen row's price
// and description, Buy and Close, the cross, and the buttons that switch shops.
// Each shop supplies its catalogue and what buying a row does.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

enum class ShopKind { Seeds, Compost, Lights, Equipment };

// One row of a shop's list. A heading is a title framed by dashes: no price,
// and it cannot be bought.
struct ShopRow {
  std::string_view text;
  std::string_view price;        // two decimals; empty for a heading
  std::string_view description;  // a heading's note, or nothing
  std::string_view soilPh = {};  // the compost shop's rows only
  bool IsHeading() const { return price.empty(); }
};

using ShopCatalogue = std::span<const ShopRow>;

// One of the three shop buttons below Close: its name in the window and the shop it opens.
struct ShopButton {
  const char* name;
  ShopKind target;
};

struct ShopDesign {
  ShopKind kind;
  const char* title;
  ShopCatalogue catalogue;
  int firstProductRow;  // counted from 1, as the list counts
  std::array<ShopButton, 3> buttons;
};

// The pressed picture of a button that opens the given shop.
const char* PressedShopButtonPicture(ShopKind target);

class ShopWindow : public Window {
 public:
  ShopWindow(Game& game, const ShopDesign& design);
  void Form_Load() override;

  const ShopDesign& Design() const { return design_; }

  // The shop's list (seeeds, compostandpots, lightsc or equipsel).
  ComboBox list;
  Text object{"0.00"};  // the chosen row's price
  Text info;            // its description
  Text coverup;         // its text, exactly as listed
  Text item;            // its number, counted from 1
  Text soilph{"0"};     // the chosen compost's soil pH
  Text cash{"0.00"};    // the shop's copy of the player's cash
  Label Label4;
  Picture buyimage{"art/pressed_buy.bmp", false};
  Picture closeimage{"art/pressed_close.bmp", false};
  // The pressed pictures of the three shop buttons, top to bottom.
  std::array<Picture, 3> shopimage;
  Picture crossoff{"art/close.bmp"};

  // The player picked the row at listIndex (from 1) of the list.
  void list_ItemClick(const std::string& text, int listIndex);
  void buy_MouseDown();
  void buy_MouseUp();
  void close_MouseDown();
  void close_MouseUp();
  void crossoff_Click();
  // The shop buttons, 0 to 2 from the top.
  void shop_MouseDown(int button);
  void shop_MouseUp(int button);

 protected:
  // A shop's refusal before anything else is looked at; it shows its own message.
  virtual bool RefusedEarly() { return false; }
  // Buys the chosen row; false when the shop refuses, after showing why.
  virtual bool Purchase() = 0;
  void PlayPaidSound();
  void SyncCashToMain();

 private:
  void ChooseRow(int number);
  bool HeadingChosen() const;
  void AttemptPurchase();

  const ShopDesign& design_;
};

// Shows the shop of that kind, loading it when it is not loaded.
void ShowShop(Game& game, ShopKind kind);

}  // namespace tamsel

#pragma once
// The potting dialog: compost bags, pots, potting and transplanting. A sprouting
// seed brings it up so the player can pot the seedling. Its elements are also the
// store of the potting supplies: the compost shop writes purchases into them.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

inline constexpr int kCompostBagPlaces = 5;
inline constexpr int kPotSizeCount = 4;

// The pot sizes by option index, smallest first, so the index is also their order.
struct PotSizeDesign {
  const char* caption;  // the option's text
  const char* code;     // the PotSize a plant potted in it gets
  int compostPerPot;    // units of compost one pot takes
};
inline constexpr std::array<PotSizeDesign, kPotSizeCount> kPotSizes{{
    {"3.5\" pot", "3.5", 1},
    {"5.0\" pot", "5.0", 2},
    {"1 gallon container", "1GAL", 3},
    {"3 gallon container", "3GAL", 4},
}};

// A bag bought holds this many units of compost.
inline constexpr int kUnitsInNewBag = 20;

class Compost : public Window {
 public:
  explicit Compost(Game& game);
  void Form_Load() override;

  // The five bag places. An empty name is an empty place.
  std::array<Text, kCompostBagPlaces> stype = PerPlace<Text>("");
  // The bag chosen for the next potting: exclusive options, enabled once the place held a bag.
  std::array<CheckBox, kCompostBagPlaces> typeselect = PerPlace<CheckBox>(false);
  std::array<Button, kCompostBagPlaces> dis = PerPlace<Button>(true);
  std::array<Check, kCompostBagPlaces> dislect = PerPlace<Check>(0);
  std::array<Text, kCompostBagPlaces> soilleft = PerPlace<Text>("0");
  std::array<Text, kCompostBagPlaces> sph = PerPlace<Text>("0");
  std::array<Text, kCompostBagPlaces> typen = PerPlace<Text>("0");
  std::array<Label, kCompostBagPlaces> contents = PerPlace<Label>("N/A", false);

  // The pots owned by size, and the size chosen: exclusive options, always enabled in play.
  std::array<Text, kPotSizeCount> numpots{Text("0"), Text("0"), Text("0"), Text("0")};
  std::array<CheckBox, kPotSizeCount> potsizes{CheckBox(true), CheckBox(true), CheckBox(true),
                                               CheckBox(true)};
  Text thepotsize{""};
  Text minussoil{"0"};

  // The additives: enabled once bought, ticked to add them to the next pots.
  CheckBox addverm{false};
  CheckBox addperl{false};

  // The pressed look of the hot spots, and the close cross.
  Picture okimage{"\\art\\compost_pressed_ok.bmp", false};
  Picture cancelimage{"\\art\\compost_pressed_cancel.bmp", false};
  Picture buyimage{"\\art\\compost_pressed_buy.bmp", false};
  std::array<Picture, kCompostBagPlaces> disimage =
      PerPlace<Picture>("\\art\\compost_pressed_discard.bmp", false);
  Picture crossoff{"\\art\\close.bmp"};

  void RefreshCompostBagLabels();
  void DiscardMarkedCompostBags();

  void dis_Click(int index);
  void stype_Change(int index);
  void potsizes_Click();
  void okbutton_Click();  // planting and transplanting
  void cancelbutton_Click() { Hide(); }
  void crossoff_Click() { Hide(); }
  void buycompost_Click();
  // A hot spot shows its pressed picture while a mouse button is held on it.
  void hotspot_MouseDown(Picture& image) { image.visible = true; }
  void hotspot_MouseUp(Picture& image) { image.visible = false; }

  // The bag place and pot size chosen, or -1 when none is.
  int ChosenBag() const;
  int ChosenPotSize() const;

 private:
  template <class Element, class... DesignValues>
  static std::array<Element, kCompostBagPlaces> PerPlace(const DesignValues&... design) {
    return {Element(design...), Element(design...), Element(design...), Element(design...),
            Element(design...)};
  }
  void typeselect_Click(int index);
  void potsizes_Select(int index);
};

}  // namespace tamsel

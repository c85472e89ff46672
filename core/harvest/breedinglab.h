#pragma once
// The breeding lab: a female place per plant slot, five male places and five
// bred strains. A chosen male pollinates a female; fourteen days later her seeds
// wait in a bred place for a name, and a named strain germinates like a seed.
// It keeps its values while hidden.
#include <array>
#include <optional>
#include <string>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

inline constexpr int kMalePlaces = 5;
inline constexpr int kBredPlaces = 5;
// A bred place holds no cross while its parentage reads this.
inline constexpr const char* kNoStrainInformation = "No strain information available";
// Typing this into a bred name gives the place's seeds up.
inline constexpr const char* kClearBredNameWord = "ZbQpcekL";
// A bred name box takes this many typed characters.
inline constexpr int kBredNameLength = 10;

// A refusal of the lab: its text, and whether the scientist gives it (a superstrain
// is his) rather than the ordinary message box.
struct LabRefusal {
  std::string text;
  bool byScientist = false;
};

class Breedinglab : public Window {
 public:
  explicit Breedinglab(Game& game);

  static constexpr const char* kCaption = "Breeding Lab";

  // A revealed female's strain per plant slot, "Empty" when none.
  std::array<Label, 3> femnem = PerSlot<Label>("Empty");
  std::array<Button, 3> pollinate = PerSlot<Button>(true);
  // Whether the female of a place has been pollinated; kept with a saved game.
  std::array<CheckBox, 3> beenpoll = PerSlot<CheckBox>(true);
  // The five male places; a revealed male takes the first that reads "Empty".
  std::array<Label, kMalePlaces> pname = Repeat<kMalePlaces, Label>("Empty");
  // The male chosen to give pollen: one option of the group, or none.
  std::array<CheckBox, kMalePlaces> selecta = Repeat<kMalePlaces, CheckBox>(true);

  // The bred strains: "None" when no seeds are ready, "Input" while they wait for
  // a name, then the name. Locked boxes take no typing.
  std::array<Text, kBredPlaces> newname = Repeat<kBredPlaces, Text>("None");
  std::array<bool, kBredPlaces> newnameLocked = Repeat<kBredPlaces, bool>(true);
  std::array<bool, kBredPlaces> newnameEnabled = Repeat<kBredPlaces, bool>(true);
  std::array<Label, kBredPlaces> nnamemix = Repeat<kBredPlaces, Label>(kNoStrainInformation);
  std::array<CheckBox, kBredPlaces> beenamed = Repeat<kBredPlaces, CheckBox>(true);
  // The bred place the name and germinate buttons act on: one option, or none (place 0).
  std::array<CheckBox, kBredPlaces> newstrains = Repeat<kBredPlaces, CheckBox>(true);

  // The pressed pictures of the buttons drawn on the window.
  std::array<Picture, 3> pollimage = PerSlot<Picture>("\\art\\lab_pressed_pollinate.bmp", false);
  Picture removeimage{"\\art\\lab_pressed_remove.bmp", false};
  Picture setnameimage{"\\art\\lab_pressed_set_name.bmp", false};
  Picture germinateimage{"\\art\\lab_pressed_germinate.bmp", false};
  Picture crossoff{"\\art\\close.bmp"};

  void femnem_Change(int index);
  void selecta_Click(int index);
  void pollinate_Click(int index);
  void pollinate_MouseDown(int index);
  void pollinate_MouseUp(int index);
  void remove_Click();
  void remove_MouseDown() { removeimage.visible = true; }
  void remove_MouseUp() { removeimage.visible = false; }
  void crossoff_Click() { Hide(); }

  void newname_Change(int index);
  void newname_Click(int index);
  void newstrains_Click(int index);
  void setname_Click();
  void setname_MouseDown() { setnameimage.visible = true; }
  void setname_MouseUp() { setnameimage.visible = false; }
  void germinate_Click();
  void germinate_MouseDown() { germinateimage.visible = true; }
  void germinate_MouseUp() { germinateimage.visible = false; }

  // The chosen bred place, place 0 when none is chosen.
  int ChosenBredPlace() const;

 private:
  void Refuse(const LabRefusal& refusal);
};

// Opens the lab in front of the main window; seeds that wait for a name (also
// after a load) can then be named.
void ShowBreedingLab(Game& game);

// Why the female of a place cannot be pollinated now, the first reason of all.
std::optional<LabRefusal> PollinationRefusal(const Breedinglab& lab, int female);
// Why the chosen bred place cannot take its name, the first reason of all.
std::optional<LabRefusal> NamingRefusal(const Breedinglab& lab, int place);

}  // namespace tamsel

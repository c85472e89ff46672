/*
 * Keeps the values as elements, so that a write can set off a rule. The constructor ties the
 * private _Change handlers to the health, rating, flowering percentage, deficiency counts, burn
 * count and prices, and a handler may rewrite the value or its neighbours. What is read back can
 * therefore differ from what was written. In the three-element arrays, one index is the same plant
 * throughout.
 */
#pragma once
// The game-state store: every value of a game that no window of its own shows.
// It is a hidden window, created with its design values on first use; discarding
// it is the only reset. Its change rules live here so no writer can bypass them.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

inline constexpr int kStrainPriceCount = 16;

class Data : public Window {
 public:
  // The rules are hooked up after the members have their design values, so the defaults below do
  // not run them. The handlers hold this object's address.
  explicit Data(Game& game);

  static constexpr const char* kTitle = "Data Storage";

  // The game clock and settings.
  Text time{"0"};
  Text AMPM{"Day"};
  Check oddeven{0};
  Text gametype{"full"};
  Text username{"New User"};
  Text storelight;
  Text phtest{"no"};
  Check phtester{0};
  Check growcomp{0};

  // The market, the loan and one-time flags.
  Text standardvalue{"5.70"};
  // A write runs strain_Change. With two random draws of 0.3, a price of 0.5 goes to 0.8, then
  // 1.1, and ends as "1.10".
  std::array<Text, kStrainPriceCount> strain;
  Text marketchange;
  Text marketstrain;
  Text marketcountdown;
  Text paybacktime{"0"};
  Check dealer{0};
  Check marketmsg{0};
  Check composttip{0};
  Check femalefirst{0};
  Text nutedecreasecount{"0"};

  // The hidden half of each plant slot.
  std::array<Text, 3> psex = PerSlot<Text>("");
  std::array<Text, 3> imgnum = PerSlot<Text>("");
  std::array<Text, 3> imageletter = PerSlot<Text>("");
  std::array<Text, 3> previousnum = PerSlot<Text>("0");
  std::array<Text, 3> pstart = PerSlot<Text>("0");
  std::array<Text, 3> pgerm = PerSlot<Text>("0");
  std::array<Text, 3> germcountdown = PerSlot<Text>("na");
  std::array<Text, 3> dudcount = PerSlot<Text>("0");
  std::array<Text, 3> unplant = PerSlot<Text>("0");
  std::array<Text, 3> veg = PerSlot<Text>("0");
  std::array<Text, 3> daysflowering = PerSlot<Text>("0");
  // A change to a number above 0 and below 2 shows the player an advice line.
  std::array<Text, 3> ppercent = PerSlot<Text>("0");
  // "120" is turned into "99" and "-5" into "0".
  std::array<Text, 3> phealth = PerSlot<Text>("0");
  // Starts at "0", but a change to 5 or less ends up as "5".
  std::array<Text, 3> rating = PerSlot<Text>("0");
  std::array<Check, 3> blocker = PerSlot<Check>(0);
  std::array<Text, 3> potsize = PerSlot<Text>("na");
  std::array<Text, 3> ph = PerSlot<Text>("na");
  std::array<Check, 3> perl = PerSlot<Check>(0);
  std::array<Check, 3> verm = PerSlot<Check>(0);
  std::array<Text, 3> waterlevel = PerSlot<Text>("0");
  std::array<Text, 3> nit = PerSlot<Text>("na");
  std::array<Text, 3> pho = PerSlot<Text>("na");
  std::array<Text, 3> pot = PerSlot<Text>("na");
  std::array<Text, 3> cal = PerSlot<Text>("na");
  std::array<Text, 3> nitadd = PerSlot<Text>("0");
  std::array<Text, 3> phoadd = PerSlot<Text>("0");
  std::array<Text, 3> potadd = PerSlot<Text>("0");
  std::array<Text, 3> caladd = PerSlot<Text>("0");
  std::array<Check, 3> nitdef = PerSlot<Check>(0);
  std::array<Check, 3> phodef = PerSlot<Check>(0);
  std::array<Check, 3> potdef = PerSlot<Check>(0);
  std::array<Check, 3> caldef = PerSlot<Check>(0);
  // Set this flag before its count: the count's rule does nothing unless the flag is already 1.
  std::array<Check, 3> nitrogendef = PerSlot<Check>(0);
  std::array<Check, 3> phosdef = PerSlot<Check>(0);
  std::array<Check, 3> potadef = PerSlot<Check>(0);
  std::array<Check, 3> magdef = PerSlot<Check>(0);
  // A change while its own flag is 1 clears the other two deficiencies and the burn flag, but not
  // the burn count.
  std::array<Text, 3> nitrogendefcount = PerSlot<Text>("0");
  std::array<Text, 3> phosdefcount = PerSlot<Text>("0");
  std::array<Text, 3> potadefcount = PerSlot<Text>("0");
  std::array<Text, 3> magdefcount = PerSlot<Text>("0");
  std::array<Check, 3> heatstress = PerSlot<Check>(0);
  std::array<Text, 3> heatstresscount = PerSlot<Text>("0");
  std::array<Check, 3> nutrientburn = PerSlot<Check>(0);
  // Only the exact text "1" ends the deficiencies; later counts leave them alone.
  std::array<Text, 3> nutrientburncount = PerSlot<Text>("0");
  std::array<Check, 3> phfluctuation = PerSlot<Check>(0);
  std::array<Text, 3> phfluctuationcount = PerSlot<Text>("0");
  std::array<Check, 3> beenpoll = PerSlot<Check>(0);
  std::array<Text, 3> fem = PerSlot<Text>("");
  std::array<Text, 3> pcount = PerSlot<Text>("0");
  std::array<Check, 3> clearplant = PerSlot<Check>(0);

 private:
  void phealth_Change();
  void rating_Change(int slot);
  void nitrogendefcount_Change(int slot);
  void phosdefcount_Change(int slot);
  void potadefcount_Change(int slot);
  void nutrientburncount_Change(int slot);
  void ppercent_Change(int slot);
  void strain_Change(int index);

  // One flag serves all the prices, because the settling loop writes only the price it was called
  // for.
  bool settlingPrice_ = false;
};

}  // namespace tamsel

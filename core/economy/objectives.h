#pragma once
// The objectives window: the seven objectives, the nine grower titles with the one
// held marked white, and the hidden count. It keeps its values while hidden.
#include <array>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

inline constexpr int kObjectiveCount = 7;
inline constexpr int kTitleCount = 9;
// A game this many hours old counts one achievement more.
inline constexpr double kVeteranHours = 10000;

// The objectives in the order of their lines obj(0..6).
enum class ObjectiveId {
  GrowAndSell,
  CleanGrow,
  BigHarvest,
  AllStrainsGrown,
  CashMillion,
  BreedOwnStrain,
  HarvestOwnStrain
};

inline constexpr std::array<const char*, kObjectiveCount> kObjectiveTexts{
    "Complete a grow and sell your harvest",
    "Complete a grow without any nutrient deficiencies",
    "Grow a plant that harvests over 125g",
    "Grow all strains listed in the seed section",
    "Increase the value of your cash to 1,000,000",
    "Breed two strains to create your own",
    "Grow and harvest your own strain"};

// Title k is earned by a count of k.
inline constexpr std::array<const char*, kTitleCount> kTitleNames{
    "Clueless",  "Newbie",   "Learning", "Average",          "Good",
    "Excellent", "Advanced", "Supreme",  "Ultimate Tamseler"};

// The colour of a title's text: white marks the title held, the others take the
// system's button-text colour.
enum class TitleColour { ButtonText, White };

class Objectives : public Window {
 public:
  using Window::Window;

  // The hidden count of achieved objectives, as plain decimal text.
  Text calc{"0"};
  // Whether each objective line obj(0..6) is bold: achieved. obj(4) is the cash one.
  std::array<bool, kObjectiveCount> objBold{};
  std::array<TitleColour, kTitleCount> titleColour = DesignTitleColours();

  Picture closeimage{"\\art\\pressed_close.bmp", false};
  Picture strainsgrownimage{"\\art\\pressed_strains_grown.bmp", false};

  void closebutton_Click() { Hide(); }
  void crossoff_Click() { Hide(); }
  void strainsgrownbutton_Click();
  void closebutton_MouseDown() { closeimage.visible = true; }
  void closebutton_MouseUp() { closeimage.visible = false; }
  void strainsgrownbutton_MouseDown() { strainsgrownimage.visible = true; }
  void strainsgrownbutton_MouseUp() { strainsgrownimage.visible = false; }

  // Once achieved an objective stays achieved for the rest of the game.
  void Achieve(ObjectiveId id) { objBold[static_cast<int>(id)] = true; }

  // Marks a title held, and the lower ones not; titles above it are left as they are.
  void HoldTitle(int title) {
    titleColour[title] = TitleColour::White;
    for (int lower = title - 1; lower >= 0; --lower) titleColour[lower] = TitleColour::ButtonText;
  }

 private:
  static std::array<TitleColour, kTitleCount> DesignTitleColours() {
    std::array<TitleColour, kTitleCount> colours{};
    colours[0] = TitleColour::White;
    return colours;
  }
};

}  // namespace tamsel

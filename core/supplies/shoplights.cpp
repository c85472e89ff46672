/*
 * Sells lamps, each known by the text of its row. Purchase hands that text to AddOwnedLamp, which
 * decides whether the lamp can be added; the two refusals end the sale unpaid, while success leads
 * to a message and an advice line worded for the player's difficulty.
 */
#include "supplies/shoplights.h"

#include <array>
#include <string>

#include "game/game.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/message_boxes.h"
#include "supplies/lightstock.h"

namespace tamsel {
namespace {

// A row's text is more than a label: it is the name passed to AddOwnedLamp and shown in the
// purchase message. Rewording a row therefore changes the name under which the lamp is bought. The
// headings are rows 1 and 8, so the first product is row 2.
constexpr std::array<ShopRow, 14> kLightRows{{
    {"------High Pressure Sodium (HPS)------", "", ""},
    {"70w HPS", "29.99", "70 watt High Power Sodium. Not suitable for more than one plant."},
    {"150w HPS", "49.99", "150 watt High Power Sodium."},
    {"250w HPS", "54.99", "250 watt High Power Sodium."},
    {"400w HPS", "59.99", "400 watt High Power Sodium."},
    {"600w HPS", "69.99", "600 watt High Power Sodium."},
    {"1000w HPS", "189.99", "1000 watt High Power Sodium."},
    {"------Metal Halide (MH)------", "", ""},
    {"70w MH", "34.99", "70 watt Metal Halide."},
    {"150w MH", "54.99", "150 watt Metal Halide."},
    {"250w MH", "59.99", "250 watt Metal Halide."},
    {"400w MH", "64.99", "400 watt Metal Halide."},
    {"600w MH", "74.99", "600 watt Metal Halide."},
    {"1000w MH", "199.99", "1000 watt Metal Halide."},
}};

constexpr ShopDesign kLightsDesign{ShopKind::Lights,
                                   "Lights Shopping",
                                   kLightRows,
                                   2,
                                   {{{"compost", ShopKind::Compost},
                                     {"seeds", ShopKind::Seeds},
                                     {"equipment", ShopKind::Equipment}}}};

// The shop opens on the smallest lamp with a word on where it fits.
constexpr const char* kOpening = "70 watt High Power Sodium. Suitable for a very small grow space.";

// Builds the message around the row's text: "70w HPS" gives "You have purchased a 70w HPS light."
// Novices get a further sentence on the light cycle and distance.
std::string PurchaseMessage(const std::string& lamp, Difficulty difficulty) {
  std::string text = "You have purchased a " + lamp +
                     " light. This light will now appear under Light Source on the plant tabs.";
  if (difficulty == Difficulty::Novice)
    text +=
        " You will need to set the light cycle in the second menu and also adjust the light "
        "distance.";
  return text;
}

// The lower the difficulty, the longer the advice. The default takes in each level other than
// Novice and Intermediate, so a new level would get the shortest text.
const char* PurchaseAdvice(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Novice:
      return "You have bought a new light, to use it select the light source menu on your plant "
             "tabs. You can set the amount of hours it is switched on from the light cycle menu.";
    case Difficulty::Intermediate:
      return "You have bought a new light, to use it select the light source menu on your plant "
             "tabs.";
    default:
      return "You have bought a new light.";
  }
}

}  // namespace

ShopCatalogue LightShopCatalogue() { return kLightRows; }

Shoplights::Shoplights(Game& game) : ShopWindow(game, kLightsDesign) {}

void Shoplights::Form_Load() {
  ShopWindow::Form_Load();
  // Must come after the shared loading, which has just set info to the description of row 2.
  // Picking that row again in the list brings the catalogue's own description back.
  info = kOpening;
}

bool Shoplights::Purchase() {
  const std::string lamp = coverup.get();
  // AddOwnedLamp both tests and stores, so nothing is left to deliver after Added. The two
  // refusals return false, and AttemptPurchase then leaves the cash alone.
  switch (AddOwnedLamp(game_, lamp)) {
    case LampPurchase::AlreadyOwned:
      ShowOrdinaryMessage(game_, "You have already purchased this light.");
      return false;
    case LampPurchase::NoSpace:
      ShowOrdinaryMessage(game_,
                          "You don't have any more available spaces to purchase a new light.");
      return false;
    case LampPurchase::Added:
      break;
  }
  // Read once so that the message and the advice are worded for the same level.
  const Difficulty difficulty = CurrentDifficulty(game_);
  ShowOrdinaryMessage(game_, PurchaseMessage(lamp, difficulty));
  ShowAdvice(game_, PurchaseAdvice(difficulty), AdviceIcon::Information);
  return true;
}

}  // namespace tamsel

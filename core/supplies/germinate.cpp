#include "supplies/germinate.h"

#include <cmath>
#include <optional>
#include <string>

#include "climate/light_cycles.h"
#include "economy/scientist.h"
#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/plant_tabs.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "store/strain_catalogue.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

int FirstEmptySlot(const Main1& main1) {
  for (int slot = 0; slot < 3; ++slot)
    if (!IsOccupied(main1, slot)) return slot;
  return -1;
}

int WholePart(double value) { return static_cast<int>(std::floor(value)); }

std::string StrainPicture(const std::string& strain) {
  return IsSuperstrain(strain) ? "\\images\\STR.bmp" : "\\images\\" + strain + ".bmp";
}

// The draw is always taken; a stock seed may then be made female regardless.
std::string DrawSex(Game& game, const std::string& strain, bool fromStock) {
  std::string sex = WholePart(2 * game.random.Next() + 1) == 1 ? "m" : "f";
  if (!fromStock) return sex;
  Data& data = game.windows.Get<Data>();
  if (data.femalefirst.get() == 0) {
    sex = "f";
    data.femalefirst = 1;
  }
  if (IsSuperstrain(strain)) sex = "f";
  return sex;
}

// Each plant gets a picture set no other plant holds: the draw moves up past taken sets.
int DrawPictureSet(Game& game) {
  const Data& data = game.windows.Get<Data>();
  int set = WholePart(4 * game.random.Next());
  if (set == 0) set = 1;
  for (int slot = 0; slot < 3; ++slot) {
    if (data.imgnum[slot].get() != std::to_string(set)) continue;
    set = set == 4 ? 1 : set + 1;
    slot = -1;
  }
  return set;
}

// How a bred seed (no stock row) germinates differently from a stock seed; the
// rest of the germination is the same for both.
struct SeedOrigin {
  SeedOrigin(Game& game, std::optional<int> row)
      : fromStock(row.has_value()),
        mayBeDud(fromStock),
        fillsLampLists(fromStock ? OwnsLamp(game)
                                 : game.windows.Get<Lightstock>().lselect[0].enabled),
        recordsStartHour(!fromStock) {}
  bool fromStock;         // charged, shown, announced, and maybe made female
  bool mayBeDud;          // a bred seed always comes up
  bool fillsLampLists;    // stock: a lamp is owned; bred: the first lamp place is in use
  bool recordsStartHour;  // the lab dates its plant from the sowing
};

void FillLampLists(Game& game, Main1& main1, int slot) {
  ComboBox& source = main1.psource[slot];
  source.enabled = true;
  source.list = OwnedLampNames(game);
  FillLightCycleList(game, slot, CycleListKind::VegetativeList);
}

std::string GerminatingAdvice(Game& game, const std::string& strain, bool fromStock) {
  std::string advice = "Your " + strain + " is now germinating.";
  if (fromStock && CurrentDifficulty(game) == Difficulty::Novice)
    advice += " Keep pressing the '+ 12:00' button to add 12 hours until it germinates.";
  return advice;
}

// A delay of 12 hours becomes 24; no delay at all makes a dud where one may be.
std::string DrawDueHour(Game& game, bool mayBeDud) {
  int delay = WholePart(8 * game.random.Next()) * 12;
  if (delay == 0 && mayBeDud) return "DUD";
  if (delay == 12) delay = 24;
  return ShortestDecimal(LeadingNumber(game.windows.Get<Data>().time.get()) + delay);
}

}  // namespace

void GerminateIntoFreeSlot(Game& game, const std::string& strain, std::optional<int> stockRow) {
  Main1& main1 = game.windows.Get<Main1>();
  const int s = FirstEmptySlot(main1);
  if (s < 0) return;
  const SeedOrigin origin(game, stockRow);
  const bool fromStock = origin.fromStock;
  Data& data = game.windows.Get<Data>();

  main1.pname[s].caption = strain;
  if (fromStock) main1.plight[s].toolTip = strain;
  main1.plants.captions[s] = strain;
  if (fromStock) {
    main1.strainload.file = StrainPicture(strain);
    main1.strainload.toolTip = strain;
  }
  data.psex[s] = DrawSex(game, strain, fromStock);
  main1.status[s].caption = PlantStage::Germinating;
  const int set = DrawPictureSet(game);
  data.imgnum[s] = std::to_string(set);
  data.imageletter[s] = std::to_string(set);
  if (RoundHalfEven(game.random.Next()) == 1) data.imageletter[s] = std::to_string(5 * set);
  main1.pselect[s].enabled = true;
  if (fromStock) ShowOrdinaryMessage(game, "Your " + strain + " is germinating.");
  if (origin.fillsLampLists) FillLampLists(game, main1, s);
  if (origin.recordsStartHour) data.pstart[s] = data.time.get();

  Seedstock& stock = game.windows.Get<Seedstock>();
  if (fromStock) AddToNumberText(stock.quantity[*stockRow], -1);
  AddToNumberText(stock.available, -1);

  ShowAdvice(game, GerminatingAdvice(game, strain, fromStock));
  CopyTabCaptionsToHeaders(main1);
  SetAdviceIcon(game, AdviceIcon::Information);
  data.pgerm[s] = DrawDueHour(game, origin.mayBeDud);

  if (!fromStock) return;
  for (int row = 0; row < kSeedRows; ++row)
    if (stock.quantity[row].get() == "0") EmptySeedRow(stock, row);
}

void Seedstock::germclick_MouseUp() {
  germover.visible = false;
  CountFreePlantSpaces();
  if (available.get() == "0") {
    ShowOrdinaryMessage(game_, "You don't have any more available spaces to grow!");
    return;
  }
  bool anySeeds = false;
  for (const Text& name : strain) anySeeds = anySeeds || !name.get().empty();
  if (!anySeeds) {
    ShowOrdinaryMessage(game_, "You don't have any seeds to germinate!");
    return;
  }
  const int row = ChosenRow();
  if (row < 0) {
    ShowOrdinaryMessage(game_, "You have not selected any seeds to germinate.");
    return;
  }
  GerminateIntoFreeSlot(game_, strain[row].get(), row);
}

}  // namespace tamsel

#include "shell/cheat_effects.h"

#include <memory>
#include <string_view>

#include "climate/equipment.h"
#include "economy/scientist.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "kernel/file_port.h"
#include "mainwindow/main1.h"
#include "savegames/data_folder_lock.h"
#include "savegames/saved_game_list.h"
#include "savegames/savingloading.h"
#include "store/data.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

void MarkGrown(Game& game, std::string_view strain) {
  if (const auto index = FindStrainIndex(strain))
    game.windows.Get<Strainsgrown>().bold[*index] = true;
}

// The list is read and replaced within one hold of the data folder, so a save of
// another game on the folder is not lost; the saved-games window reads the list
// again when next shown.
template <class Change>
void RewriteSavedGameList(Game& game, Change change) {
  if (const std::unique_ptr<HeldFolder> held = LockDataFolder(game)) {
    SavedGameList slots = ReadSavedGameList(game.folders);
    change(slots);
    WriteSavedGameList(*game.files, *held, game.folders, slots);
  }
  game.windows.Discard<Savingloading>();
}

}  // namespace

// The free plant spaces are left as they were counted.
void EmptySeedStock(Game& game) {
  Seedstock& stock = game.windows.Get<Seedstock>();
  for (int row = 0; row < kSeedRows; ++row) EmptySeedRow(stock, row);
  game.windows.Get<Scientist>().inprogress = 0;
}

void ResetBredStrains(Game& game) {
  Breedinglab& lab = game.windows.Get<Breedinglab>();
  for (int place = 0; place < 5; ++place) {
    lab.newname[place] = "None";
    lab.nnamemix[place].caption = "No strain information available";
    lab.beenamed[place].value = 0;
  }
}

// Slots 1 to 9 are read in full before the file is opened for writing, so the
// list is never left empty.
void ClearLastSaveSlot(Game& game) {
  RewriteSavedGameList(game, [](SavedGameList& slots) { slots.back() = kFreeSlot; });
}

void ResetSavedGameList(Game& game) {
  RewriteSavedGameList(game, [](SavedGameList& slots) { slots.fill(kFreeSlot); });
}

void ShowStateStore(Game& game) { game.windows.Show<Data>(); }

void SetCashTo1000(Game& game) { game.windows.Get<Main1>().cash.caption = "1000"; }

void MarkFeminizedStrainsGrown(Game& game) {
  for (std::string_view strain : {"Northern Bright", "Snow White", "PPP", "Kaya", "Venus"})
    MarkGrown(game, strain);
}

// Bred strains keep their price.
void SetAllStrainPricesToTen(Game& game) {
  Data& data = game.windows.Get<Data>();
  for (int index = 0; index < kStockStrainCount; ++index) data.strain[index] = "10";
}

// Empty slots too; the tabs show the sex when the plant reveals it.
void MakeAllPlantsFemale(Game& game) {
  for (Text& sex : game.windows.Get<Data>().psex) sex = "f";
}

void MarkNorthernLightsGrown(Game& game) { MarkGrown(game, "Northern Lights"); }

void MarkHazeGrown(Game& game) { MarkGrown(game, "Haze"); }

// As a purchase gives it, without the price and the message.
void GiveHumidifierCheat(Game& game) { GiveHumidifier(game); }

}  // namespace tamsel

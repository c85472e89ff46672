// Loading a saved game. The file is read and checked whole first, so a file that
// cannot be loaded leaves the game in play as it was. Then every window holding
// game state starts afresh, the saved lines go back through their elements in
// line order (so each element's change rule runs), what the file does not carry
// is rebuilt, and the main window takes over with one step to come.
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "kernel/file_port.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "mainwindow/plant_readouts.h"
#include "mainwindow/plant_tabs.h"
#include "savegames/after_load.h"
#include "savegames/data_folder_lock.h"
#include "savegames/save_lines.h"
#include "savegames/saved_game_reader.h"
#include "savegames/savingloading.h"
#include "shell/blank.h"
#include "shell/cheats.h"
#include "shell/credits.h"
#include "shell/loading.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// Lines 1 to 10 copy the list of saved games, which stays the one on disk; line 17
// repeats line 16; lines 447 and 448 are the end mark and the page in front.
constexpr int kFirstRestoredLine = 11;
constexpr int kRepeatedMaleLine = 17;
constexpr int kLastRestoredLine = 446;

struct ProgressStep {
  int line;
  double percent;
};
constexpr std::array<ProgressStep, 4> kRestoreSteps{{{100, 50}, {199, 60}, {300, 70}, {399, 80}}};

void SetProgress(Game& game, double percent) {
  game.windows.Get<Loading>().loadstate[1].value = percent;
}

void ShowProgress(Game& game, const std::string& title) {
  Loading& loading = game.windows.Get<Loading>();
  loading.Show();
  loading.whatdoing[1].caption = "Loading " + title + "...";
}

// The messages and offers went with the replaced game's other messages.
void DiscardStateWindows(WindowRegistry& windows) {
  windows.Discard<Breedinglab, Cheats, Compost, Credits, Data, Lightstock, Objectives, Payback,
                  Seedstock, Stashharvest, Strainsgrown, Watering, Main1>();
}

// A loaded game is past its start, whatever its mode.
void PrepareLoanForPayments(Payback& payback) {
  payback.Label1.visible = false;
  payback.paymentduelabel.visible = true;
  payback.payment.visible = true;
  payback.payamount.visible = true;
  payback.payimage.visible = true;
  payback.otext.caption =
      "To pay off part of your loan enter an amount above next to 'Pay:' and then click the "
      "'Pay' button.";
}

void ResetGame(Game& game, const std::string& title) {
  WindowRegistry& windows = game.windows;
  DiscardMessages(game);
  windows.Discard<Blank>();
  windows.Show<Blank>();
  ShowProgress(game, title);
  DiscardStateWindows(windows);
  // The first of these brings the main window back, which on the empty state
  // hides itself behind the new-game dialog until the hand-over.
  for (int slot = 0; slot < 3; ++slot) windows.Get<Main1>().psource[slot].enabled = true;
  PrepareLoanForPayments(windows.Get<Payback>());
}

// Each slot keeps its own saved cycle code: no lamp is chosen yet, so the
// copy between slots sharing a lamp would give all three the last one.
void RestoreLines(Game& game, const std::vector<std::string>& lines) {
  game.windows.Get<Main1>().keepCycleCodes = true;
  auto step = kRestoreSteps.begin();
  ForEachSaveLine(game, [&](int number, const LineElement& element) {
    if (number < kFirstRestoredLine || number > kLastRestoredLine || number == kRepeatedMaleLine)
      return;
    RestoreLine(element, lines[number - 1]);
    if (step != kRestoreSteps.end() && step->line == number) SetProgress(game, (step++)->percent);
  });
  game.windows.Get<Main1>().keepCycleCodes = false;
}

void Rebuild(Game& game, Savingloading& window) {
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3; ++slot)
    if (IsOccupied(main1, slot)) main1.pselect[slot].enabled = true;
  SetPlantTabCaptions(game, main1);
  LoadGrowthPictures(game);
  HoldSavedTitle(game);
  window.Hide();
  SetProgress(game, 100);
  game.windows.Show<Main1>();
  game.windows.Discard<Loading, Newgame>();
}

void HandOver(Game& game, Savingloading& window, const std::string& title) {
  WindowRegistry& windows = game.windows;
  ShowImportantMessage(game, "Saved game '" + title +
                                 "' has been loaded. You will need to reset all your light "
                                 "settings.");
  Main1& main1 = windows.Get<Main1>();
  for (Slider& distance : main1.plight) distance.value = 0;
  windows.Get<Data>().composttip = 1;
  window.currentgame = title;
  main1.callplus12 = 1;
  window.newgamet = "";
  main1.plants.Tab = 0;
  CopyTabCaptionsToHeaders(main1);
  RefillLightSourceLists(game);
  game.gameStarted = true;
  game.loanGameOver = false;
  main1.commandcall = "setdays";
}

// The read-outs the step would otherwise only redraw on its next run.
void RedrawReadouts(Game& game, const std::string& title) {
  WindowRegistry& windows = game.windows;
  Main1& main1 = windows.Get<Main1>();
  ColorHealthBars(game);
  RefreshWaterInfoLines(game, WaterLinesForm::WholeNumbers);
  const Blank& blank = windows.Get<Blank>();
  if (blank.humidifierEnabled && !blank.humidonEnabled) main1.humidity.enabled = true;
  for (int slot = 0; slot < 3; ++slot)
    if (!IsOccupied(main1, slot)) main1.plight[slot].enabled = false;
  ShowAdvice(game, "Game '" + title + "' has been loaded.");
  UpdateStashTotal(game);
  const Data& data = windows.Get<Data>();
  if (data.phtest.get() == "yes")
    for (int slot = 0; slot < 3; ++slot) main1.pph[slot].caption = data.ph[slot].get();
}

std::string LoadRefusal(const std::filesystem::path& file) {
  const std::optional<int> line = RefusedLineOf(file);
  if (!line) return "This saved game cannot be loaded.";
  return "This saved game cannot be loaded: line " + std::to_string(*line) +
         " holds a value the game cannot keep.";
}

}  // namespace

std::string Savingloading::SelectedTitle() const {
  const int row = gamelist.ListIndex;
  if (row < 0 || row >= static_cast<int>(gamelist.items.size())) return "";
  return gamelist.items[row];
}

void Savingloading::load_Click() {
  const std::string title = SelectedTitle();
  if (title.empty()) {
    ShowOrdinaryMessage(game_, "You need to select a game from the list.");
    Show();
    return;
  }
  // Whatever an earlier run left in the staging file, it starts at rest; the load
  // itself keeps its lines in memory, so another game holding the folder only
  // leaves this for the next save.
  if (const std::unique_ptr<HeldFolder> held = LockDataFolder(game_)) SetScratchAtRest(*held);
  // A title the save could not write again stays on the list, but is not played.
  if (!IsSavedGameTitle(title)) {
    ShowOrdinaryMessage(game_, "The saved game '" + title +
                                   "' cannot be loaded: a title holds 1 to 20 letters, A to Z "
                                   "or a to z, and nothing else.");
    Show();
    return;
  }
  const std::filesystem::path file = game_.folders.Data(title + ".txt");
  const std::optional<std::vector<std::string>> lines = ReadSavedGame(file);
  if (!lines) {
    ShowOrdinaryMessage(game_, LoadRefusal(file));
    Show();
    return;
  }
  ResetGame(game_, title);
  saveFileName = title + ".txt";
  SetProgress(game_, 45);
  RestoreLines(game_, *lines);
  SetProgress(game_, 90);
  Rebuild(game_, *this);
  HandOver(game_, *this, title);
  RedrawReadouts(game_, title);
}

}  // namespace tamsel

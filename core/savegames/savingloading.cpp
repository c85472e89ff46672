#include "savegames/savingloading.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "game/game.h"
#include "kernel/ascii_case.h"
#include "kernel/clean_string.h"
#include "kernel/file_port.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/plant_tabs.h"
#include "savegames/data_folder_lock.h"
#include "savegames/save_lines.h"
#include "savegames/saved_game_reader.h"
#include "savegames/scrambler.h"
#include "shell/loading.h"

namespace tamsel {
namespace {

bool IsFree(const std::string& slot) { return slot == kFreeSlot || slot.empty(); }

// Names the game's own files take, and the title of a game not yet saved.
bool IsReservedName(const std::string& title) {
  constexpr std::array<std::string_view, 5> kReserved{"tg", "gdata", "liveupdate", "url",
                                                      "untitled"};
  return std::ranges::any_of(
      kReserved, [&](std::string_view name) { return SameIgnoringAsciiCase(title, name); });
}

void SetProgress(Game& game, double percent) {
  game.windows.Get<Loading>().loadstate[1].value = percent;
}

std::string SaveFailure(const std::string& reason) {
  return "Your game could not be saved. " + reason;
}

constexpr const char* kFolderTaken =
    "Another game is saving into the same folder and did not finish; nothing was changed. "
    "Please try again.";

}  // namespace

Savingloading::Savingloading(Game& game) : Window(game) {
  newgamet.OnChange([this] { newgamet_Change(); });
}

// A missing or short list reads as free slots.
void Savingloading::Form_Load() { ShowList(ReadSavedGameList(game_.folders)); }

void Savingloading::ShowList(const SavedGameList& slots) {
  gamelist.items.clear();
  for (int slot = 0; slot < kSaveSlots; ++slot) listd[slot] = slots[slot];
  for (const Text& slot : listd)
    if (slot.get() != kFreeSlot) gamelist.items.push_back(slot.get());
}

// Another game on the folder may have saved since the window read the list; the
// entry chosen stays chosen while the list still names it.
void Savingloading::ReadListAfresh() {
  const std::string chosen = SelectedTitle();
  ShowList(ReadSavedGameList(game_.folders));
  const auto entry = std::find(gamelist.items.begin(), gamelist.items.end(), chosen);
  gamelist.ListIndex = chosen.empty() || entry == gamelist.items.end()
                           ? -1
                           : static_cast<int>(entry - gamelist.items.begin());
}

void Savingloading::newgamet_Change() {
  newgamet = CleanTheString(newgamet.get(), kLetters).substr(0, kTitleLength);
}

void Savingloading::close_Click() {
  newgamet = "";
  Hide();
}

void Savingloading::save_Click() {
  if (!save.enabled) return;
  Main1& main1 = game_.windows.Get<Main1>();
  main1.plants.Tab = 0;
  CopyTabCaptionsToHeaders(main1);
  const bool update = currentgame.get() != kUntitled;
  if (!update) TakeChosenTitle();
  // Held from reading the list to replacing it, so two games never interleave.
  const std::unique_ptr<HeldFolder> held = LockDataFolder(game_);
  if (!held) {
    ShowOrdinaryMessage(game_, SaveFailure(kFolderTaken));
    return;
  }
  ReadListAfresh();
  if (update)
    UpdateCurrentGame(*held);
  else
    SaveNewGame(*held);
}

// The entry the player chose in the list as it was shown, when no title is typed.
void Savingloading::TakeChosenTitle() {
  const std::string chosen = SelectedTitle();
  if (!IsFree(chosen) && newgamet.get().empty()) newgamet = chosen;
}

void Savingloading::UpdateCurrentGame(const HeldFolder& held) {
  const std::string title = currentgame;
  saveFileName = title + ".txt";
  if (const std::optional<std::string> failure = WriteGame(held)) {
    ShowOrdinaryMessage(game_, SaveFailure(*failure));
    return;
  }
  ShowOrdinaryMessage(game_, "Saved game '" + title + "' has been updated." + UnkeptEntriesNote());
}

void Savingloading::SaveNewGame(const HeldFolder& held) {
  const std::string title = newgamet;
  if (const std::optional<std::string> refusal = NewTitleRefusal(title)) {
    ShowOrdinaryMessage(game_, *refusal);
    return;
  }
  const auto slot =
      std::find_if(listd.begin(), listd.end(), [](const Text& t) { return IsFree(t); });
  const std::string previous = *slot;
  *slot = title;
  saveFileName = title + ".txt";
  Loading& loading = game_.windows.Get<Loading>();
  loading.Show();
  loading.whatdoing[1].caption = "Saving " + title + "...";
  loading.loadstate[1].value = 5;
  const std::optional<std::string> failure = WriteNewGame(held);
  SetProgress(game_, 100);
  game_.windows.Discard<Loading>();
  if (failure) {
    // Nothing of the list changes when the game could not be kept.
    *slot = previous;
    ShowOrdinaryMessage(game_, SaveFailure(*failure));
    return;
  }
  currentgame = title;
  gamelist.items.push_back(title);
  newgamet = "";
  ShowOrdinaryMessage(game_, "Game saved as '" + title + "'." + UnkeptEntriesNote());
}

// The game's file counts only once the list names it: when the list cannot be
// written, the file goes again, and one that a freed slot left under the same
// title comes back.
std::optional<std::string> Savingloading::WriteNewGame(const HeldFolder& held) {
  const std::filesystem::path file = game_.folders.Data(saveFileName);
  const bool existed = std::filesystem::exists(file);
  const std::vector<std::string> earlier = ReadFileLines(file);
  if (std::optional<std::string> failure = WriteGame(held)) return failure;
  const std::optional<std::string> failure = WriteSavedGameList(held);
  if (failure && !existed) game_.files->Remove(held, file);
  if (failure && existed) ReplaceFileLines(*game_.files, held, file, earlier);
  return failure;
}

std::optional<std::string> Savingloading::NewTitleRefusal(const std::string& title) const {
  if (title.empty()) return "You need to give your new game a title.";
  const auto named = [&](const Text& slot) { return slot.get() == title; };
  if (std::any_of(listd.begin(), listd.end(), named))
    return "You already have a saved game by this name.";
  // Another save's file, or one of the game's own, on a disk that ignores case.
  const auto sameFile = [&](const Text& slot) {
    return !IsFree(slot) && SameIgnoringAsciiCase(slot.get(), title);
  };
  if (IsReservedName(title) || std::any_of(listd.begin(), listd.end(), sameFile))
    return "You cannot use this name for a saved game.";
  if (!IsFree(listd[kSaveSlots - 1])) return "You do not have any more space to save games.";
  return std::nullopt;
}

// The lines are built, checked as the load will check them and scrambled whole
// before the file is touched, and the file is replaced only once the new one is
// complete, so a failed save keeps the previous one. What an earlier save that
// was cut off left behind goes first.
std::optional<std::string> Savingloading::WriteGame(const HeldFolder& held) {
  FilePort& files = *game_.files;
  const Folders& folders = game_.folders;
  RemoveStaleTemporaries(files, held);
  std::vector<std::string> lines = BuildSaveLines(game_);
  // The copy of the list leaves out what no saved game can be called.
  for (int slot = 0; slot < kSaveSlots; ++slot)
    if (!IsListEntry(lines[slot])) lines[slot] = kFreeSlot;
  std::optional<std::string> failure;
  if (const std::optional<int> line = LineASavedGameCannotHold(lines))
    failure = "The game holds a value that a saved game cannot keep (line " +
              std::to_string(*line) + ").";
  else if (const auto scrambled = ScrambleLines(lines))
    failure = ReplaceFileLines(files, held, folders.Data(saveFileName), *scrambled);
  else
    failure = "The game holds a character that a saved game cannot keep.";
  SetScratchAtRest(held);
  SetProgress(game_, 90);
  return failure;
}

// The plain lines of a save never stand in the staging file, so a save cut off
// leaves none readable; a staging file that cannot be set at rest goes.
void Savingloading::SetScratchAtRest(const HeldFolder& held) {
  const std::filesystem::path scratch = game_.folders.Data(kScratchFile);
  const std::vector<std::string> atRest{""};
  if (ReadFileLines(scratch) == atRest) return;
  if (ReplaceFileLines(*game_.files, held, scratch, atRest)) game_.files->Remove(held, scratch);
}

// Tells the player which titles of the list the saved game left out.
std::string Savingloading::UnkeptEntriesNote() const {
  std::string names;
  for (const Text& slot : listd)
    if (!IsListEntry(slot.get())) names += (names.empty() ? "'" : ", '") + slot.get() + "'";
  if (names.empty()) return "";
  return " The list of saved games holds names that are not titles (1 to 20 letters, A to Z or "
         "a to z), and the saved game leaves them out: " +
         names + ".";
}

std::optional<std::string> Savingloading::WriteSavedGameList(const HeldFolder& held) {
  SavedGameList slots;
  for (int slot = 0; slot < kSaveSlots; ++slot) slots[slot] = listd[slot].get();
  return tamsel::WriteSavedGameList(*game_.files, held, game_.folders, slots);
}

}  // namespace tamsel

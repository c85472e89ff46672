#pragma once
// The saved-games window: the list of ten saved games, saving and loading.
// It keeps its values while hidden.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "kernel/elements.h"
#include "kernel/window.h"
#include "savegames/saved_game_list.h"

namespace tamsel {

// The title of a game that has not been saved yet.
inline constexpr const char* kUntitled = "Untitled";
// The staging file: one empty line at rest. Saves and loads keep their plain lines
// in memory, never in a file.
inline constexpr const char* kScratchFile = "gdata.txt";

class Savingloading : public Window {
 public:
  explicit Savingloading(Game& game);
  void Form_Load() override;
  // Another game on the folder may have saved since the window last showed.
  void Showing() override { ReadListAfresh(); }

  Label Label4{"Save / Load Game"};
  Label Label6{"Current Game:"};
  Text currentgame{kUntitled};
  Label Label3{"Saved Games"};
  ListBox gamelist;
  Label Label5{"Save New Game"};
  Text newgamet;  // letters only, at most 20
  Button save{false};
  Button load;
  Button close;
  Picture saveimage{"\\art\\pressed_save.bmp", false};
  Picture loadimage{"\\art\\pressed_load.bmp", false};
  Picture closeimage{"\\art\\pressed_close.bmp", false};
  Picture crossoff{"\\art\\close.bmp"};
  // The window's copy of the list file, one title or a blank per slot.
  std::array<Text, kSaveSlots> listd = Repeat<kSaveSlots, Text>(kFreeSlot);
  // The file of the save being written or read.
  std::string saveFileName;

  void save_Click();
  // Replaces the game in play by the saved game selected in the list.
  void load_Click();
  void close_Click();
  void crossoff_Click() { Hide(); }
  void newgamet_Change();
  void save_MouseDown() { saveimage.visible = true; }
  void save_MouseUp() { saveimage.visible = false; }
  void load_MouseDown() { loadimage.visible = true; }
  void load_MouseUp() { loadimage.visible = false; }
  void close_MouseDown() { closeimage.visible = true; }
  void close_MouseUp() { closeimage.visible = false; }

 private:
  void ShowList(const SavedGameList& slots);
  void ReadListAfresh();
  void TakeChosenTitle();
  void UpdateCurrentGame(const HeldFolder& held);
  void SaveNewGame(const HeldFolder& held);
  std::optional<std::string> NewTitleRefusal(const std::string& title) const;
  // Writes the game under saveFileName; the reason when it could not. These and the
  // staging file's reset ask for the data folder held.
  std::optional<std::string> WriteGame(const HeldFolder& held);
  // The same for a new title, with the list that names it.
  std::optional<std::string> WriteNewGame(const HeldFolder& held);
  void SetScratchAtRest(const HeldFolder& held);
  std::string UnkeptEntriesNote() const;
  std::optional<std::string> WriteSavedGameList(const HeldFolder& held);
  std::string SelectedTitle() const;
};

}  // namespace tamsel

#pragma once
// The music player. It plays the three background tracks in a round and is driven
// by command words that other windows write into its hidden command box. Shown, it
// also has player buttons, a file browser and a playlist editor.
#include <array>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "kernel/elements.h"
#include "kernel/window.h"

namespace tamsel {

// The background tracks the player starts with, in playing order.
inline constexpr std::array<const char*, 3> kPlayerTracks{
    "\\music\\track1.wma", "\\music\\track2.wma", "\\music\\track3.wma"};

// A list whose rows the player can select several of at once.
struct MultiListBox {
  std::vector<std::string> items;
  std::set<int> selected;
  int ListIndex = -1;  // the current row; -1 when none is

  void Clear() {
    items.clear();
    selected.clear();
    ListIndex = -1;
  }
  // The current row's text; empty when no row is current.
  std::string text() const;
};

class FrmPlayer : public Window {
 public:
  explicit FrmPlayer(Game& game);
  void Form_Load() override;
  void Form_Unload() override;

  // Window sizes, in twips.
  static constexpr int kTallHeight = 3855, kShortHeight = 1410, kOpenWidth = 6870;
  static constexpr int kVolumeMax = 300, kVolumeNormal = 150;

  std::string caption = "Player";
  // Little more than a title bar, wide enough to read the track in its caption.
  int Width = 3600, Height = 540;

  Text command;  // every change runs command_Change
  std::string txtSong;
  Button cmdPlay, cmdPause, cmdStop, cmdBack, cmdNext;
  Slider slVolume{0, kVolumeMax};
  WindowTimer Timer1{3000, false};
  ComboBox cmbDrives;
  MultiListBox lstFiles;
  Button cmdUp;
  Button cmdAdd{false}, cmdRemove{false}, cmdClear{false};
  ListBox lstSelected;
  Label lblHide{">>"};

  // Full paths of the tracks; entry n is playlist[n - 1].
  std::vector<std::filesystem::path> playlist;
  int currentTrack = 0;  // 0: none
  int baseVolume = 0;
  std::string browseDrive;
  std::string browseFolder;  // empty for the drive's root, else "/" and names joined by "/"

  void command_Change();
  void cmdPlay_Click();
  void cmdPause_Click();
  void cmdStop_Click();
  void cmdNext_Click();
  void cmdBack_Click();
  void Timer1_Timer();
  void lstSelected_DblClick();
  void slVolume_Change() { ApplyVolumeFromSlider(); }
  void cmbDrives_Click();
  void lstFiles_Click();
  void cmdUp_Click();
  void cmdAdd_Click();
  void cmdRemove_Click();
  void cmdClear_Click();
  void lblHide_Click();
  void lblHide_DblClick() { lblHide_Click(); }
  void lblHide_MouseMove();
  void Form_MouseMove();

 private:
  int Entries() const { return static_cast<int>(playlist.size()); }
  void OpenCurrentTrack();
  void ShowTrack();
  void EnablePlaylistButtons(bool enabled);
  void ApplyVolumeFromSlider();
  // Remove and Clear may take away the entry that plays.
  void KeepCurrentTrackInRange();
  std::filesystem::path BrowsedFolder() const;
  void ListFolder(const std::filesystem::path& folder, const std::string& filter);
};

}  // namespace tamsel

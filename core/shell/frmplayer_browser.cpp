// The music player's file browser and playlist editor.
#include <algorithm>

#include "game/game.h"
#include "shell/frmplayer.h"

namespace tamsel {

namespace {

// Folders are listed by full path and files by name, so only a folder row has a slash.
bool IsFolderRow(const std::string& row) { return row.find('/') != std::string::npos; }

}  // namespace

// The leading slash is cut off because joining a path that starts at the root would replace the
// drive's own path instead of extending it: "/music/old" is joined as "music/old".
std::filesystem::path FrmPlayer::BrowsedFolder() const {
  const std::filesystem::path drive(browseDrive);
  return browseFolder.empty() ? drive : drive / browseFolder.substr(1);
}

// Files first, by name, then the subfolders by full path.
void FrmPlayer::ListFolder(const std::filesystem::path& folder, const std::string& filter) {
  FolderPort& folders = *game_.folderBrowser;
  for (const FolderEntry& file : folders.Files(folder))
    if (file.path.string().find(filter) != std::string::npos) lstFiles.items.push_back(file.name);
  for (const FolderEntry& sub : folders.Subfolders(folder))
    lstFiles.items.push_back(sub.path.string());
}

// The drive is recorded and the folder reset before the readiness check, so a drive that is not
// ready leaves an empty list positioned at its root.
void FrmPlayer::cmbDrives_Click() {
  lstFiles.Clear();
  if (cmbDrives.text.empty()) return;
  browseDrive = cmbDrives.text;
  browseFolder.clear();
  if (game_.folderBrowser->IsReady(browseDrive))
    ListFolder(browseDrive, "wma");
  else
    game_.ports.systemMessage.Show("Drives not ready");
}

void FrmPlayer::lstFiles_Click() {
  const std::string row = lstFiles.text();
  // With several rows selected the player is picking files to add, so no folder is opened.
  if (lstFiles.selected.size() > 1 || !IsFolderRow(row)) return;
  const std::filesystem::path folder(row);
  lstFiles.Clear();
  // Only the last part of the row's full path is appended, which keeps browseFolder relative to
  // the drive and in step with the list.
  browseFolder += "/" + folder.filename().string();
  ListFolder(folder, ".wma");
}

void FrmPlayer::cmdUp_Click() {
  if (browseDrive.empty()) return;
  // Taken before browseFolder is shortened, because Parent needs the folder being left.
  const std::filesystem::path folder = BrowsedFolder();
  // At the root rfind gives npos, which erase would reject by throwing; min turns it into the
  // size, so nothing is erased. Otherwise the last part goes: "/music/old" becomes "/music", and
  // "/music" becomes empty.
  browseFolder.erase(std::min(browseFolder.size(), browseFolder.rfind('/')));
  lstFiles.Clear();
  ListFolder(game_.folderBrowser->Parent(folder).value_or(folder), "wma");
}

void FrmPlayer::cmdAdd_Click() {
  if (IsFolderRow(lstFiles.text())) return;
  for (const int row : lstFiles.selected) {
    if (row < 0 || row >= static_cast<int>(lstFiles.items.size())) continue;
    const std::string& name = lstFiles.items[row];
    // Both lists grow together, the path here and the name below, so that a row in lstSelected
    // still finds its entry in playlist.
    playlist.push_back(BrowsedFolder() / name);
    lstSelected.items.push_back(name);
  }
}

void FrmPlayer::cmdRemove_Click() {
  const int row = lstSelected.ListIndex;
  if (row < 0 || row >= Entries()) return;
  lstSelected.items.erase(lstSelected.items.begin() + row);
  lstSelected.ListIndex = -1;
  playlist.erase(playlist.begin() + row);
  KeepCurrentTrackInRange();
}

// With no entries left the clamp brings currentTrack to 0. The music port is not told to stop, so
// a track that is playing goes on.
void FrmPlayer::cmdClear_Click() {
  playlist.clear();
  lstSelected.Clear();
  KeepCurrentTrackInRange();
}

}  // namespace tamsel

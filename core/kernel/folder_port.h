#pragma once
// Looking through the machine's drives and folders, for the music player's file
// browser. Tests put a made-up tree in its place.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tamsel {

struct FolderEntry {
  std::string name;
  std::filesystem::path path;  // full path
};

class FolderPort {
 public:
  virtual ~FolderPort() = default;
  // The places a player can browse from, as full paths, in the order to offer them.
  virtual std::vector<std::filesystem::path> Drives() = 0;
  // False for a drive that cannot be read now (unplugged, unmounted).
  virtual bool IsReady(const std::filesystem::path& drive) = 0;
  // Each sorted by name; an unreadable folder has none.
  virtual std::vector<FolderEntry> Files(const std::filesystem::path& folder) = 0;
  virtual std::vector<FolderEntry> Subfolders(const std::filesystem::path& folder) = 0;
  // None for a drive's root.
  virtual std::optional<std::filesystem::path> Parent(const std::filesystem::path& folder) = 0;
};

// The real file system: the root and the player's home folder.
FolderPort& DiskFolders();

}  // namespace tamsel

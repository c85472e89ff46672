/*
 * Reads directories from disk on each call and caches nothing. Files and subfolders come from one
 * scan that keeps the entries whose directory test matches the wanted kind, so whatever is not a
 * directory counts as a file. Read errors go into error codes instead of exceptions and end the
 * scan with the entries found so far.
 */
#include "kernel/folder_port.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace tamsel {
namespace {

namespace fs = std::filesystem;

// Entries of one kind; a folder that cannot be read, or an entry that vanishes
// while it is read, simply lists less.
std::vector<FolderEntry> Entries(const fs::path& folder, bool wantFolders) {
  std::vector<FolderEntry> found;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (it->is_directory(ignored) == wantFolders)
      found.push_back({it->path().filename().string(), it->path()});
  }
  std::sort(found.begin(), found.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return found;
}

class FolderDisk final : public FolderPort {
 public:
  std::vector<fs::path> Drives() override {
    std::vector<fs::path> drives{"/"};
    // An unset or empty HOME leaves only the root.
    if (const char* home = std::getenv("HOME"); home && *home) drives.emplace_back(home);
    return drives;
  }
  bool IsReady(const fs::path& drive) override {
    std::error_code error;
    fs::directory_iterator probe(drive, error);
    return !error;
  }
  std::vector<FolderEntry> Files(const fs::path& folder) override { return Entries(folder, false); }
  std::vector<FolderEntry> Subfolders(const fs::path& folder) override {
    return Entries(folder, true);
  }
  std::optional<fs::path> Parent(const fs::path& folder) override {
    const fs::path plain = folder.lexically_normal();
    if (plain == plain.root_path() || !plain.has_parent_path()) return std::nullopt;
    // A trailing slash leaves an empty last part, which has to go first: "/music/rock/" becomes
    // "/music/rock" and then "/music", the same answer as for "/music/rock".
    return plain.has_filename() ? plain.parent_path() : plain.parent_path().parent_path();
  }
};

}  // namespace

FolderPort& DiskFolders() {
  static FolderDisk disk;
  return disk;
}

}  // namespace tamsel

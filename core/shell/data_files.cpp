/*
 * Gathers the names of the help and music files, checks them against the asset folder and words
 * the result for the player. MissingDataFiles goes through NamedDataFiles first and the generated
 * names after, and MissingDataMessage names files from the front of that list, so help and music
 * files are named before generated ones. The listings last for one call, so a later check reads
 * the disk afresh.
 */
#include "shell/data_files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <unordered_set>

#include "shell/frmplayer.h"
#include "shell/helpfiles.h"

namespace tamsel {
namespace {

// More names than this would bury the sentence; the count says the rest.
constexpr std::size_t kNamesShown = 5;

// The regular files of each folder asked about, listed once: a look-up per file would
// cost over a thousand system calls at every start.
class FolderListings {
 public:
  // try_emplace adds an empty set only for a folder not seen before, and only then is the disk
  // read. An unreadable folder keeps its empty set, so its files count as missing and it is not
  // tried again. Names must match exactly, case included.
  bool IsFile(const std::filesystem::path& path) {
    const auto [listing, isNew] = folders_.try_emplace(path.parent_path().native());
    if (isNew) listing->second = RegularFiles(path.parent_path());
    return listing->second.contains(path.filename().native());
  }

 private:
  static std::unordered_set<std::string> RegularFiles(const std::filesystem::path& folder) {
    std::unordered_set<std::string> files;
    std::error_code error;
    // The error_code forms are used because the plain constructor and ++ would throw. A folder
    // that is absent or fails midway ends the loop with the names found so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      // Kept apart from the loop's error, so one entry that cannot be examined is skipped without
      // ending the listing.
      std::error_code ignored;
      if (entry->is_regular_file(ignored)) files.insert(entry->path().filename().native());
    }
    return files;
  }

  std::unordered_map<std::string, std::unordered_set<std::string>> folders_;
};

std::string ShownNames(const std::vector<std::string>& missing) {
  std::string shown;
  const std::size_t count = std::min(missing.size(), kNamesShown);
  for (std::size_t i = 0; i < count; ++i)
    shown += (i ? ", " : "") + RelativeGamePath(missing[i]).generic_string();
  // With 7 missing, five names are shown, followed by " and 2 more".
  if (missing.size() > count) shown += " and " + std::to_string(missing.size() - count) + " more";
  return shown;
}

}  // namespace

std::vector<std::string> NamedDataFiles() {
  std::vector<std::string> names;
  for (const std::string_view topic : HelpTopicFiles())
    names.push_back(std::string(kHelpFolder) + std::string(topic));
  names.insert(names.end(), kPlayerTracks.begin(), kPlayerTracks.end());
  return names;
}

std::vector<std::string> MissingDataFiles(const Folders& folders,
                                          std::span<const std::string_view> generated) {
  std::vector<std::string> missing;
  FolderListings listings;
  for (const std::string& name : NamedDataFiles())
    if (!listings.IsFile(folders.Asset(name))) missing.push_back(name);
  for (const std::string_view name : generated)
    if (!listings.IsFile(folders.Asset(name))) missing.emplace_back(name);
  return missing;
}

std::string MissingDataMessage(const Folders& folders, const std::vector<std::string>& missing) {
  if (missing.empty()) return "";
  const std::string folder = folders.AssetFolder().generic_string();
  std::error_code ignored;
  // Checked before the names are used, since without the folder every file would be missing and
  // the list would hide the real cause. A failed query also counts as no folder.
  if (!std::filesystem::is_directory(folders.AssetFolder(), ignored))
    return "the game's data folder " + folder +
           " is missing. The game runs without its "
           "pictures, sounds, music and help; reinstalling the game should bring them back.";
  const bool one = missing.size() == 1;
  const std::string what =
      one ? "a file of the game is" : std::to_string(missing.size()) + " files of the game are";
  const std::string them = one ? "it" : "them";
  return what + " missing from " + folder + ": " + ShownNames(missing) +
         ". The game runs without " + them + "; reinstalling the game should bring " + them +
         " back.";
}

}  // namespace tamsel

#include "shell/data_files.h"

#include <filesystem>
#include <system_error>

#include "shell/frmplayer.h"
#include "shell/helpfiles.h"

namespace tamsel {

std::vector<std::string> NamedDataFiles() {
  std::vector<std::string> names;
  for (const std::string_view topic : HelpTopicFiles())
    names.push_back(std::string(kHelpFolder) + std::string(topic));
  names.insert(names.end(), kPlayerTracks.begin(), kPlayerTracks.end());
  return names;
}

std::vector<std::string> MissingDataFiles(const Folders& folders) {
  std::vector<std::string> missing;
  for (const std::string& name : NamedDataFiles()) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(folders.Asset(name), ignored)) missing.push_back(name);
  }
  return missing;
}

}  // namespace tamsel

#include "kernel/folders.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace tamsel {

std::filesystem::path Folders::DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "tamsel";
  const char* home = std::getenv("HOME");
  const std::filesystem::path base = (home && *home) ? home : ".";
  return base / ".local" / "share" / "tamsel";
}

// Joined as text and made a path once: appending part by part parses the path again each time.
std::filesystem::path RelativeGamePath(std::string_view name) {
  std::string result;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (!part.empty() && part != "." && part != "..") {
      if (!result.empty()) result += '/';
      result += part;
    }
    start = end + 1;
  }
  return result;
}

std::filesystem::path Folders::Asset(std::string_view name) const {
  return assets_ / RelativeGamePath(name);
}

std::filesystem::path Folders::Data(std::string_view name) const {
  std::error_code ignored;  // a folder we cannot create shows up when the file is opened
  std::filesystem::create_directories(data_, ignored);
  return data_ / RelativeGamePath(name);
}

}  // namespace tamsel

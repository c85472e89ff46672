#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

namespace tamsel::testing {

// An empty folder of this test process's own under the system's temporary folder.
inline std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (name + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace tamsel::testing

#pragma once
// A file replaced as the game replaces one, for tests that lay out a folder.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/file_port.h"

namespace tamsel::testing {

// Holds the file's folder for the write, as every write of the game does.
inline std::optional<std::string> ReplaceHeld(FilePort& files, const std::filesystem::path& file,
                                              const std::vector<std::string>& lines) {
  const std::unique_ptr<HeldFolder> held = LockFolder(files, file.parent_path());
  if (!held) return "The folder of " + file.filename().string() + " is held elsewhere.";
  return ReplaceFileLines(files, *held, file, lines);
}

}  // namespace tamsel::testing

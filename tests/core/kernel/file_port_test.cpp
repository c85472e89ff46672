// A folder this program holds is refused at once to a second lock, whatever port
// asks: the port is not even asked, so none can wait for the program itself.
#include "kernel/file_port.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace tamsel {
namespace {

// Never touched: the port's lock here keeps nothing on the disk.
const std::filesystem::path kHeldFolder = "/srv/games/tamsel";

// A port that counts the locks it was asked for, and refuses them while busy, as a
// port does when another program held the folder too long.
struct CountingPort final : FilePort {
  std::unique_ptr<OutFile> Create(const HeldFolder&, const std::filesystem::path&) override {
    return nullptr;
  }
  bool Rename(const HeldFolder&, const std::filesystem::path&,
              const std::filesystem::path&) override {
    return false;
  }
  void Remove(const HeldFolder&, const std::filesystem::path&) override {}
  std::unique_ptr<FolderLock> Lock(const std::filesystem::path& folder) override {
    ++asked;
    if (busy) return nullptr;
    return FilePort::Lock(folder);
  }
  int asked = 0;
  bool busy = false;
};

TEST(LockFolder, AFolderTheProgramHoldsIsRefusedWithoutAskingAnyPort) {
  CountingPort holding, other;
  const std::unique_ptr<HeldFolder> held = LockFolder(holding, kHeldFolder);
  ASSERT_TRUE(held);
  const struct {
    const char* how;
    FilePort& port;
    std::filesystem::path folder;
  } cases[] = {
      {"the same port", holding, kHeldFolder},
      {"another port", other, kHeldFolder},
      {"the core's disk", DiskFiles(), kHeldFolder},
      {"with a trailing separator", holding, kHeldFolder / ""},
      {"through a . part", other, kHeldFolder / "."},
      {"through a .. part", other, kHeldFolder / ".." / "tamsel"},
  };
  for (const auto& c : cases) EXPECT_EQ(LockFolder(c.port, c.folder), nullptr) << c.how;
  EXPECT_EQ(holding.asked, 1);
  EXPECT_EQ(other.asked, 0);
  EXPECT_TRUE(LockFolder(other, kHeldFolder.parent_path() / "another"));
}

TEST(LockFolder, TheFolderIsFreeInTheProgramOnceLetGoOrRefusedByThePort) {
  CountingPort port;
  ASSERT_TRUE(LockFolder(port, kHeldFolder));
  port.busy = true;
  EXPECT_EQ(LockFolder(port, kHeldFolder), nullptr);
  port.busy = false;
  EXPECT_TRUE(LockFolder(port, kHeldFolder));
  EXPECT_EQ(port.asked, 3);
}

}  // namespace
}  // namespace tamsel

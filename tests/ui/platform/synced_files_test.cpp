#include "platform/synced_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tamsel {
namespace {

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

class SyncedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() /
          ("tamsel_synced_files_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(SyncedFilesTest, AFileIsReplacedWholeAndItsTemporaryFileGoes) {
  const std::filesystem::path file = dir / "tg.txt";
  std::ofstream(file.string() + ".tmp", std::ios::binary) << "left by a killed save";
  EXPECT_EQ(ReplaceFileLines(SyncedDiskFiles(), file, {"Alpha", " "}), std::nullopt);
  EXPECT_EQ(Bytes(file), "Alpha\r\n \r\n");
  EXPECT_EQ(ReplaceFileLines(SyncedDiskFiles(), file, {""}), std::nullopt);
  EXPECT_EQ(Bytes(file), "\r\n");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(SyncedFilesTest, AFileThatCannotBeWrittenKeepsTheOldOne) {
  const std::filesystem::path file = dir / "Alpha.txt";
  ASSERT_EQ(ReplaceFileLines(SyncedDiskFiles(), file, {"old"}), std::nullopt);
  EXPECT_EQ(*ReplaceFileLines(SyncedDiskFiles(), dir / "missing" / "Alpha.txt", {"new"}),
            "The file Alpha.txt could not be created.");
  // A folder in the way of the new name: the rename fails and the old file stays.
  std::filesystem::create_directories(dir / "Beta.txt" / "inside");
  EXPECT_EQ(*ReplaceFileLines(SyncedDiskFiles(), dir / "Beta.txt", {"new"}),
            "The file Beta.txt could not be replaced.");
  EXPECT_FALSE(std::filesystem::exists(dir / "Beta.txt.tmp"));
  EXPECT_EQ(Bytes(file), "old\r\n");
  if (geteuid() != 0) {  // root writes whatever the permissions say
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_TRUE(ReplaceFileLines(SyncedDiskFiles(), file, {"new"}).has_value());
    EXPECT_EQ(Bytes(file), "old\r\n");
  }
}

}  // namespace
}  // namespace tamsel

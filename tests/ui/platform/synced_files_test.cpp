/*
 * Checks on a real folder how SyncedDiskFiles replaces a file: whole, with CR LF after each line,
 * through a temporary file beside it. Each test starts in a fresh folder, writes through
 * testing::ReplaceHeld, where nullopt means success and a string is the message of the failure,
 * then reads the raw bytes back. The last test also forks, to compare temporary names across two
 * processes.
 */
#include "platform/synced_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "fresh_folder.h"
#include "held_files.h"

namespace tamsel {
namespace {

// Binary mode keeps the CR LF pairs visible to the comparisons. A file that cannot be opened reads
// as an empty string.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return bytes.str();
}

class SyncedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing::FreshFolder("tamsel_synced_files"); }
  void TearDown() override {
    // A test may have taken away the right to write in the folder, and without it remove_all could
    // not delete what is inside.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(SyncedFilesTest, AFileIsReplacedWholeAndItsTemporaryFileGoes) {
  const std::filesystem::path file = dir / "tg.txt";
  std::ofstream(file.string() + ".tmp", std::ios::binary) << "left by a killed save";
  EXPECT_EQ(testing::ReplaceHeld(SyncedDiskFiles(), file, {"Alpha", " "}), std::nullopt);
  EXPECT_EQ(Bytes(file), "Alpha\r\n \r\n");
  // One empty line is still a line: the 10 bytes from before shrink to 2, with no tail of the
  // longer text left.
  EXPECT_EQ(testing::ReplaceHeld(SyncedDiskFiles(), file, {""}), std::nullopt);
  EXPECT_EQ(Bytes(file), "\r\n");
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(SyncedFilesTest, AFileThatCannotBeWrittenKeepsTheOldOne) {
  const std::filesystem::path file = dir / "Alpha.txt";
  ASSERT_EQ(testing::ReplaceHeld(SyncedDiskFiles(), file, {"old"}), std::nullopt);
  EXPECT_EQ(*testing::ReplaceHeld(SyncedDiskFiles(), dir / "missing" / "Alpha.txt", {"new"}),
            "The file Alpha.txt could not be created.");
  // A folder in the way of the new name: the rename fails and the old file stays.
  std::filesystem::create_directories(dir / "Beta.txt" / "inside");
  EXPECT_EQ(*testing::ReplaceHeld(SyncedDiskFiles(), dir / "Beta.txt", {"new"}),
            "The file Beta.txt could not be replaced.");
  EXPECT_FALSE(std::filesystem::exists(dir / "Beta.txt.tmp"));
  EXPECT_EQ(Bytes(file), "old\r\n");
  if (geteuid() != 0) {  // root writes whatever the permissions say
    // The folder can still be listed and entered, but takes no new names, so no temporary file can
    // be created in it.
    std::filesystem::permissions(
        dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_TRUE(testing::ReplaceHeld(SyncedDiskFiles(), file, {"new"}).has_value());
    EXPECT_EQ(Bytes(file), "old\r\n");
  }
}

// Each write goes through a temporary file of its own, also in a forked game, and
// clears no other write's: another game may be writing it at this moment.
TEST_F(SyncedFilesTest, EveryWriteHasATemporaryFileOfItsOwn) {
  const std::filesystem::path file = dir / "tg.txt";
  const std::filesystem::path first = SyncedDiskFiles().TemporaryFor(file);
  const std::filesystem::path second = SyncedDiskFiles().TemporaryFor(file);
  EXPECT_NE(first, second);
  EXPECT_EQ(first.parent_path(), dir);
  EXPECT_TRUE(first.filename().string().starts_with("tg.txt."));
  EXPECT_EQ(first.extension(), ".tmp");
  int named[2];
  ASSERT_EQ(pipe(named), 0);
  const pid_t child = fork();
  if (child == 0) {
    const std::string name = SyncedDiskFiles().TemporaryFor(file).string();
    // _exit leaves without running the test program's exit handlers or flushing its inherited
    // buffers a second time.
    _exit(write(named[1], name.data(), name.size()) == static_cast<ssize_t>(name.size()) ? 0 : 1);
  }
  // With the parent's write end closed, read returns 0 instead of waiting forever if the child
  // ends without writing.
  close(named[1]);
  char name[512] = {};
  const ssize_t got = read(named[0], name, sizeof name - 1);
  close(named[0]);
  waitpid(child, nullptr, 0);
  ASSERT_GT(got, 0);
  // Both processes ask for their third name here. A name built from a count alone would match, as
  // the child inherits the count after two.
  EXPECT_NE(std::string(name), SyncedDiskFiles().TemporaryFor(file).string());
  EXPECT_NE(std::string(name), second.string());

  const std::filesystem::path others = dir / "tg.txt.1-1.tmp";
  std::ofstream(others, std::ios::binary) << "another game's write";
  EXPECT_EQ(testing::ReplaceHeld(SyncedDiskFiles(), file, {"Alpha"}), std::nullopt);
  EXPECT_EQ(Bytes(others), "another game's write");
}

}  // namespace
}  // namespace tamsel

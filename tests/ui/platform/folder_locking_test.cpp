// The desktop's lock on the data folder: another holder is waited for up to the
// wait and then refused, never taken as free; a file system that locks no folder
// (NFS) is locked through a file of the folder's own; one that locks nothing is
// written unguarded and says so. Every change a save makes holds the lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "fresh_folder.h"
#include "platform/synced_files.h"
#include "savegames/savingloading.h"

namespace tamsel {
namespace {

constexpr std::chrono::milliseconds kShortWait{300};

// The folder locked through an open file description of its own, as another game's is.
class OtherHolder {
 public:
  explicit OtherHolder(const std::filesystem::path& folder)
      : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~OtherHolder() { close(descriptor_); }
  bool Take() { return flock(descriptor_, LOCK_EX | LOCK_NB) == 0; }
  bool Tries() { return Take() && flock(descriptor_, LOCK_UN) == 0; }
  void LetGo() { flock(descriptor_, LOCK_UN); }

 private:
  int descriptor_;
};

class FolderLockingTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing::FreshFolder("tamsel_folder_locking"); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(FolderLockingTest, AFolderHeldPastTheWaitIsRefusedAndTakenOnceFree) {
  const std::unique_ptr<FilePort> files = SyncedDiskFilesLocking({kShortWait, flock});
  OtherHolder other(dir);
  ASSERT_TRUE(other.Take());
  const auto asked = std::chrono::steady_clock::now();
  EXPECT_EQ(LockFolder(*files, dir), nullptr);
  EXPECT_GE(std::chrono::steady_clock::now() - asked, kShortWait);
  other.LetGo();
  const std::unique_ptr<HeldFolder> held = LockFolder(*files, dir);
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->KeepsOthersOut());
  EXPECT_FALSE(other.Tries());
  // A folder that locks keeps its layout: no file of the lock's own.
  EXPECT_FALSE(std::filesystem::exists(dir / kFolderLockFile));
}

// Inside the program a second lock could only wait for the first, which cannot go
// while the program waits: it is refused at once, by the desktop's port as by the
// core's, while another program's lock is waited for (above).
TEST_F(FolderLockingTest, ASecondLockInsideTheProgramIsRefusedAtOnce) {
  const struct {
    const char* how;
    FilePort& holding;
    FilePort& asking;
  } cases[] = {
      {"the desktop's port twice", SyncedDiskFiles(), SyncedDiskFiles()},
      {"the core's port, then the desktop's", DiskFiles(), SyncedDiskFiles()},
      {"the desktop's port, then the core's", SyncedDiskFiles(), DiskFiles()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    const std::unique_ptr<HeldFolder> held = LockFolder(c.holding, dir);
    ASSERT_TRUE(held);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_EQ(LockFolder(c.asking, dir), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(200));
  }
  // Each hold let go, the folder is free again.
  EXPECT_TRUE(LockFolder(SyncedDiskFiles(), dir));
}

bool IsFolder(int descriptor) {
  struct stat status {};
  return fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

// As NFS answers: a descriptor open for reading only, as a folder's is, takes no lock.
int LockNoFolder(int descriptor, int operation) {
  if (IsFolder(descriptor)) {
    errno = EBADF;
    return -1;
  }
  return flock(descriptor, operation);
}

TEST_F(FolderLockingTest, AFileSystemThatLocksNoFolderIsLockedThroughAFileOfItsOwn) {
  const std::unique_ptr<FilePort> game = SyncedDiskFilesLocking({kShortWait, LockNoFolder});
  const std::unique_ptr<FilePort> other = SyncedDiskFilesLocking({kShortWait, LockNoFolder});
  std::unique_ptr<FolderLock> lock = game->Lock(dir);
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->KeepsOthersOut());
  EXPECT_TRUE(std::filesystem::exists(dir / kFolderLockFile));
  EXPECT_EQ(other->Lock(dir), nullptr);
  lock.reset();
  EXPECT_TRUE(other->Lock(dir));
}

int RefuseWithNoLocks(int, int) {
  errno = ENOLCK;
  return -1;
}
int RefuseAsUnsupported(int, int) {
  errno = EOPNOTSUPP;
  return -1;
}

// The folder is written all the same; the lock says it keeps no one out, so the
// game can tell the player. A folder where no lock file can be made is the same.
TEST_F(FolderLockingTest, AFileSystemThatLocksNothingIsWrittenUnguarded) {
  const struct {
    const char* how;
    int (*lock)(int, int);
    bool lockFileBlocked;
  } cases[] = {
      {"no locks left (ENOLCK)", RefuseWithNoLocks, false},
      {"locks not supported (EOPNOTSUPP)", RefuseAsUnsupported, false},
      {"folders refuse, and a folder stands where the lock file would", LockNoFolder, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    std::filesystem::remove_all(dir / kFolderLockFile);
    if (c.lockFileBlocked) std::filesystem::create_directory(dir / kFolderLockFile);
    const std::unique_ptr<FilePort> files = SyncedDiskFilesLocking({kShortWait, c.lock});
    const std::unique_ptr<HeldFolder> held = LockFolder(*files, dir);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->KeepsOthersOut());
    EXPECT_EQ(ReplaceFileLines(*files, *held, dir / "tg.txt", {"Alpha"}), std::nullopt);
  }
}

// The desktop's files, with the folder's lock tried from another open file
// description at each change a save makes.
struct ProbedDisk final : FilePort {
  explicit ProbedDisk(const std::filesystem::path& folder) : other(folder) {}
  std::unique_ptr<OutFile> Create(const HeldFolder& held,
                                  const std::filesystem::path& file) override {
    Probe(file);
    return SyncedDiskFiles().Create(held, file);
  }
  bool Rename(const HeldFolder& held, const std::filesystem::path& from,
              const std::filesystem::path& to) override {
    Probe(to);
    return SyncedDiskFiles().Rename(held, from, to);
  }
  void Remove(const HeldFolder& held, const std::filesystem::path& file) override {
    Probe(file);
    SyncedDiskFiles().Remove(held, file);
  }
  std::unique_ptr<FolderLock> Lock(const std::filesystem::path& folder) override {
    return SyncedDiskFiles().Lock(folder);
  }
  void Probe(const std::filesystem::path& file) {
    ++changes;
    if (other.Tries()) unheld.push_back(file.filename().string());
  }
  OtherHolder other;
  int changes = 0;
  std::vector<std::string> unheld;
};

TEST_F(FolderLockingTest, EveryChangeASaveMakesHoldsTheDesktopsLock) {
  testing::TestGame t;
  t.game.folders = Folders(t.desktop.assets, dir);
  ProbedDisk files(dir);
  t.game.files = &files;
  Savingloading& window = t.game.windows.Get<Savingloading>();
  window.save.enabled = true;
  window.newgamet = "Alpha";
  window.save_Click();
  EXPECT_EQ(testing::LastOrdinaryText(t.game), "Game saved as 'Alpha'.");
  EXPECT_GT(files.changes, 0);
  EXPECT_EQ(files.unheld, std::vector<std::string>{});
}

}  // namespace
}  // namespace tamsel

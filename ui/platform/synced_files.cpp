#include "platform/synced_files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace tamsel {
namespace {

// Retries what a signal cut short.
template <class Call>
auto Retried(Call call) {
  decltype(call()) result;
  do result = call();
  while (result < 0 && errno == EINTR);
  return result;
}

class SyncedFile final : public OutFile {
 public:
  explicit SyncedFile(int descriptor) : descriptor_(descriptor) {}
  ~SyncedFile() override {
    if (descriptor_ >= 0) close(descriptor_);
  }
  bool Write(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t written =
          Retried([&] { return write(descriptor_, bytes.data(), bytes.size()); });
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
  }
  bool Finish() override {
    const bool synced = Retried([&] { return fsync(descriptor_); }) == 0;
    const bool closed = close(descriptor_) == 0;
    descriptor_ = -1;
    return synced && closed;
  }

 private:
  int descriptor_;
};

// The new name of a file is kept only once its folder is on the disk too.
bool SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = Retried([&] {
    return open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  });
  if (descriptor < 0) return false;
  const bool synced = Retried([&] { return fsync(descriptor); }) == 0;
  close(descriptor);
  return synced;
}

constexpr std::chrono::milliseconds kRetryAfter{5};

// A lock on the folder itself, so that it needs no file of its own and works in a
// folder that cannot be written; the system lets it go when the game ends, however.
// Where the file system locks nothing at all the folder is written as before,
// holding nothing: refusing every save there would be worse, and the game tells the
// player instead.
class DescriptorLock final : public FolderLock {
 public:
  DescriptorLock(int descriptor, bool keepsOthersOut)
      : descriptor_(descriptor), keepsOthersOut_(keepsOthersOut) {}
  ~DescriptorLock() override {
    if (descriptor_ >= 0) close(descriptor_);
  }
  bool KeepsOthersOut() const override { return keepsOthersOut_; }

 private:
  int descriptor_;
  bool keepsOthersOut_;
};

enum class Taking { Held, Busy, Refused };

// Tries the lock until deadline while another holder has it; any other answer of the
// system is a refusal.
Taking TakeBy(int descriptor, const FolderLocking& locking,
              std::chrono::steady_clock::time_point deadline) {
  while (Retried([&] { return locking.lock(descriptor, LOCK_EX | LOCK_NB); }) != 0) {
    if (errno != EWOULDBLOCK) return Taking::Refused;
    if (std::chrono::steady_clock::now() >= deadline) return Taking::Busy;
    std::this_thread::sleep_for(kRetryAfter);
  }
  return Taking::Held;
}

std::unique_ptr<FolderLock> LockOnDisk(const std::filesystem::path& folder,
                                       const FolderLocking& locking) {
  const std::filesystem::path here = folder.empty() ? "." : folder;
  int descriptor = Retried([&] { return open(here.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
  // A folder that cannot be opened cannot be written either: nothing to keep apart.
  if (descriptor < 0) return std::make_unique<DescriptorLock>(-1, true);
  const auto deadline = std::chrono::steady_clock::now() + locking.longestWait;
  Taking taking = TakeBy(descriptor, locking, deadline);
  if (taking == Taking::Refused) {
    // NFS locks no descriptor open for reading only (EBADF), and a folder opens for
    // reading only: a file of the folder's own, open for writing too, takes the lock.
    close(descriptor);
    const std::filesystem::path file = here / kFolderLockFile;
    descriptor = Retried([&] { return open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644); });
    if (descriptor < 0) return std::make_unique<DescriptorLock>(-1, false);
    taking = TakeBy(descriptor, locking, deadline);
  }
  if (taking == Taking::Held) return std::make_unique<DescriptorLock>(descriptor, true);
  close(descriptor);
  if (taking == Taking::Busy) return nullptr;
  return std::make_unique<DescriptorLock>(-1, false);
}

class SyncedDisk final : public FilePort {
 public:
  explicit SyncedDisk(FolderLocking locking) : locking_(locking) {}
  std::unique_ptr<OutFile> Create(const HeldFolder&, const std::filesystem::path& file) override {
    const int descriptor =
        Retried([&] { return open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); });
    if (descriptor < 0) return nullptr;
    return std::make_unique<SyncedFile>(descriptor);
  }
  bool Rename(const HeldFolder&, const std::filesystem::path& from,
              const std::filesystem::path& to) override {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    return SyncFolder(to.parent_path());
  }
  void Remove(const HeldFolder&, const std::filesystem::path& file) override {
    unlink(file.c_str());
  }
  std::unique_ptr<FolderLock> Lock(const std::filesystem::path& folder) override {
    return LockOnDisk(folder, locking_);
  }
  // The process and its count of writes: asked afresh, so a forked game has its own.
  std::filesystem::path TemporaryFor(const std::filesystem::path& file) override {
    static std::atomic<unsigned> writes = 0;
    std::filesystem::path temporary = file;
    temporary += "." + std::to_string(getpid()) + "-" + std::to_string(++writes) + kTemporaryEnding;
    return temporary;
  }

 private:
  FolderLocking locking_;
};

}  // namespace

FilePort& SyncedDiskFiles() {
  static SyncedDisk disk({kLongestFolderWait, flock});
  return disk;
}

std::unique_ptr<FilePort> SyncedDiskFilesLocking(FolderLocking locking) {
  return std::make_unique<SyncedDisk>(locking);
}

}  // namespace tamsel

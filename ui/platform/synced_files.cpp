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

// Longer than any save takes on a loaded machine; a game that holds the folder
// beyond it has stopped, and the player is told rather than kept waiting.
constexpr std::chrono::seconds kLongestWait{10};
constexpr std::chrono::milliseconds kRetryAfter{5};

// A lock on the folder itself, so that it needs no file of its own and works in a
// folder that cannot be written; the system lets it go when the game ends, however.
// A folder that takes no locks (a file system without them) is written as before,
// holding nothing: refusing every save there would be worse.
class FolderDescriptorLock final : public FolderLock {
 public:
  explicit FolderDescriptorLock(int descriptor) : descriptor_(descriptor) {}
  ~FolderDescriptorLock() override {
    if (descriptor_ >= 0) close(descriptor_);
  }

 private:
  int descriptor_;
};

std::unique_ptr<FolderLock> LockFolder(const std::filesystem::path& folder) {
  const int descriptor = Retried([&] {
    return open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  });
  if (descriptor < 0) return std::make_unique<FolderDescriptorLock>(-1);
  const auto until = std::chrono::steady_clock::now() + kLongestWait;
  while (Retried([&] { return flock(descriptor, LOCK_EX | LOCK_NB); }) != 0) {
    if (errno != EWOULDBLOCK) {
      close(descriptor);
      return std::make_unique<FolderDescriptorLock>(-1);
    }
    if (std::chrono::steady_clock::now() >= until) {
      close(descriptor);
      return nullptr;
    }
    std::this_thread::sleep_for(kRetryAfter);
  }
  return std::make_unique<FolderDescriptorLock>(descriptor);
}

class SyncedDisk final : public FilePort {
 public:
  std::unique_ptr<OutFile> Create(const std::filesystem::path& file) override {
    const int descriptor =
        Retried([&] { return open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644); });
    if (descriptor < 0) return nullptr;
    return std::make_unique<SyncedFile>(descriptor);
  }
  bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    return SyncFolder(to.parent_path());
  }
  void Remove(const std::filesystem::path& file) override { unlink(file.c_str()); }
  std::unique_ptr<FolderLock> Lock(const std::filesystem::path& folder) override {
    return LockFolder(folder);
  }
  // The process and its count of writes: asked afresh, so a forked game has its own.
  std::filesystem::path TemporaryFor(const std::filesystem::path& file) override {
    static std::atomic<unsigned> writes = 0;
    std::filesystem::path temporary = file;
    temporary += "." + std::to_string(getpid()) + "-" + std::to_string(++writes) +
                 kTemporaryEnding;
    return temporary;
  }
};

}  // namespace

FilePort& SyncedDiskFiles() {
  static SyncedDisk disk;
  return disk;
}

}  // namespace tamsel

#pragma once
// Writing the player's files. A file that matters is written whole to a
// temporary file beside it and renamed over the old one, so a crash or a full
// disk never leaves half a file. Tests put a failing port in its place.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tamsel {

class FilePort;

// What a port holds while a game changes files of a folder another game may share;
// the folder is free again once it goes.
class FolderLock {
 public:
  virtual ~FolderLock() = default;
  // False on a file system that takes no lock: the game writes there all the same,
  // but another game on the folder is not kept out.
  virtual bool KeepsOthersOut() const { return true; }
};

// Proof that this game holds a folder's lock, for as long as it lives. Only
// LockFolder makes one, and every call that changes a file asks for it, so no
// write into a shared folder can forget the lock, nor wait for a lock the program
// holds itself.
class HeldFolder {
 public:
  HeldFolder(const HeldFolder&) = delete;
  HeldFolder& operator=(const HeldFolder&) = delete;
  const std::filesystem::path& Folder() const { return folder_; }
  bool KeepsOthersOut() const { return lock_->KeepsOthersOut(); }
  // Whether file lies directly in the held folder.
  bool Holds(const std::filesystem::path& file) const;

 private:
  friend std::unique_ptr<HeldFolder> LockFolder(FilePort& files,
                                                const std::filesystem::path& folder);
  HeldFolder(std::filesystem::path folder, std::unique_ptr<FolderLock> inProgram,
             std::unique_ptr<FolderLock> lock)
      : folder_(std::move(folder)), inProgram_(std::move(inProgram)), lock_(std::move(lock)) {}
  std::filesystem::path folder_;
  // Let go after the port's lock, so that no one of this program asks the port while
  // it still holds the folder.
  std::unique_ptr<FolderLock> inProgram_;
  std::unique_ptr<FolderLock> lock_;
};

// A file being written; what it holds counts only once Finish succeeds.
class OutFile {
 public:
  virtual ~OutFile() = default;
  virtual bool Write(std::string_view bytes) = 0;
  // Flushes what was written and closes the file; a port may also sync it to the disk.
  virtual bool Finish() = 0;
};

class FilePort {
 public:
  virtual ~FilePort() = default;
  // A new empty file, or null when it cannot be made.
  virtual std::unique_ptr<OutFile> Create(const HeldFolder& held,
                                          const std::filesystem::path& file) = 0;
  // A port that syncs files to the disk also syncs the folder once the name is changed.
  virtual bool Rename(const HeldFolder& held, const std::filesystem::path& from,
                      const std::filesystem::path& to) = 0;
  virtual void Remove(const HeldFolder& held, const std::filesystem::path& file) = 0;
  // The folder kept from other programs until the lock goes; another program holding
  // it is waited for. Null when it stayed taken longer than a player should wait. This
  // one keeps out nothing beyond this program; the desktop's keeps out every program.
  // Games ask through LockFolder, which refuses at once a folder this program already
  // holds, whatever the port, and hands out the proof the writes ask for.
  virtual std::unique_ptr<FolderLock> Lock(const std::filesystem::path& folder);
  // The temporary file a write of file goes through: a name no other write uses, of
  // this game or another, so that no write takes or clears another's.
  virtual std::filesystem::path TemporaryFor(const std::filesystem::path& file);
};

// The folder held through the port's lock; null when another game kept it too long,
// and at once when this program holds it already: in one program a second lock could
// only wait for the first, which cannot go while the program waits.
std::unique_ptr<HeldFolder> LockFolder(FilePort& files, const std::filesystem::path& folder);

// The real disk.
FilePort& DiskFiles();

// The ending of the temporary file a file is written to before it replaces the old one.
inline constexpr const char* kTemporaryEnding = ".tmp";

// Replaces file, which lies in the held folder, with the lines, each ended by a
// carriage return and a line feed. On failure the old file is left as it was, its
// temporary file goes, and the reason comes back.
std::optional<std::string> ReplaceFileLines(FilePort& files, const HeldFolder& held,
                                            const std::filesystem::path& file,
                                            const std::vector<std::string>& lines);

// Removes the temporary files that writes cut off (by a kill or a power cut) left
// in the held folder. Every write into it goes through its temporary file under the
// lock, so what is left while it is held is no live write's.
void RemoveStaleTemporaries(FilePort& files, const HeldFolder& held);

// The lines of a file without their line ends (a carriage return before the line
// feed is dropped too); none when the file cannot be read.
std::vector<std::string> ReadFileLines(const std::filesystem::path& file);

}  // namespace tamsel

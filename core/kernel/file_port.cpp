/*
 * Writes text files by replacement and lets one holder at a time have a folder within the program.
 * LockFolder enters the folder in a set shared by the whole program, then asks the port for its
 * own lock; the HeldFolder it returns is what the writes ask for. ReplaceFileLines sends the lines
 * through an OutFile into a temporary file and renames that over the target as its last step, so a
 * failure before then leaves the old file alone.
 */
#include "kernel/file_port.h"

#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <system_error>

namespace tamsel {
namespace {

class DiskFile final : public OutFile {
 public:
  // Binary mode keeps the "\r\n" of WriteAll as it is; text mode on Windows would write a second
  // carriage return.
  explicit DiskFile(const std::filesystem::path& file)
      : stream_(file, std::ios::binary | std::ios::trunc) {}
  bool IsOpen() const { return stream_.is_open(); }
  bool Write(std::string_view bytes) override {
    stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return stream_.good();
  }
  bool Finish() override {
    // The stream buffers, so a full disk may show only at this flush or at the close; both results
    // count.
    stream_.flush();
    const bool good = stream_.good();
    stream_.close();
    return good && !stream_.fail();
  }

 private:
  std::ofstream stream_;
};

class Disk final : public FilePort {
 public:
  std::unique_ptr<OutFile> Create(const HeldFolder&, const std::filesystem::path& file) override {
    auto out = std::make_unique<DiskFile>(file);
    if (!out->IsOpen()) return nullptr;
    return out;
  }
  bool Rename(const HeldFolder&, const std::filesystem::path& from,
              const std::filesystem::path& to) override {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
  }
  void Remove(const HeldFolder&, const std::filesystem::path& file) override {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
  }
};

// A trailing separator or a "." part names the same folder.
std::filesystem::path SameFolder(const std::filesystem::path& folder) {
  // Appending an empty part gives "saves" and "saves/." the same form, "saves/". The comparison is
  // by text alone, without asking the disk.
  return (folder / "").lexically_normal();
}

// The folders this program holds, through any port.
class HeldFolders {
 public:
  bool Take(const std::filesystem::path& folder) {
    const std::scoped_lock guard(mutex_);
    // The insertion reports false for a folder already in the set, which is how a second holder is
    // turned away.
    return held_.insert(SameFolder(folder)).second;
  }
  void Give(const std::filesystem::path& folder) {
    const std::scoped_lock guard(mutex_);
    held_.erase(SameFolder(folder));
  }

 private:
  std::mutex mutex_;
  std::set<std::filesystem::path> held_;
};

HeldFolders& Held() {
  static HeldFolders held;
  return held;
}

class ProgramLock final : public FolderLock {
 public:
  explicit ProgramLock(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~ProgramLock() override { Held().Give(folder_); }

 private:
  std::filesystem::path folder_;
};

bool WriteAll(OutFile& out, const std::vector<std::string>& lines) {
  // Stops at the first failed write without calling Finish, so the caller must close the file by
  // dropping it.
  for (const std::string& line : lines)
    if (!out.Write(line) || !out.Write("\r\n")) return false;
  return out.Finish();
}

}  // namespace

std::unique_ptr<FolderLock> FilePort::Lock(const std::filesystem::path&) {
  return std::make_unique<FolderLock>();
}

bool HeldFolder::Holds(const std::filesystem::path& file) const {
  // Compares the direct parent only, so a file in a subfolder of the held folder does not count.
  return SameFolder(file.parent_path()) == SameFolder(folder_);
}

std::unique_ptr<HeldFolder> LockFolder(FilePort& files, const std::filesystem::path& folder) {
  if (!Held().Take(folder)) return nullptr;
  // Owns the entry just taken, so the early return below gives the folder back when the port's
  // lock fails.
  auto inProgram = std::make_unique<ProgramLock>(folder);
  std::unique_ptr<FolderLock> lock = files.Lock(folder);
  if (!lock) return nullptr;
  // The constructor is private and open to this friend only, so std::make_unique could not call
  // it.
  return std::unique_ptr<HeldFolder>(new HeldFolder(folder, std::move(inProgram), std::move(lock)));
}

// The program's mark, drawn once, and a count of its writes.
std::filesystem::path FilePort::TemporaryFor(const std::filesystem::path& file) {
  static const unsigned mark = std::random_device{}();
  static std::atomic<unsigned> writes = 0;
  std::filesystem::path temporary = file;
  // The name is appended to the whole path, as in "a.txt.77-1.tmp", so the temporary file stays in
  // the target's folder and carries the ending that RemoveStaleTemporaries looks for.
  temporary += "." + std::to_string(mark) + "-" + std::to_string(++writes) + kTemporaryEnding;
  return temporary;
}

FilePort& DiskFiles() {
  static Disk disk;
  return disk;
}

std::optional<std::string> ReplaceFileLines(FilePort& files, const HeldFolder& held,
                                            const std::filesystem::path& file,
                                            const std::vector<std::string>& lines) {
  const std::string name = file.filename().string();
  if (!held.Holds(file)) return "The file " + name + " lies outside the folder held for it.";
  const std::filesystem::path temporary = files.TemporaryFor(file);
  // The one name every write took before writes had names of their own: only a
  // write cut off can have left it.
  std::filesystem::path shared = file;
  files.Remove(held, shared += kTemporaryEnding);
  std::unique_ptr<OutFile> out = files.Create(held, temporary);
  if (!out) return "The file " + name + " could not be created.";
  const bool written = WriteAll(*out, lines);
  // Closes the file even when Finish was never reached; Windows would refuse to remove or rename
  // it while it is open.
  out.reset();
  if (!written) {
    files.Remove(held, temporary);
    return "The file " + name + " could not be written; the disk may be full.";
  }
  if (!files.Rename(held, temporary, file)) {
    files.Remove(held, temporary);
    return "The file " + name + " could not be replaced.";
  }
  return std::nullopt;
}

void RemoveStaleTemporaries(FilePort& files, const HeldFolder& held) {
  std::error_code error;
  // Gathered first and removed after the walk, since it is unspecified whether a running directory
  // iterator notices deletions.
  std::vector<std::filesystem::path> stale;
  for (std::filesystem::directory_iterator entry(held.Folder(), error), end; !error && entry != end;
       entry.increment(error))
    if (entry->path().extension() == kTemporaryEnding && entry->is_regular_file(error))
      stale.push_back(entry->path());
  for (const std::filesystem::path& file : stale) files.Remove(held, file);
}

std::vector<std::string> ReadFileLines(const std::filesystem::path& file) {
  std::vector<std::string> lines;
  std::ifstream stream(file, std::ios::binary);
  // A last line without a line feed still counts, and a final line feed adds no empty line:
  // "a\r\nb" and "a\r\nb\r\n" both give "a" and "b".
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace tamsel

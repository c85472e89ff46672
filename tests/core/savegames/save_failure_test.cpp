// A save that fails, or a program killed in the middle of one, never loses the
// previous save nor the list of saved games.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <thread>
#include <vector>

#include "mainwindow/main1.h"
#include "save_fixture.h"
#include "savegames/save_lines.h"
#include "savegames/saved_game_reader.h"
#include "store/data.h"

namespace tamsel::testing {
namespace {

// The disk, except that writing one file fails at one line, as a full disk would.
struct FailingFiles final : FilePort {
  struct FailingFile final : OutFile {
    FailingFile(std::unique_ptr<OutFile> real, int line) : real(std::move(real)), line(line) {}
    // Each line is written as its text and then its line end.
    bool Write(std::string_view bytes) override {
      return ++writes != 2 * line - 1 && real->Write(bytes);
    }
    bool Finish() override { return real->Finish(); }
    std::unique_ptr<OutFile> real;
    int line;
    int writes = 0;
  };

  FailingFiles(std::string file, int line) : file(std::move(file)), line(line) {}
  std::unique_ptr<OutFile> Create(const HeldFolder& held,
                                  const std::filesystem::path& path) override {
    std::unique_ptr<OutFile> real = DiskFiles().Create(held, path);
    if (!real || !path.filename().string().starts_with(file)) return real;
    return std::make_unique<FailingFile>(std::move(real), line);
  }
  bool Rename(const HeldFolder& held, const std::filesystem::path& from,
              const std::filesystem::path& to) override {
    return DiskFiles().Rename(held, from, to);
  }
  void Remove(const HeldFolder& held, const std::filesystem::path& path) override {
    DiskFiles().Remove(held, path);
  }

  std::string file;
  int line;
};

class SaveFailureTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    SaveAs("Alpha");
    previousGame = FileBytes(file("Alpha.txt"));
    previousList = FileBytes(file("tg.txt"));
    t.game.windows.Get<Main1>().cash.caption = "1,234.00";
  }
  void ExpectNothingLost() {
    EXPECT_TRUE(message().starts_with("Your game could not be saved. ")) << message();
    EXPECT_EQ(FileBytes(file("Alpha.txt")), previousGame);
    EXPECT_EQ(FileBytes(file("tg.txt")), previousList);
    EXPECT_EQ(PlainLines(file("Alpha.txt")).size(), 448u);
    EXPECT_EQ(FileBytes(file("gdata.txt")), "\r\n");
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      EXPECT_NE(entry.path().extension(), ".tmp");
  }
  // A new game: the window is discarded, so the next save asks for a title.
  void StartAgain() { t.game.windows.Discard<Savingloading>(); }

  std::string previousGame, previousList;
};

class FailingLineTest : public SaveFailureTest, public ::testing::WithParamInterface<int> {};

TEST_P(FailingLineTest, AnUpdateThatFailsKeepsThePreviousSave) {
  FailingFiles files("Alpha.txt", GetParam());
  t.game.files = &files;
  window().save_Click();
  ExpectNothingLost();
}

TEST_P(FailingLineTest, ANewSaveThatFailsTakesNoSlot) {
  FailingFiles files("Beta.txt", GetParam());
  t.game.files = &files;
  StartAgain();
  SaveAs("Beta");
  ExpectNothingLost();
  EXPECT_FALSE(std::filesystem::exists(file("Beta.txt")));
  EXPECT_EQ(window().currentgame.get(), "Untitled");
  EXPECT_EQ(window().listd[1].get(), " ");
  EXPECT_EQ(window().gamelist.items, std::vector<std::string>{"Alpha"});
}

INSTANTIATE_TEST_SUITE_P(Lines, FailingLineTest, ::testing::Values(1, 200, 448));

TEST_F(SaveFailureTest, AListThatCannotBeWrittenUndoesTheNewSave) {
  FailingFiles files("tg.txt", 2);
  t.game.files = &files;
  StartAgain();
  SaveAs("Beta");
  ExpectNothingLost();
  EXPECT_EQ(window().currentgame.get(), "Untitled");
  EXPECT_EQ(window().listd[1].get(), " ");
}

// The save holds its lines to the load's own check: what the load would refuse
// is never written. Lines: 11 the title, 84 the user name.
TEST_F(SaveFailureTest, AValueTheLoadWouldRefuseFailsTheSave) {
  const struct {
    int line;
    std::function<void()> set;
  } cases[] = {
      {84, [&] { t.game.windows.Get<Data>().username = "Jos\xc3\xa9"; }},
      {84, [&] { t.game.windows.Get<Data>().username = "ThirteenChars"; }},
      {11, [&] { window().currentgame = "My Game"; }},
  };
  for (const auto& c : cases) {
    c.set();
    window().save_Click();
    EXPECT_EQ(message(),
              "Your game could not be saved. The game holds a value that a saved "
              "game cannot keep (line " +
                  std::to_string(c.line) + ").");
    ExpectNothingLost();
    EXPECT_FALSE(std::filesystem::exists(file("My Game.txt")));
    t.game.windows.Get<Data>().username = "Grower";
    window().currentgame = "Alpha";
  }
}

// A small file system: so many pages of 4096 bytes, a file taking a page for each
// 4096 bytes it holds or part of them. Names the file a write found it full for.
struct SmallDisk final : FilePort {
  static constexpr std::uintmax_t kPage = 4096;
  static std::uintmax_t Pages(std::uintmax_t bytes) { return (bytes + kPage - 1) / kPage; }

  struct PagedFile final : OutFile {
    PagedFile(SmallDisk& disk, std::filesystem::path path, std::unique_ptr<OutFile> real)
        : disk(disk), path(std::move(path)), real(std::move(real)) {}
    bool Write(std::string_view more) override {
      if (disk.PagesBeside(path) + Pages(bytes + more.size()) > disk.pages) {
        if (disk.full.empty()) disk.full = path.filename().string();
        return false;
      }
      bytes += more.size();
      return real->Write(more);
    }
    bool Finish() override { return real->Finish(); }
    SmallDisk& disk;
    std::filesystem::path path;
    std::unique_ptr<OutFile> real;
    std::uintmax_t bytes = 0;
  };

  // As many pages as the folder's files take now, and so many more.
  SmallDisk(std::filesystem::path folder, std::uintmax_t free)
      : folder(std::move(folder)), pages(PagesBeside({}) + free) {}
  // The pages the files of the folder take, but for the one being written.
  std::uintmax_t PagesBeside(const std::filesystem::path& writing) const {
    std::uintmax_t used = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path() != writing) used += Pages(entry.file_size());
    return used;
  }
  std::unique_ptr<OutFile> Create(const HeldFolder& held,
                                  const std::filesystem::path& path) override {
    std::unique_ptr<OutFile> real = DiskFiles().Create(held, path);
    if (!real) return nullptr;
    return std::make_unique<PagedFile>(*this, path, std::move(real));
  }
  bool Rename(const HeldFolder& held, const std::filesystem::path& from,
              const std::filesystem::path& to) override {
    return DiskFiles().Rename(held, from, to);
  }
  void Remove(const HeldFolder& held, const std::filesystem::path& path) override {
    DiskFiles().Remove(held, path);
  }

  std::filesystem::path folder;
  std::uintmax_t pages;
  std::string full;
};

struct NearlyFull {
  const char* name;
  std::uintmax_t freePages;
  bool newTitle;
  std::string unwritten;  // the file the save could not write, none when it saved
};

class NearlyFullTest : public SaveFailureTest, public ::testing::WithParamInterface<NearlyFull> {};

// A saved game fits in one page, the list in another: with one page free an update
// goes through, while a new save writes its game and then finds no room for the list.
TEST_P(NearlyFullTest, TheSaveNamesTheFileItCouldNotWriteAndLeavesTheRest) {
  const NearlyFull& c = GetParam();
  ASSERT_EQ(SmallDisk::Pages(previousGame.size()), 1u);
  if (c.newTitle) StartAgain();
  SmallDisk disk(dir, c.freePages);
  t.game.files = &disk;
  const std::string title = c.newTitle ? "Secon" : "Alpha";
  if (c.newTitle)
    SaveAs(title);
  else
    window().save_Click();
  if (c.unwritten.empty()) {
    EXPECT_EQ(message(),
              c.newTitle ? "Game saved as 'Secon'." : "Saved game 'Alpha' has been updated.");
    EXPECT_TRUE(ReadSavedGame(file(title + ".txt")));
    return;
  }
  // The temporary file of that file, under a name of this write's own.
  EXPECT_TRUE(disk.full.starts_with(c.unwritten + ".") && disk.full.ends_with(".tmp")) << disk.full;
  EXPECT_EQ(message(), "Your game could not be saved. The file " + c.unwritten +
                           " could not be written; the disk may be full.");
  ExpectNothingLost();
  EXPECT_FALSE(std::filesystem::exists(file("Secon.txt")));
  EXPECT_EQ(window().currentgame.get(), c.newTitle ? "Untitled" : "Alpha");
  EXPECT_EQ(window().listd[1].get(), " ");
}

INSTANTIATE_TEST_SUITE_P(Pages, NearlyFullTest,
                         ::testing::Values(NearlyFull{"UpdateOnAFullDisk", 0, false, "Alpha.txt"},
                                           NearlyFull{"UpdateWithOnePageFree", 1, false, ""},
                                           NearlyFull{"NewSaveOnAFullDisk", 0, true, "Secon.txt"},
                                           NearlyFull{"NewSaveWithOnePageFree", 1, true, "tg.txt"},
                                           NearlyFull{"NewSaveWithTwoPagesFree", 2, true, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// A slot freed by a cheat code leaves its file; a new save of that title that
// cannot write the list brings that file back as it was.
TEST_F(SaveFailureTest, AFailedNewSaveBringsBackTheFileAFreedSlotLeft) {
  std::filesystem::copy_file(file("Alpha.txt"), file("Secon.txt"));
  FailingFiles files("tg.txt", 2);
  t.game.files = &files;
  StartAgain();
  SaveAs("Secon");
  ExpectNothingLost();
  EXPECT_EQ(FileBytes(file("Secon.txt")), previousGame);
}

// The plain lines of a save never stand in the staging file, so no failure and no
// kill can leave them readable there.
struct WatchedScratch final : FilePort {
  struct Recorder final : OutFile {
    Recorder(std::unique_ptr<OutFile> real, std::string& into)
        : real(std::move(real)), into(into) {}
    bool Write(std::string_view bytes) override {
      into += bytes;
      return real->Write(bytes);
    }
    bool Finish() override { return real->Finish(); }
    std::unique_ptr<OutFile> real;
    std::string& into;
  };
  std::unique_ptr<OutFile> Create(const HeldFolder& held,
                                  const std::filesystem::path& path) override {
    std::unique_ptr<OutFile> real = DiskFiles().Create(held, path);
    if (!real || !path.filename().string().starts_with("gdata.txt")) return real;
    return std::make_unique<Recorder>(std::move(real), staged);
  }
  bool Rename(const HeldFolder& held, const std::filesystem::path& from,
              const std::filesystem::path& to) override {
    return DiskFiles().Rename(held, from, to);
  }
  void Remove(const HeldFolder& held, const std::filesystem::path& path) override {
    DiskFiles().Remove(held, path);
  }
  std::string staged;
};

TEST_F(SaveFailureTest, TheStagingFileOnlyEverHoldsItsEmptyLine) {
  // As a save cut off by an older game left it.
  ReplaceHeld(DiskFiles(), file("gdata.txt"), PlainLines(file("Alpha.txt")));
  WatchedScratch files;
  t.game.files = &files;
  window().save_Click();
  StartAgain();
  SaveAs("Beta");
  EXPECT_EQ(message(), "Game saved as 'Beta'.");
  EXPECT_EQ(files.staged, "\r\n") << files.staged.substr(0, 80);
  EXPECT_EQ(FileBytes(file("gdata.txt")), "\r\n");
}

// The program is killed at a random moment of a save that updates Alpha and then
// saves Beta as a new game: each file is then either wholly old or wholly new.
class KilledSaveTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    SaveAs("Alpha");
    oldGame = FileBytes(file("Alpha.txt"));
    oldList = FileBytes(file("tg.txt"));
    t.game.windows.Get<Main1>().cash.caption = "1,234.00";
  }
  void RestoreOldFiles() {
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(file("Alpha.txt"), std::ios::binary) << oldGame;
    std::ofstream(file("tg.txt"), std::ios::binary) << oldList;
  }
  // Runs the saves in a child and kills it after delay unless that is negative; returns
  // how long the child ran. Both count from the child's word that it starts saving, not
  // from the fork: on a busy machine a child can wait long before it runs at all.
  std::chrono::microseconds SaveInChild(std::chrono::microseconds delay) {
    int word[2];
    if (pipe(word) != 0) {
      ADD_FAILURE() << "no pipe";
      return {};
    }
    const pid_t child = fork();
    if (child == 0) {
      close(word[0]);
      if (write(word[1], "s", 1) != 1) _exit(2);
      window().save_Click();
      t.game.windows.Discard<Savingloading>();
      SaveAs("Beta");
      _exit(0);
    }
    close(word[1]);
    char said = 0;
    const bool started = child > 0 && read(word[0], &said, 1) == 1;
    close(word[0]);
    EXPECT_TRUE(started) << "the saving child did not start";
    const auto from = std::chrono::steady_clock::now();
    if (started && delay.count() >= 0) {
      std::this_thread::sleep_for(delay);
      kill(child, SIGKILL);
    }
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 from);
  }

  // The names of the temporary files in the data folder.
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
    return names;
  }

  std::string oldGame, oldList;
  int leftovers = 0;
};

TEST_F(KilledSaveTest, EachFileIsWhollyOldOrWhollyNew) {
  RestoreOldFiles();
  const std::chrono::microseconds took = SaveInChild(std::chrono::microseconds(-1));
  const std::string newGame = FileBytes(file("Alpha.txt"));
  const std::string newList = FileBytes(file("tg.txt"));
  ASSERT_NE(newGame, oldGame);
  ASSERT_NE(newList, oldList);

  // So many trials or so many seconds, whichever comes first.
  const char* trialsSet = std::getenv("TAMSEL_KILL_TRIALS");
  const char* secondsSet = std::getenv("TAMSEL_KILL_SECONDS");
  const int most = trialsSet ? std::atoi(trialsSet) : 20;
  const auto until = std::chrono::steady_clock::now() +
                     std::chrono::seconds(secondsSet ? std::atoi(secondsSet) : 30);
  std::mt19937 chance(20261212);
  std::uniform_int_distribution<long> moment(0, took.count() * 6 / 5);
  int oldGames = 0, oldLists = 0, trials = 0;
  for (; trials < most && std::chrono::steady_clock::now() < until; ++trials) {
    RestoreOldFiles();
    SaveInChild(std::chrono::microseconds(moment(chance)));
    const std::string game = FileBytes(file("Alpha.txt"));
    const std::string list = FileBytes(file("tg.txt"));
    ASSERT_TRUE(game == oldGame || game == newGame) << "trial " << trials;
    ASSERT_TRUE(list == oldList || list == newList) << "trial " << trials;
    ASSERT_EQ(PlainLines(file("Alpha.txt")).size(), 448u);
    // The list names Beta only once its file is whole.
    if (list == newList) {
      ASSERT_EQ(PlainLines(file("Beta.txt")).size(), 448u);
    }
    oldGames += game == oldGame;
    oldLists += list == oldList;
    // No kill leaves the plain lines readable; the next save clears what it left.
    ASSERT_LE(FileBytes(file("gdata.txt")).size(), 2u) << "trial " << trials;
    leftovers += !TemporaryFiles().empty();
    window().save_Click();
    ASSERT_EQ(TemporaryFiles(), std::vector<std::string>{}) << "trial " << trials;
    ASSERT_EQ(FileBytes(file("gdata.txt")), "\r\n") << "trial " << trials;
  }
  RecordProperty("trials", trials);
  std::cout << trials << " kills: Alpha old " << oldGames << ", list old " << oldLists
            << ", left files behind " << leftovers << "\n";
}

// What a save cut off at its worst moment leaves: the staging file holding the
// plain lines, and a temporary file beside each file it was writing.
TEST_F(KilledSaveTest, ASaveAfterAKilledOneLeavesNoTemporaryFile) {
  RestoreOldFiles();
  const std::vector<std::string> plain = PlainLines(file("Alpha.txt"));
  ReplaceHeld(DiskFiles(), file("gdata.txt"), plain);
  for (const char* name : {"gdata.txt.tmp", "Alpha.txt.tmp", "Beta.txt.tmp", "tg.txt.tmp"})
    std::ofstream(file(name), std::ios::binary) << "half a fi";
  window().save_Click();
  EXPECT_EQ(message(), "Saved game 'Alpha' has been updated.");
  EXPECT_EQ(TemporaryFiles(), std::vector<std::string>{});
  EXPECT_EQ(FileBytes(file("gdata.txt")), "\r\n");
  EXPECT_EQ(PlainLines(file("Alpha.txt")).size(), 448u);
}

}  // namespace
}  // namespace tamsel::testing

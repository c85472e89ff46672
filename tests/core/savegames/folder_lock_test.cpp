// Every change the game makes to a file of the data folder happens while it holds
// the folder: a try of the folder's lock from outside, made at the moment of each
// change, finds it taken. Where the folder takes no lock the game writes all the
// same and tells the player once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "save_fixture.h"
#include "shell/blank.h"
#include "shell/blank_menu.h"
#include "shell/cheats.h"

namespace tamsel::testing {
namespace {

// The disk, trying the folder's lock itself before each change of a file, and
// noting what each write did. A file named by failing cannot be created, as on a
// disk that refuses it.
struct ProbingFiles final : FilePort {
  explicit ProbingFiles(std::filesystem::path folder) : folder(std::move(folder)) {}
  std::unique_ptr<OutFile> Create(const HeldFolder& held,
                                  const std::filesystem::path& file) override {
    Probe(file);
    if (!failing.empty() && file.filename().string().starts_with(failing)) return nullptr;
    return DiskFiles().Create(held, file);
  }
  bool Rename(const HeldFolder& held, const std::filesystem::path& from,
              const std::filesystem::path& to) override {
    Probe(to);
    done.push_back("replace " + to.filename().string());
    return DiskFiles().Rename(held, from, to);
  }
  // Only a file that was there counts as removed.
  void Remove(const HeldFolder& held, const std::filesystem::path& file) override {
    Probe(file);
    if (std::filesystem::exists(file)) done.push_back("remove " + file.filename().string());
    DiskFiles().Remove(held, file);
  }
  // A lock taken here is let go at once; taken, it shows the folder was free.
  void Probe(const std::filesystem::path& file) {
    if (LockFolder(DiskFiles(), folder)) unheld.push_back(file.filename().string());
  }

  std::filesystem::path folder;
  std::string failing;
  std::vector<std::string> done;
  std::vector<std::string> unheld;  // the files changed while the folder was free
};

// Repeatable chance: a load runs a step of the main window.
class FolderLockTest : public SaveTestOf<SeededTestGame> {
 protected:
  void Put(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(dir);
    std::ofstream(file(name), std::ios::binary) << bytes;
  }
  void Activate(const std::string& code) {
    Cheats& cheats = t.game.windows.Get<Cheats>();
    cheats.cheatinput = code;
    cheats.activate_Click();
  }
  void Load(const std::string& title) {
    window().gamelist.SelectText(title);
    window().load_Click();
  }
};

TEST_F(FolderLockTest, EveryWriteIntoTheDataFolderHoldsIt) {
  struct Case {
    const char* route;
    std::function<void()> before;  // on the plain disk
    std::string failing;
    std::function<void()> act;
    std::vector<std::string> done;
  };
  const auto saveAlpha = [this] { SaveAs("Alpha"); };
  const auto plainStaging = [this] { Put("gdata.txt", "plain\r\n"); };
  const auto menu = [this](const char* item) {
    return [this, item] { ClickMenuItem(t.game.windows.Get<Blank>(), item); };
  };
  const Case cases[] = {
      {"a new save",
       nullptr,
       "",
       saveAlpha,
       {"replace Alpha.txt", "replace gdata.txt", "replace tg.txt"}},
      {"an update", saveAlpha, "", [this] { window().save_Click(); }, {"replace Alpha.txt"}},
      {"a new save the list refuses takes its file away",
       nullptr,
       "tg.txt",
       saveAlpha,
       {"replace Alpha.txt", "replace gdata.txt", "remove Alpha.txt"}},
      {"the same over a file a freed slot left puts that file back",
       [this] { Put("Alpha.txt", "left by a freed slot\r\n"); },
       "tg.txt",
       saveAlpha,
       {"replace Alpha.txt", "replace gdata.txt", "replace Alpha.txt"}},
      {"a save clears what a write cut off left",
       [this] { Put("tg.txt.1-1.tmp", "cut off"); },
       "",
       saveAlpha,
       {"remove tg.txt.1-1.tmp", "replace Alpha.txt", "replace gdata.txt", "replace tg.txt"}},
      {"a staging file that cannot be set at rest goes",
       plainStaging,
       "gdata.txt",
       saveAlpha,
       {"replace Alpha.txt", "remove gdata.txt", "replace tg.txt"}},
      {"the load sets the staging file at rest",
       [&] {
         saveAlpha();
         plainStaging();
       },
       "",
       [this] { Load("Alpha"); },
       {"replace gdata.txt"}},
      {"the cheat that frees the last slot",
       saveAlpha,
       "",
       [this] { Activate("mastrefoil"); },
       {"replace tg.txt"}},
      {"the cheat that frees every slot",
       saveAlpha,
       "",
       [this] { Activate("ginbrowtaplesun"); },
       {"replace tg.txt"}},
      {"File > New keeps the news",
       nullptr,
       "",
       menu("new"),
       {"replace liveupdate.txt", "replace url.txt"}},
      // Last: the game ends here.
      {"File > Exit keeps the news",
       nullptr,
       "",
       menu("exit"),
       {"replace liveupdate.txt", "replace url.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    std::filesystem::remove_all(dir);
    t.game.files = &DiskFiles();
    t.game.windows.Discard<Savingloading>();
    if (c.before) c.before();
    ProbingFiles files(dir);
    files.failing = c.failing;
    t.game.files = &files;
    c.act();
    EXPECT_EQ(files.done, c.done);
    EXPECT_EQ(files.unheld, std::vector<std::string>{});
  }
}

// A file system that locks nothing: the port's lock says so, and holds nothing.
struct UnlockableFiles final : FilePort {
  struct NoLock final : FolderLock {
    bool KeepsOthersOut() const override { return false; }
  };
  std::unique_ptr<OutFile> Create(const HeldFolder& held,
                                  const std::filesystem::path& file) override {
    return DiskFiles().Create(held, file);
  }
  bool Rename(const HeldFolder& held, const std::filesystem::path& from,
              const std::filesystem::path& to) override {
    return DiskFiles().Rename(held, from, to);
  }
  void Remove(const HeldFolder& held, const std::filesystem::path& file) override {
    DiskFiles().Remove(held, file);
  }
  std::unique_ptr<FolderLock> Lock(const std::filesystem::path&) override {
    return std::make_unique<NoLock>();
  }
};

constexpr const char* kUnguarded =
    "The folder your games are saved in cannot be locked, so two games open on it at the same "
    "time may overwrite each other's saves. Keep to one game at a time on this folder.";

// Refusing every save there would be worse: the saves go on, and the player hears
// of the risk once however often the game writes.
TEST_F(FolderLockTest, AFolderThatTakesNoLockIsWrittenAndThePlayerToldOnce) {
  UnlockableFiles files;
  t.game.files = &files;
  std::vector<std::string> told;
  // The player reads each box and clicks it away.
  const auto read = [&] {
    for (int box = 0; box < 5 && t.game.windows.IsShowing<Omsgbox>(); ++box) {
      told.push_back(t.game.windows.Get<Omsgbox>().otext.caption.get());
      t.game.windows.Get<Omsgbox>().Form_Click();
    }
  };
  SaveAs("Alpha");
  read();
  window().save_Click();
  read();
  Activate("mastrefoil");
  read();
  EXPECT_EQ(told, (std::vector<std::string>{kUnguarded, "Game saved as 'Alpha'.",
                                            "Saved game 'Alpha' has been updated."}));
  EXPECT_EQ(ReadSavedGameList(t.game.folders)[0], "Alpha");
}

}  // namespace
}  // namespace tamsel::testing

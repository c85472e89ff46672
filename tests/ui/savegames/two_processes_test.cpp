// Two games of the player's on one data folder, each a process of its own as two
// starts of the game make them, writing through the desktop's files: the lock on
// the folder keeps their saves apart, and every save reported as done is listed
// and loads.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "fake_ports.h"
#include "fresh_folder.h"
#include "platform/synced_files.h"
#include "savegames/saved_game_list.h"
#include "savegames/saved_game_reader.h"
#include "savegames/savingloading.h"

namespace tamsel {
namespace {

// One line at a time over a pipe, each way.
class Channel {
 public:
  Channel() {
    if (pipe(ends_) != 0) ends_[0] = ends_[1] = -1;
  }
  ~Channel() {
    for (int end : ends_)
      if (end >= 0) close(end);
  }
  // After the fork each side keeps only its own end, so a side that went away
  // ends the other's wait.
  void OnlySend() { CloseEnd(0); }
  void OnlyReceive() { CloseEnd(1); }
  bool Send(const std::string& line) {
    const std::string bytes = line + "\n";
    return write(ends_[1], bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  }
  // Nothing when the other end went away.
  std::optional<std::string> Receive() {
    std::string line;
    for (char c = 0; read(ends_[0], &c, 1) == 1;) {
      if (c == '\n') return line;
      line += c;
    }
    return std::nullopt;
  }

 private:
  void CloseEnd(int end) {
    if (ends_[end] >= 0) close(ends_[end]);
    ends_[end] = -1;
  }
  int ends_[2];
};

// A child process, killed and waited for however the test ends.
class Child {
 public:
  template <class Run>
  explicit Child(Run run) : pid_(fork()) {
    if (pid_ == 0) {
      run();
      _exit(0);
    }
  }
  ~Child() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  bool Started() const { return pid_ > 0; }
  void Kill() {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_;
};

class TwoProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testing::FreshFolder("tamsel_two_processes"); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

// Whether a process other than this one holds the folder's lock.
bool HeldElsewhere(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  const bool taken = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  close(descriptor);
  return taken;
}

TEST_F(TwoProcessesTest, TheLockKeepsOtherProcessesOutUntilItsHolderLetsGoOrDies) {
  for (const bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "let go");
    Channel held, letGo;
    Child child([&] {
      held.OnlySend();
      letGo.OnlyReceive();
      const std::unique_ptr<FolderLock> lock = SyncedDiskFiles().Lock(dir);
      if (!lock || !held.Send("held")) _exit(1);
      letGo.Receive();
    });
    ASSERT_TRUE(child.Started());
    held.OnlyReceive();
    letGo.OnlySend();
    ASSERT_EQ(held.Receive(), "held");
    EXPECT_TRUE(HeldElsewhere(dir));
    if (killed)
      child.Kill();
    else
      letGo.Send("go");
    // The wait ends with the holder, well inside the time a save may wait.
    EXPECT_TRUE(SyncedDiskFiles().Lock(dir));
    EXPECT_FALSE(HeldElsewhere(dir));
  }
}

// One of two games: between the other's saves it starts a new game now and then,
// and saves it under a title of its own, or updates the game in play.
class SavingGame {
 public:
  SavingGame(const std::filesystem::path& dir, char name) : name_(name) {
    game_.game.folders = Folders(game_.desktop.assets, dir);
    game_.game.files = &SyncedDiskFiles();
  }
  // "new" starts a new game with a fresh list; "save" saves the game in play.
  // Tells the title and what the player was told.
  std::string Act(const std::string& what, int round) {
    if (what == "new") {
      game_.game.windows.Discard<Savingloading>();
      return "";
    }
    Savingloading& window = game_.game.windows.Get<Savingloading>();
    window.save.enabled = true;
    std::string title = window.currentgame.get();
    if (title == kUntitled) {
      title = Title(round);
      window.newgamet = title;
    }
    window.save_Click();
    return title + "|" + testing::LastOrdinaryText(game_.game);
  }

 private:
  // Letters only: the game's name and the round in letters.
  std::string Title(int round) const {
    std::string title(1, name_);
    for (int rest = round + 1; rest > 0; rest /= 26) title += static_cast<char>('a' + rest % 26);
    return title;
  }
  testing::TestGame game_;
  char name_;
};

struct Tally {
  int rounds = 0, saves = 0, failed = 0;
  std::map<std::string, int> failures;
};

// Every save told as done is listed and loads; every listed title loads too.
void CheckSave(const std::filesystem::path& dir, const std::string& told, Tally& tally) {
  if (told.empty()) return;
  const std::string title = told.substr(0, told.find('|'));
  const std::string message = told.substr(told.find('|') + 1);
  const bool done = message == "Game saved as '" + title + "'." ||
                    message == "Saved game '" + title + "' has been updated.";
  ++(done ? tally.saves : tally.failed);
  if (!done) {
    ++tally.failures[message];
    return;
  }
  const SavedGameList listed = ReadSavedGameList(Folders({}, dir));
  EXPECT_NE(std::find(listed.begin(), listed.end(), title), listed.end())
      << title << " told as saved but not listed, round " << tally.rounds;
  EXPECT_TRUE(ReadSavedGame(dir / (title + ".txt"))) << title << ", round " << tally.rounds;
}

void CheckFolder(const std::filesystem::path& dir, int round) {
  for (const std::string& slot : ReadSavedGameList(Folders({}, dir)))
    if (slot != kFreeSlot) {
      EXPECT_TRUE(ReadSavedGame(dir / (slot + ".txt"))) << slot << ", round " << round;
    }
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path() << ", round " << round;
}

// The step of a round: a new game starts each game's turn of four, and three saves
// follow (a new title, then two updates); a fresh list takes four turns of both.
std::string StepOf(int round) { return round % 4 == 0 ? "new" : "save"; }
constexpr int kRoundsOfAList = 16;

TEST_F(TwoProcessesTest, SavesAtTheSameMomentAreEachListedAndLoadable) {
  const char* set = std::getenv("TAMSEL_TWO_GAME_ROUNDS");
  const int rounds = set ? std::atoi(set) : 300;
  Channel go, told;
  Child child([&] {
    go.OnlyReceive();
    told.OnlySend();
    SavingGame game(dir, 'B');
    for (int round = 0;; ++round) {
      const std::optional<std::string> word = go.Receive();
      if (!word || *word == "end") return;
      told.Send(game.Act(*word, round));
    }
  });
  ASSERT_TRUE(child.Started());
  go.OnlySend();
  told.OnlyReceive();
  SavingGame game(dir, 'A');
  Tally tally;
  for (; tally.rounds < rounds && !HasFailure(); ++tally.rounds) {
    const std::string step = StepOf(tally.rounds);
    // A new list for every turn of new games: the ten slots would fill otherwise.
    if (tally.rounds % kRoundsOfAList == 0)
      for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove(entry.path());
    ASSERT_TRUE(go.Send(step));
    const std::string mine = game.Act(step, tally.rounds);
    const std::optional<std::string> theirs = told.Receive();
    ASSERT_TRUE(theirs) << "the other game ended, round " << tally.rounds;
    CheckSave(dir, mine, tally);
    CheckSave(dir, *theirs, tally);
    CheckFolder(dir, tally.rounds);
  }
  go.Send("end");
  for (const auto& [message, count] : tally.failures) ADD_FAILURE() << count << " x " << message;
  std::cout << tally.rounds << " rounds: " << tally.saves << " saves told as done, " << tally.failed
            << " told as failed\n";
}

}  // namespace
}  // namespace tamsel

// A list of saved games edited by hand: an entry no saved game can be called
// never stops a save, is never written into one, and is refused at the load
// with a clear word; the save leaves the list file itself as the player made it.
#include <gtest/gtest.h>

#include "mainwindow/main1.h"
#include "save_fixture.h"
#include "savegames/saved_game_reader.h"
#include "store/data.h"

namespace tamsel::testing {
namespace {

struct HandEditedEntry {
  const char* name;
  std::string entry;
  bool keepable;  // a title or a free slot
};

class ListEntryTest : public SaveTest, public ::testing::WithParamInterface<HandEditedEntry> {
 protected:
  // Alpha is saved and in play; the entry stands in slot 2 of the list, with a
  // copy of Alpha's file under its name.
  void SetUp() override {
    SaveTest::SetUp();
    SaveAs("Alpha");
    WriteList({"Alpha", GetParam().entry, kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot, kFreeSlot,
               kFreeSlot, kFreeSlot, kFreeSlot});
    std::filesystem::copy_file(file("Alpha.txt"), file(GetParam().entry + ".txt"),
                               std::filesystem::copy_options::overwrite_existing);
    window().currentgame = "Alpha";
    listBefore = FileBytes(file("tg.txt"));
  }
  // What the save told, beyond the save itself.
  std::string Note() const {
    if (GetParam().keepable) return "";
    return " The list of saved games holds names that are not titles (1 to 20 letters, A to Z "
           "or a to z), and the saved game leaves them out: '" +
           GetParam().entry + "'.";
  }
  // The saved game loads, its copy of slot 2 as given.
  void ExpectLoadsBack(const std::string& title, const std::string& slot2) {
    const std::optional<std::vector<std::string>> lines = ReadSavedGame(file(title + ".txt"));
    ASSERT_TRUE(lines) << title << ".txt does not load";
    EXPECT_EQ((*lines)[1], slot2);
  }
  std::string CopiedEntry() const { return GetParam().keepable ? GetParam().entry : kFreeSlot; }

  std::string listBefore;
};

TEST_P(ListEntryTest, AnUpdateSavesAndLoadsBack) {
  window().save_Click();
  EXPECT_EQ(message(), "Saved game 'Alpha' has been updated." + Note());
  ExpectLoadsBack("Alpha", CopiedEntry());
  EXPECT_EQ(FileBytes(file("tg.txt")), listBefore);
}

TEST_P(ListEntryTest, ANewSaveSavesAndLoadsBackAndKeepsTheEntry) {
  t.game.windows.Get<Savingloading>().currentgame = kUntitled;
  SaveAs("Beta");
  EXPECT_EQ(message(), "Game saved as 'Beta'." + Note());
  // An empty line is a free slot, which the new save takes.
  const bool tookTheEntry = GetParam().entry.empty();
  ExpectLoadsBack("Beta", tookTheEntry ? "Beta" : CopiedEntry());
  std::vector<std::string> list = ReadFileLines(file("tg.txt"));
  EXPECT_EQ(list[1], tookTheEntry ? "Beta" : GetParam().entry);
  EXPECT_EQ(list[2], tookTheEntry ? kFreeSlot : "Beta");
}

class NoTitleTest : public ListEntryTest {};

TEST_P(NoTitleTest, IsNotLoaded) {
  t.game.windows.Get<Data>().time = "777";
  Savingloading& w = window();
  w.Show();
  w.gamelist.SelectText(GetParam().entry);
  w.load_Click();
  EXPECT_EQ(message(), "The saved game '" + GetParam().entry +
                           "' cannot be loaded: a title holds 1 to 20 letters, A to Z or a to z, "
                           "and nothing else.");
  EXPECT_EQ(t.game.windows.Get<Data>().time.get(), "777");
  EXPECT_EQ(w.currentgame.get(), "Alpha");
  EXPECT_TRUE(w.Visible());
  // The next save of the game in play still goes through.
  w.save_Click();
  EXPECT_EQ(message(), "Saved game 'Alpha' has been updated." + Note());
}

const HandEditedEntry kNoTitles[] = {{"ASpace", "My Game", false},
                                     {"ADigit", "Game2", false},
                                     {"TwentyOneLetters", "Abcdefghijklmnopqrstu", false},
                                     {"BeyondAscii", "G\xc3\xa4rten", false}};
const HandEditedEntry kKeepable[] = {{"AnEmptyLine", "", true},
                                     {"TwentyLetters", "Abcdefghijklmnopqrst", true}};

const auto kName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(NoTitles, ListEntryTest, ::testing::ValuesIn(kNoTitles), kName);
INSTANTIATE_TEST_SUITE_P(Keepable, ListEntryTest, ::testing::ValuesIn(kKeepable), kName);
INSTANTIATE_TEST_SUITE_P(NoTitles, NoTitleTest, ::testing::ValuesIn(kNoTitles), kName);

}  // namespace
}  // namespace tamsel::testing

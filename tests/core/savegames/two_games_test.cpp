// Two games on one data folder, as a second start of the game makes them: each
// saved-games window read the list when it opened, and what the other game saved
// since must still be listed after every save.
#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/main1.h"
#include "save_fixture.h"
#include "savegames/saved_game_reader.h"

namespace tamsel::testing {
namespace {

class TwoGamesTest : public SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    other.game.folders = t.game.folders;
    // Both windows are open before either game saves.
    window();
    OtherWindow();
  }
  Savingloading& OtherWindow() {
    Savingloading& w = other.game.windows.Get<Savingloading>();
    w.save.enabled = true;
    return w;
  }
  void OtherSaveAs(const std::string& title) {
    OtherWindow().newgamet = title;
    OtherWindow().save_Click();
  }
  std::string OtherMessage() { return testing::LastOrdinaryText(other.game); }
  SavedGameList List() const { return ReadSavedGameList(t.game.folders); }
  static SavedGameList Listing(std::initializer_list<std::string> titles) {
    SavedGameList slots;
    slots.fill(kFreeSlot);
    std::copy(titles.begin(), titles.end(), slots.begin());
    return slots;
  }
  void ExpectListedAndLoadable(const std::vector<std::string>& titles) {
    const SavedGameList slots = List();
    for (const std::string& title : titles) {
      EXPECT_NE(std::find(slots.begin(), slots.end(), title), slots.end()) << title;
      EXPECT_TRUE(ReadSavedGame(file(title + ".txt"))) << title;
    }
  }

  TestGame other;
};

TEST_F(TwoGamesTest, NewNewAndUpdateKeepEachOthersTitles) {
  SaveAs("Alpha");
  EXPECT_EQ(message(), "Game saved as 'Alpha'.");
  OtherSaveAs("Beta");
  EXPECT_EQ(OtherMessage(), "Game saved as 'Beta'.");
  // The window shows the list as it stands after its save.
  EXPECT_EQ(OtherWindow().gamelist.items, (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(List(), Listing({"Alpha", "Beta"}));
  t.game.windows.Get<Main1>().cash.caption = "1,234.00";
  window().save_Click();
  EXPECT_EQ(message(), "Saved game 'Alpha' has been updated.");
  EXPECT_EQ(window().gamelist.items, (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(List(), Listing({"Alpha", "Beta"}));
  ExpectListedAndLoadable({"Alpha", "Beta"});
  EXPECT_EQ(PlainLines(file("Alpha.txt"))[249], "1,234.00");
  // A third game started now lists and loads both.
  TestGame third;
  third.game.folders = t.game.folders;
  third.game.windows.Discard<Savingloading>();
  EXPECT_EQ(third.game.windows.Get<Savingloading>().gamelist.items,
            (std::vector<std::string>{"Alpha", "Beta"}));
}

// A title the other game took since this window opened is refused, and its save
// is left as it was.
TEST_F(TwoGamesTest, ATitleTheOtherGameTookIsRefused) {
  OtherSaveAs("Beta");
  const std::string beta = FileBytes(file("Beta.txt"));
  SaveAs("Beta");
  EXPECT_EQ(message(), "You already have a saved game by this name.");
  EXPECT_EQ(FileBytes(file("Beta.txt")), beta);
  EXPECT_EQ(window().currentgame.get(), kUntitled);
  EXPECT_EQ(window().gamelist.items, std::vector<std::string>{"Beta"});
}

// The entry the player chose stays chosen while the list still names it, wherever
// the other game's saves moved it.
TEST_F(TwoGamesTest, TheChosenEntryStaysChosen) {
  SaveAs("Alpha");
  window().currentgame = kUntitled;
  OtherSaveAs("Beta");
  window().gamelist.SelectText("Alpha");
  window().save_Click();
  EXPECT_EQ(message(), "You already have a saved game by this name.");
  EXPECT_EQ(window().gamelist.items, (std::vector<std::string>{"Alpha", "Beta"}));
  EXPECT_EQ(window().gamelist.ListIndex, 0);
}

// While the other game holds the folder past the wait, the save says so plainly
// and changes nothing: no file, no slot, no title.
TEST_F(TwoGamesTest, AFolderHeldTooLongIsToldAndNothingChanges) {
  OtherSaveAs("Beta");
  const std::string list = FileBytes(file("tg.txt"));
  const std::unique_ptr<FolderLock> held = t.game.files->Lock(dir);
  ASSERT_TRUE(held);
  SaveAs("Alpha");
  EXPECT_EQ(message(),
            "Your game could not be saved. Another game is saving into the same folder and did "
            "not finish; nothing was changed. Please try again.");
  EXPECT_FALSE(std::filesystem::exists(file("Alpha.txt")));
  EXPECT_EQ(FileBytes(file("tg.txt")), list);
  EXPECT_EQ(window().currentgame.get(), kUntitled);
  EXPECT_EQ(window().newgamet.get(), "Alpha");
}

}  // namespace
}  // namespace tamsel::testing

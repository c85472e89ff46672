// Two games on one data folder, as a second start of the game makes them: each
// saved-games window read the list when it opened, and what the other game saved
// since must still be listed after every save.
#include <gtest/gtest.h>

#include <memory>

#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/newgame.h"
#include "save_fixture.h"
#include "savegames/saved_game_reader.h"
#include "shell/blank.h"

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
  const std::unique_ptr<HeldFolder> held = LockFolder(*t.game.files, dir);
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

// The ways a game shows its saved-games window; the last shows it again while it is
// on show, as a load refused for want of a chosen game does.
struct ShowRoute {
  const char* name;
  void (*show)(Game&);
  bool closedBetween;
};

// Repeatable chance: the other game loads, which runs the main window's draws.
class ListShownAgainTest : public SaveTestOf<SeededTestGame>,
                           public ::testing::WithParamInterface<ShowRoute> {
 protected:
  void SetUp() override {
    SaveTestOf::SetUp();
    other.game.folders = t.game.folders;
  }
  Savingloading& OtherWindow() { return other.game.windows.Get<Savingloading>(); }

  SeededTestGame other;
};

// The other game opened its window and put it away; this game saved since. The window
// shown again lists the new title, and the other game loads it from there.
TEST_P(ListShownAgainTest, ListsWhatTheOtherGameSavedMeanwhile) {
  const ShowRoute& route = GetParam();
  SaveAs("Alpha");
  other.game.windows.Get<Blank>().open_Click();
  EXPECT_EQ(OtherWindow().gamelist.items, std::vector<std::string>{"Alpha"});
  if (route.closedBetween) OtherWindow().close_Click();
  window().currentgame = kUntitled;
  SaveAs("Gamma");
  ASSERT_EQ(message(), "Game saved as 'Gamma'.");
  route.show(other.game);
  EXPECT_TRUE(other.game.windows.IsShowing<Savingloading>());
  EXPECT_EQ(OtherWindow().gamelist.items, (std::vector<std::string>{"Alpha", "Gamma"}));
  ASSERT_TRUE(OtherWindow().gamelist.SelectText("Gamma"));
  OtherWindow().load_Click();
  EXPECT_EQ(other.game.windows.Get<Imsgbox>().otext.caption.get(),
            "Saved game 'Gamma' has been loaded. You will need to reset all your light "
            "settings.");
}

INSTANTIATE_TEST_SUITE_P(
    ShowRoutes, ListShownAgainTest,
    ::testing::Values(
        ShowRoute{"FileOpenGame", [](Game& g) { g.windows.Get<Blank>().open_Click(); }, true},
        ShowRoute{"FileSaveGame", [](Game& g) { g.windows.Get<Blank>().save_Click(); }, true},
        ShowRoute{"NewGameDialogsLoad", [](Game& g) { g.windows.Get<Newgame>().loadgameb_Click(); },
                  true},
        ShowRoute{"ALoadWithNothingChosen",
                  [](Game& g) {
                    Savingloading& w = g.windows.Get<Savingloading>();
                    w.gamelist.ListIndex = -1;
                    w.load_Click();
                  },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel::testing

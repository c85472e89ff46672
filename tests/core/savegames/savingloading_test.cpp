/*
 * Drives the save window through its controls and checks the message, the window's state and the
 * files in the data folder. A click on save either updates the game named in currentgame or, while
 * that is still Untitled, takes the typed title, writes the game and enters it in a free slot of
 * tg.txt. Tests that need a particular list call WriteList first, because it discards the window
 * and the next one reads the file.
 */
#include "savegames/savingloading.h"

#include <gtest/gtest.h>

#include "mainwindow/main1.h"
#include "save_fixture.h"
#include "savegames/save_lines.h"
#include "shell/loading.h"
#include "store/data.h"

namespace tamsel::testing {
namespace {

using SavingTest = SaveTest;

std::vector<std::string> Slots(const std::string& first) {
  std::vector<std::string> slots(kSaveSlots, kFreeSlot);
  slots[0] = first;
  return slots;
}

TEST_F(SavingTest, FirstSaveTakesTheFreeSlotAndTheNextSaveUpdatesIt) {
  SaveAs("Alpha");
  EXPECT_EQ(message(), "Game saved as 'Alpha'.");
  EXPECT_EQ(ReadFileLines(file("tg.txt")), Slots("Alpha"));
  // Compared as raw bytes as well, since reading by lines hides the line ends and the single space
  // that marks a free slot.
  std::string list = "Alpha\r\n";
  for (int slot = 1; slot < kSaveSlots; ++slot) list += " \r\n";
  EXPECT_EQ(FileBytes(file("tg.txt")), list);
  const std::string bytes = FileBytes(file("Alpha.txt"));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), kSavedGameLines);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), kSavedGameLines);
  const std::vector<std::string> plain = PlainLines(file("Alpha.txt"));
  ASSERT_EQ(plain.size(), 448u);
  EXPECT_EQ(plain[0], "Alpha");
  EXPECT_EQ(plain[1], " ");
  EXPECT_EQ(plain[10], "Untitled");
  for (int line : {260, 261, 262}) EXPECT_EQ(plain[line - 1], "No Strain Loaded");
  for (int line : {263, 264, 265}) EXPECT_EQ(plain[line - 1], "Unplanted");
  EXPECT_EQ(plain[446], "end");
  EXPECT_EQ(plain[447], " 0 ");
  EXPECT_EQ(FileBytes(file("gdata.txt")), "\r\n");
  Savingloading& w = window();
  EXPECT_EQ(w.currentgame.get(), "Alpha");
  EXPECT_EQ(w.newgamet.get(), "");
  EXPECT_EQ(w.gamelist.items, std::vector<std::string>{"Alpha"});
  EXPECT_EQ(t.game.windows.Find<Loading>(), nullptr);

  // Once a game has a title the box plays no part: the save goes to Alpha, and the typed text
  // stays instead of being emptied as after a new save.
  w.newgamet = "Ignored";
  w.save_Click();
  EXPECT_EQ(message(), "Saved game 'Alpha' has been updated.");
  EXPECT_EQ(PlainLines(file("Alpha.txt"))[10], "Alpha");
  EXPECT_EQ(FileBytes(file("tg.txt")), list);
  EXPECT_EQ(w.newgamet.get(), "Ignored");
  EXPECT_EQ(FileBytes(file("gdata.txt")), "\r\n");
}

TEST_F(SavingTest, EveryScrambledLineIsItsPlainLineShiftedByTheKey) {
  SaveAs("Alpha");
  const std::vector<std::string> scrambled = ReadFileLines(file("Alpha.txt"));
  const std::vector<std::string> plain = PlainLines(file("Alpha.txt"));
  for (std::size_t line = 0; line < plain.size(); ++line) {
    ASSERT_EQ(scrambled[line].size(), plain[line].size());
    // Compared as unsigned because a scrambled byte may pass 127, which a signed char holds as a
    // negative number. The sum is an int, so a shift that wrapped past 255 would fail here.
    for (std::size_t at = 0; at < plain[line].size(); ++at)
      EXPECT_EQ(static_cast<unsigned char>(scrambled[line][at]),
                static_cast<unsigned char>(plain[line][at]) + kSaveKey);
  }
}

TEST_F(SavingTest, AMissingOrShortListReadsAsFreeSlots) {
  WriteList({"Alpha", "", "Beta"});
  Savingloading& w = window();
  EXPECT_EQ(w.gamelist.items, (std::vector<std::string>{"Alpha", "", "Beta"}));
  // The empty second line counts as free, so Gamma goes there and Beta keeps the third slot. The
  // slots missing from the file are written out as free ones.
  SaveAs("Gamma");
  std::vector<std::string> expected = Slots("Alpha");
  expected[1] = "Gamma";
  expected[2] = "Beta";
  EXPECT_EQ(ReadFileLines(file("tg.txt")), expected);
}

TEST_F(SavingTest, TheTitleBoxKeepsTwentyLettersOnly) {
  Savingloading& w = window();
  w.newgamet = "Ab c1!d";
  EXPECT_EQ(w.newgamet.get(), "Abcd");
  w.newgamet = "abcdefghijklmnopqrstu";
  EXPECT_EQ(w.newgamet.get(), "abcdefghijklmnopqrst");
  w.newgamet = "Caf\xc3\xa9";
  EXPECT_EQ(w.newgamet.get(), "Caf");
}

TEST_F(SavingTest, CloseEmptiesTheTitleAndTheCrossKeepsIt) {
  Savingloading& w = window();
  w.Show();
  w.newgamet = "Alpha";
  w.crossoff_Click();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.newgamet.get(), "Alpha");
  // Clicked after the cross because it empties the box; the other order would leave nothing for
  // the cross to keep.
  w.close_Click();
  EXPECT_EQ(w.newgamet.get(), "");
}

TEST_F(SavingTest, PressedPicturesShowWhileTheButtonIsHeld) {
  Savingloading& w = window();
  const std::vector<std::pair<void (Savingloading::*)(), Picture Savingloading::*>> downs{
      {&Savingloading::save_MouseDown, &Savingloading::saveimage},
      {&Savingloading::load_MouseDown, &Savingloading::loadimage},
      {&Savingloading::close_MouseDown, &Savingloading::closeimage}};
  for (auto [down, image] : downs) {
    (w.*down)();
    EXPECT_TRUE((w.*image).visible);
  }
  w.save_MouseUp(), w.load_MouseUp(), w.close_MouseUp();
  for (auto [down, image] : downs) EXPECT_FALSE((w.*image).visible);
}

TEST_F(SavingTest, ASaveWhileTheHotSpotIsDisabledDoesNothing) {
  // Taken straight from the game, since the fixture's window() would enable the save hot spot.
  Savingloading& w = t.game.windows.Get<Savingloading>();
  w.newgamet = "Alpha";
  w.save_Click();
  EXPECT_FALSE(std::filesystem::exists(file("Alpha.txt")));
}

// One save that must be refused. An empty list still creates an empty tg.txt, whose slots all read
// as free, so such a case is refused for its title and not for lack of space.
struct Refusal {
  const char* name;
  std::vector<std::string> list;  // tg.txt
  std::string typed;
  int chosen;  // the list entry selected, or -1
  std::string shown;
};

class RefusalTest : public SaveTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusalTest, RefusesAndChangesNothing) {
  const Refusal& c = GetParam();
  WriteList(c.list);
  const std::string before = FileBytes(file("tg.txt"));
  Savingloading& w = window();
  // A selected entry counts even with an empty title box: ChosenFromTheList expects the message
  // for a taken name, not the one for a missing title.
  w.gamelist.ListIndex = c.chosen;
  const auto items = w.gamelist.items;
  SaveAs(c.typed);
  EXPECT_EQ(message(), c.shown);
  EXPECT_EQ(FileBytes(file("tg.txt")), before);
  EXPECT_EQ(w.gamelist.items, items);
  EXPECT_EQ(w.currentgame.get(), "Untitled");
  // The one entry is the tg.txt that WriteList made, so a refusal leaves no game, staging or
  // temporary file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

std::vector<std::string> Full() { return {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}; }

const char* const kNoName = "You cannot use this name for a saved game.";

// An exact match with a listed title has its own message; one that differs only in case gets the
// general refusal, as do names such as TG and gData whose files the program itself uses. NoSpace
// types a title that is not in the full list, so only the lack of a slot can refuse it.
INSTANTIATE_TEST_SUITE_P(
    Titles, RefusalTest,
    ::testing::Values(Refusal{"Empty", {}, "", -1, "You need to give your new game a title."},
                      Refusal{"Taken", Slots("Alpha"), "Alpha", -1,
                              "You already have a saved game by this name."},
                      Refusal{"ChosenFromTheList", Slots("Alpha"), "", 0,
                              "You already have a saved game by this name."},
                      Refusal{"TakenInAnotherCase", Slots("Alpha"), "aLPHA", -1, kNoName},
                      Refusal{"TheListFile", {}, "TG", -1, kNoName},
                      Refusal{"TheStagingFile", {}, "gData", -1, kNoName},
                      Refusal{"TheNewsCache", {}, "liveupdate", -1, kNoName},
                      Refusal{"TheAddressCache", {}, "Url", -1, kNoName},
                      Refusal{"Untitled", {}, "Untitled", -1, kNoName},
                      Refusal{"NoSpace", Full(), "Alpha", -1,
                              "You do not have any more space to save games."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavingTest, TheLastFreeSlotIsTaken) {
  std::vector<std::string> slots = Full();
  // Frees index 9 alone, so a search that stopped one slot early would report no space.
  slots[9] = kFreeSlot;
  WriteList(slots);
  SaveAs("Alpha");
  EXPECT_EQ(message(), "Game saved as 'Alpha'.");
  EXPECT_EQ(ReadFileLines(file("tg.txt"))[9], "Alpha");
}

}  // namespace
}  // namespace tamsel::testing

/*
 * Checks what a saved game consists of at three levels: the character shift that scrambles a line,
 * the text and kind of chosen lines built in memory, and a whole game saved through the window.
 * That last save is read back, unscrambled and compared line by line with a plain text fixture.
 * Expected line numbers count from 1, while the vectors they index count from 0.
 */
#include "savegames/save_lines.h"

#include <gtest/gtest.h>

#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/strainsgrown.h"
#include "fake_ports.h"
#include "fixed_game.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "kernel/file_port.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "save_fixture.h"
#include "savegames/scrambler.h"
#include "shell/blank.h"
#include "store/data.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"

namespace tamsel::testing {
namespace {

TEST(Scrambler, ShiftsEveryCharacterAndBack) {
  EXPECT_EQ(Encrypt("", kSaveKey, false), "");
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) printable += c;
  const std::optional<std::string> scrambled = Encrypt(printable, kSaveKey, false);
  ASSERT_TRUE(scrambled);
  // A scrambled character that came out as a line end would split its line in two when the file is
  // read back.
  EXPECT_EQ(scrambled->find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(Encrypt(*scrambled, kSaveKey, true), printable);
  EXPECT_EQ(Encrypt("\xc3\xa9", kSaveKey, false), std::nullopt);
  // Plain text is not always valid scrambled text. The failure is an empty optional, which
  // PlainLines turns into its placeholder.
  EXPECT_EQ(Encrypt("A", kSaveKey, true), std::nullopt);
}

class SaveLinesTest : public ::testing::Test {
 protected:
  std::string Line(int number) { return BuildSaveLines(t.game).at(number - 1); }
  template <class W>
  W& Of() {
    return t.game.windows.Get<W>();
  }
  TestGame t;
};

TEST_F(SaveLinesTest, EachKindHasItsForm) {
  Of<Data>().verm[0] = 1;
  Of<Blank>().heaterEnabled = true;
  Of<Main1>().humidity.value = 40;
  Of<Main1>().phealth[0].value = 50;
  Of<Main1>().phealth[1].value = 0.5;
  Of<Main1>().phealth[2].value = 12.3456789;
  const std::vector<std::string> lines = BuildSaveLines(t.game);
  const std::vector<std::pair<int, std::string>> expected{
      {101, " 1 "},        {102, " 0 "},          {305, "False"}, {312, "True"},
      {326, " 16777215 "}, {327, "-2147483630 "}, {255, " 40 "},  {278, " 50 "},
      {279, " .5 "},       {280, " 12.34568 "},   {336, ""},      {346, "0"},
      {356, "False"},      {447, "end"},          {448, " 0 "},   {17, "Empty"}};
  for (const auto& [number, text] : expected) EXPECT_EQ(lines.at(number - 1), text) << number;
  ASSERT_EQ(lines.size(), 448u);
}

TEST_F(SaveLinesTest, KindsFollowTheElements) {
  std::vector<LineKind> kinds;
  ForEachSaveLine(t.game,
                  [&](int, const LineElement& element) { kinds.push_back(KindOf(element)); });
  EXPECT_EQ(kinds.at(0), LineKind::Text);
  EXPECT_EQ(kinds.at(30), LineKind::Count);
  EXPECT_EQ(kinds.at(54), LineKind::Flag);
  EXPECT_EQ(kinds.at(251), LineKind::Long);
  EXPECT_EQ(kinds.at(325), LineKind::Long);
  EXPECT_EQ(kinds.at(277), LineKind::Single);
  EXPECT_EQ(kinds.at(447), LineKind::Count);
}

using GoldenSaveTest = SaveTest;

// The page in front before the save is the third; the save brings the first forward.
TEST_F(GoldenSaveTest, AFixedGameWritesTheGoldenLines) {
  SetUpFixedGame(t.game);
  ASSERT_EQ(t.game.windows.Get<Main1>().plants.Tab, 2);
  SaveAs("Golden");
  const std::vector<std::string> lines = PlainLines(file("Golden.txt"));
  // TAMSEL_WRITE_GOLDEN=<file> writes the lines out, to renew the fixture after a deliberate
  // change.
  if (const char* out = std::getenv("TAMSEL_WRITE_GOLDEN")) ReplaceHeld(DiskFiles(), out, lines);
  const std::vector<std::string> golden =
      ReadFileLines(std::filesystem::path(TAMSEL_CORE_TEST_DIR) / "savegames/golden_game.txt");
  // Both sizes must hold before the loop, which indexes the two vectors without a bounds check.
  ASSERT_EQ(golden.size(), 448u);
  ASSERT_EQ(lines.size(), 448u);
  for (std::size_t line = 0; line < golden.size(); ++line)
    EXPECT_EQ(lines[line], golden[line]) << "line " << line + 1;
}

}  // namespace
}  // namespace tamsel::testing

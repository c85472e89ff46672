/*
 * Types codes into the cheat window and checks what they do to the rest of the game. Putting text
 * in the box is what recognises a code: the exact text changes the description, sets the bar to 0
 * and enables the button. For all codes tried here but trivemolk, activate_Click then applies the
 * effect, shows "Enabled." and empties the box. The effects land in other windows of the same game
 * or in tg.txt, so the tests read them back there.
 */
#include "shell/cheats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "economy/scientist.h"
#include "economy/strainsgrown.h"
#include "fake_ports.h"
#include "harvest/breedinglab.h"
#include "mainwindow/omsgbox.h"
#include "savegames/savingloading.h"
#include "shell/blank.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

class CheatsTest : public ::testing::Test {
 protected:
  CheatsTest() {
    // Named after the test, so that tests run side by side do not share a tg.txt.
    folder = std::filesystem::temp_directory_path() /
             ("tamsel-cheats-" +
              std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Clears what a run that broke off may have left; a missing folder is no error here.
    std::filesystem::remove_all(folder);
    t.game.folders = Folders(t.desktop.assets, folder);
  }
  ~CheatsTest() override { std::filesystem::remove_all(folder); }

  Cheats& cheats() { return t.game.windows.Get<Cheats>(); }
  // Both steps are needed: the write enables the button, and a click on a disabled one does
  // nothing.
  void Activate(const std::string& code) {
    cheats().cheatinput = code;
    cheats().activate_Click();
  }
  void WriteList(const std::string& content) {
    // Binary, so that a line feed reaches the disk as one byte on every platform; the temporary
    // stream closes at the end of the statement, before the game reads the file.
    std::ofstream(t.game.folders.Data("tg.txt"), std::ios::binary) << content;
  }
  std::string List() {
    std::ifstream file(t.game.folders.Data("tg.txt"), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
  }
  bool Grown(int index) { return t.game.windows.Get<Strainsgrown>().bold[index]; }

  std::filesystem::path folder;
  testing::TestGame t;
};

TEST_F(CheatsTest, OpensWithTheInstructions) {
  // rfind from position 0 can match only at the start, so this checks how the text begins and
  // leaves its end open.
  EXPECT_EQ(cheats().info.caption.get().rfind("Enter the code in the box below and click "
                                              "'Activate'. See website for details http://",
                                              0),
            0u);
  EXPECT_FALSE(cheats().activate.enabled);
}

struct Typed {
  const char* text;
  bool recognised;
};

class CheatsTyping : public CheatsTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(CheatsTyping, OnlyTheExactCodeIsRecognised) {
  const std::string instructions = cheats().info.caption.get();
  // Any value but 0 would do: it shows the reset for a recognised code and that other texts leave
  // the bar alone.
  cheats().prog1.value = 120;
  cheats().cheatinput = GetParam().text;
  EXPECT_EQ(cheats().activate.enabled, GetParam().recognised);
  EXPECT_EQ(cheats().info.caption.get() != instructions, GetParam().recognised);
  EXPECT_EQ(cheats().prog1.value, GetParam().recognised ? 0 : 120);
}

INSTANTIATE_TEST_SUITE_P(Codes, CheatsTyping,
                         ::testing::Values(Typed{"QorwE", true}, Typed{"qorwe", false},
                                           Typed{"QorwE ", false}, Typed{" QorwE", false},
                                           Typed{"vint5270", true}, Typed{"trivemolk", true},
                                           Typed{"Vint5270", false}, Typed{"", false}));

TEST_F(CheatsTest, AnActivationEmptiesTheBoxAndWaitsForTheNextCode) {
  Activate("finchmol");
  EXPECT_EQ(cheats().cheatinput.get(), "");
  EXPECT_EQ(cheats().info.caption.get(), "Enabled.");
  EXPECT_FALSE(cheats().activate.enabled);
  cheats().activate_Click();  // disabled: nothing happens
  EXPECT_EQ(cheats().info.caption.get(), "Enabled.");
  // The box was emptied, so the same text is a change again and is recognised anew.
  Activate("finchmol");  // again, as often as the player likes
  EXPECT_EQ(cheats().info.caption.get(), "Enabled.");
}

TEST_F(CheatsTest, TrivemolkOnlyMovesTheBar) {
  cheats().cheatinput = "trivemolk";
  const std::string description = cheats().info.caption.get();
  // Set after the code is typed, since typing it already sets the bar to 0; the fall from 300 is
  // then the click's doing.
  cheats().prog1.value = 300;
  cheats().activate_Click();
  EXPECT_EQ(cheats().prog1.value, 0);
  EXPECT_EQ(cheats().cheatinput.get(), "trivemolk");
  EXPECT_EQ(cheats().info.caption.get(), description);
  EXPECT_TRUE(cheats().activate.enabled);
}

TEST_F(CheatsTest, AnEditedTextKeepsActivateButOnlyResetsTheBar) {
  cheats().cheatinput = "finchmol";
  // Losing the last letter does not disable the button again, but the click goes by the text now
  // in the box and finds no code.
  cheats().cheatinput = "finchmo";
  EXPECT_TRUE(cheats().activate.enabled);
  cheats().prog1.value = 40;
  cheats().activate_Click();
  EXPECT_EQ(cheats().prog1.value, 0);
  // Haze is the strain finchmol marks, so this shows that the cut text applied nothing.
  EXPECT_FALSE(Grown(*FindStrainIndex("Haze")));
  EXPECT_TRUE(cheats().activate.enabled);
}

TEST_F(CheatsTest, ClosingHidesAndKeepsTheText) {
  t.game.windows.Show<Cheats>();
  cheats().cheatinput = "hoskep";
  cheats().close_Click();
  EXPECT_FALSE(t.game.windows.IsShowing<Cheats>());
  EXPECT_EQ(cheats().cheatinput.get(), "hoskep");
  EXPECT_TRUE(cheats().activate.enabled);
}

// One code with the state it starts from and the state it must leave; before also sets values the
// code must not touch.
struct Effect {
  const char* code;
  std::function<void(testing::TestGame&)> before;
  std::function<void(testing::TestGame&)> check;
};

class CheatEffects : public CheatsTest, public ::testing::WithParamInterface<Effect> {};

TEST_P(CheatEffects, ActivateAppliesTheCode) {
  GetParam().before(t);
  Activate(GetParam().code);
  EXPECT_EQ(cheats().info.caption.get(), "Enabled.");
  GetParam().check(t);
}

// The effect lambdas capture nothing and cannot reach the fixture's Grown, so they use this with
// the game passed in.
bool StrainGrown(testing::TestGame& t, const char* strain) {
  return t.game.windows.Get<Strainsgrown>().bold[*FindStrainIndex(strain)];
}
void Nothing(testing::TestGame&) {}

INSTANTIATE_TEST_SUITE_P(
    Codes, CheatEffects,
    ::testing::Values(
        Effect{"plumvortex",
               [](testing::TestGame& t) {
                 Seedstock& stock = t.game.windows.Get<Seedstock>();
                 stock.strain[3] = "Haze";
                 stock.quantity[3] = "4";
                 stock.check[3].enabled = true;
                 stock.available = "2";
                 t.game.windows.Get<Scientist>().inprogress = 1;
               },
               [](testing::TestGame& t) {
                 Seedstock& stock = t.game.windows.Get<Seedstock>();
                 for (int row = 0; row < kSeedRows; ++row) {
                   EXPECT_EQ(stock.strain[row].get(), "");
                   EXPECT_EQ(stock.quantity[row].get(), "0");
                   EXPECT_FALSE(stock.check[row].enabled);
                 }
                 EXPECT_EQ(stock.available.get(), "2");
                 EXPECT_EQ(t.game.windows.Get<Scientist>().inprogress.get(), 0);
               }},
        Effect{"dovekinbarns",
               [](testing::TestGame& t) {
                 Breedinglab& lab = t.game.windows.Get<Breedinglab>();
                 lab.newname[2] = "Skyline";
                 lab.nnamemix[2].caption = "Haze x Kaya";
                 lab.beenamed[2].value = 1;
                 lab.femnem[0].caption = "Haze";
               },
               [](testing::TestGame& t) {
                 Breedinglab& lab = t.game.windows.Get<Breedinglab>();
                 for (int place = 0; place < 5; ++place) {
                   EXPECT_EQ(lab.newname[place].get(), "None");
                   EXPECT_EQ(lab.nnamemix[place].caption.get(), "No strain information available");
                   EXPECT_EQ(lab.beenamed[place].value.get(), 0);
                 }
                 // This caption was set beforehand and must survive: the code resets the three
                 // naming fields of each place, not femnem.
                 EXPECT_EQ(lab.femnem[0].caption.get(), "Haze");
               }},
        Effect{"QorwE", Nothing,
               [](testing::TestGame& t) { EXPECT_TRUE(t.game.windows.IsShowing<Data>()); }},
        // The cash rules write every amount with grouping and two decimals.
        Effect{"vint5270",
               [](testing::TestGame& t) { t.game.windows.Get<Main1>().cash.caption = "250000"; },
               [](testing::TestGame& t) {
                 // The amount is set, not added: 250000 becomes 1,000.00 and not 251,000.00.
                 EXPECT_EQ(t.game.windows.Get<Main1>().cash.caption.get(), "1,000.00");
               }},
        Effect{
            "tulpaxe", Nothing,
            [](testing::TestGame& t) {
              for (const char* strain : {"Northern Bright", "Snow White", "PPP", "Kaya", "Venus"})
                EXPECT_TRUE(StrainGrown(t, strain)) << strain;
              EXPECT_FALSE(StrainGrown(t, "Northern Lights"));
            }},
        Effect{"zorbquint",
               [](testing::TestGame& t) { t.game.windows.Get<Data>().strain[15] = "3.40"; },
               [](testing::TestGame& t) {
                 const Data& data = t.game.windows.Get<Data>();
                 for (int index = 0; index < kStockStrainCount; ++index)
                   EXPECT_EQ(data.strain[index].get(), "10.00") << index;
                 // Index 15 lies past the kStockStrainCount entries the code sets, so its 3.40
                 // stays.
                 EXPECT_EQ(data.strain[15].get(), "3.40");
               }},
        Effect{"hoskep", [](testing::TestGame& t) { t.game.windows.Get<Data>().psex[1] = "m"; },
               [](testing::TestGame& t) {
                 for (const Text& sex : t.game.windows.Get<Data>().psex) EXPECT_EQ(sex.get(), "f");
                 EXPECT_EQ(t.game.windows.Get<Main1>().psex[1].caption.get(), "n/a");
               }},
        Effect{"wickerhoundpaltrys", Nothing,
               [](testing::TestGame& t) {
                 EXPECT_TRUE(StrainGrown(t, "Northern Lights"));
                 EXPECT_FALSE(StrainGrown(t, "Haze"));
               }},
        Effect{"finchmol", Nothing,
               [](testing::TestGame& t) {
                 EXPECT_TRUE(StrainGrown(t, "Haze"));
                 EXPECT_FALSE(StrainGrown(t, "Northern Lights"));
               }},
        Effect{"quoblantermesk",
               [](testing::TestGame& t) { t.game.windows.Get<Main1>().cash.caption = "50"; },
               [](testing::TestGame& t) {
                 const Blank& blank = t.game.windows.Get<Blank>();
                 EXPECT_TRUE(t.game.windows.Get<Main1>().humidity.enabled);
                 EXPECT_TRUE(blank.humidifierEnabled);
                 EXPECT_TRUE(blank.humidoffEnabled);
                 // The 50 is only rewritten in the cash format, so nothing was charged for the
                 // humidifier.
                 EXPECT_EQ(t.game.windows.Get<Main1>().cash.caption.get(), "50.00");
                 EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
               }}),
    [](const auto& info) { return std::string(info.param.code); });

TEST_F(CheatsTest, MastrefoilFreesTheTenthSlotAndKeepsTheOthers) {
  // Ten titles fill the list; only line ten, "j", becomes the single space of a free slot, and the
  // bare line feeds written here come back as carriage return and line feed.
  WriteList("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n");
  // Opened so that the last check means something: this window read the list when it was made and
  // would go on showing the old titles if the code did not discard it.
  t.game.windows.Get<Savingloading>();
  Activate("mastrefoil");
  EXPECT_EQ(List(), "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\n \r\n");
  EXPECT_EQ(t.game.windows.Find<Savingloading>(), nullptr);
}

// A list that is missing or short is written back whole, with its gaps free.
TEST_F(CheatsTest, MastrefoilWritesTenLinesFromAShortOrMissingList) {
  // Two titles leave eight gaps: the output has a, b and eight free lines.
  WriteList("a\nb\n");
  Activate("mastrefoil");
  EXPECT_EQ(List(), "a\r\nb\r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n");
  std::filesystem::remove(t.game.folders.Data("tg.txt"));
  // The same window takes the code again, now with no file to read, and all ten lines come out
  // free.
  Activate("mastrefoil");
  EXPECT_EQ(List(), " \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n");
}

TEST_F(CheatsTest, GinbrowtaplesunFreesEverySlotAndKeepsTheSavedGames) {
  WriteList("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\n");
  // The saved game behind the title "a": its slot is freed, but its file must stay.
  std::ofstream(t.game.folders.Data("a.txt")) << "saved";
  t.game.windows.Get<Savingloading>();
  Activate("ginbrowtaplesun");
  EXPECT_EQ(List(), " \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n");
  EXPECT_TRUE(std::filesystem::exists(t.game.folders.Data("a.txt")));
  EXPECT_EQ(t.game.windows.Find<Savingloading>(), nullptr);
}

}  // namespace
}  // namespace tamsel

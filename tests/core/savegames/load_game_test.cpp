#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <optional>

#include "economy/market.h"
#include "economy/objectives.h"
#include "economy/payback.h"
#include "fixed_game.h"
#include "harvest/stashharvest.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "save_fixture.h"
#include "savegames/objective_lines.h"
#include "savegames/save_lines.h"
#include "savegames/saved_game_reader.h"
#include "shell/blank.h"
#include "shell/greenback.h"
#include "shell/loading.h"
#include "store/data.h"
#include "supplies/lightstock.h"

namespace tamsel::testing {
namespace {

class LoadTest : public SaveTestOf<SeededTestGame> {
 protected:
  template <class W>
  W& Of() {
    return t.game.windows.Get<W>();
  }
  void Load(const std::string& title) {
    Savingloading& w = window();
    w.Show();
    w.gamelist.SelectText(title);
    w.load_Click();
  }
  // Saves the fixed game as "Alpha", then lets a test rewrite lines of the file.
  void SaveAlphaWith(const std::map<int, std::string>& changes) {
    SetUpFixedGame(t.game);
    SaveAs("Alpha");
    std::vector<std::string> lines = PlainLines(file("Alpha.txt"));
    for (const auto& [number, text] : changes) lines.at(number - 1) = text;
    ReplaceHeld(DiskFiles(), file("Alpha.txt"), ScrambleLines(lines).value());
  }
  std::string important() { return Of<Imsgbox>().otext.caption; }
  static std::string Refused(int line) {
    return "This saved game cannot be loaded: line " + std::to_string(line) +
           " holds a value the game cannot keep.";
  }
  void ExpectSavedBackAndLoadedTheSame(const std::string& title);
};

TEST_F(LoadTest, WithoutASelectionNothingChanges) {
  WriteList({"Alpha", "", "Beta"});
  for (int row : {-1, 1}) {
    Of<Data>().time = "480";
    Savingloading& w = window();
    w.gamelist.ListIndex = row;
    w.load_Click();
    EXPECT_EQ(message(), "You need to select a game from the list.");
    EXPECT_TRUE(w.Visible());
    EXPECT_EQ(Of<Data>().time.get(), "480");
    EXPECT_EQ(t.game.windows.Find<Loading>(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(file("gdata.txt")));
  }
}

TEST_F(LoadTest, ALoadHandsTheSavedGameToTheMainWindow) {
  SaveAlphaWith({});
  Of<Data>().time = "9000";
  Of<Main1>().pname[0].caption = "Afghan";
  Load("Alpha");

  EXPECT_EQ(important(),
            "Saved game 'Alpha' has been loaded. You will need to reset all your light settings.");
  Main1& main1 = Of<Main1>();
  EXPECT_EQ(main1.info.caption.get(), "Game 'Alpha' has been loaded.");
  EXPECT_EQ(Of<Data>().time.get(), "492");
  EXPECT_EQ(main1.pname[0].caption.get(), "Haze");
  for (const Slider& distance : main1.plight) EXPECT_EQ(distance.value.get(), 0);
  Savingloading& w = *t.game.windows.Find<Savingloading>();
  EXPECT_FALSE(w.Visible());
  EXPECT_EQ(w.currentgame.get(), "Alpha");
  EXPECT_EQ(w.newgamet.get(), "");
  EXPECT_EQ(FileBytes(file("gdata.txt")), "\r\n");
  EXPECT_TRUE(main1.Visible());
  EXPECT_EQ(t.game.windows.Find<Loading>(), nullptr);
  EXPECT_EQ(t.game.windows.Find<Newgame>(), nullptr);
  EXPECT_EQ(Of<Data>().composttip.get(), 1);
  const Payback& loan = Of<Payback>();
  EXPECT_EQ(loan.loan.get(), "500.00");
  EXPECT_FALSE(loan.Label1.visible);
  EXPECT_TRUE(loan.payimage.visible && loan.payamount.visible && loan.payment.visible);
  EXPECT_TRUE(Of<Blank>().heaterEnabled);
  EXPECT_TRUE(main1.humidity.enabled);  // owned and switched on

  EXPECT_EQ(main1.callplus12.get(), 1);
  Of<Imsgbox>().Form_Click();
  main1.Form_GotFocus();
  EXPECT_EQ(main1.callplus12.get(), 0);
  EXPECT_EQ(Of<Data>().time.get(), "504");
  main1.Form_GotFocus();
  EXPECT_EQ(Of<Data>().time.get(), "504");
}

// What a load moves on or rebuilds on purpose, by line.
const std::map<int, const char*> kRebuiltLines{
    {11, "the title, taken over after the first save"},
    {77, "the clock, 12 hours on"},
    {251, "the stash total, added up from the rows"},
    {252, "the first lamp distance, back at 0"},
    {257, "the first page's header, now the slot's age"},
    {281, "the first slot's day label, from the clock"},
    {282, "the second slot's day label, from the clock"},
    {326, "the first title, no longer the one held"},
    {408, "the first page's caption, now the slot's age"},
    {411, "the first page's header on page 2"},
    {414, "the first page's header on page 3"},
    {417, "the first page's header, now the slot's age"}};

// Every line of a game saved, loaded and saved again is the same, but for
// rebuilt ones; returns the numbers of the lines that differ.
std::vector<int> ExpectLoadedAsSaved(const std::vector<std::string>& saved,
                                     const std::vector<std::string>& again) {
  std::vector<int> differ;
  EXPECT_EQ(again.size(), saved.size());
  for (std::size_t line = 0; line < std::min(saved.size(), again.size()); ++line) {
    const int number = static_cast<int>(line) + 1;
    if (again[line] == saved[line]) continue;
    differ.push_back(number);
    EXPECT_TRUE(kRebuiltLines.contains(number))
        << "line " << number << ": saved " << saved[line] << ", loaded " << again[line];
  }
  return differ;
}

// Saving a loaded game again gives back the file it came from, except what the
// load moves on or rebuilds on purpose.
TEST_F(LoadTest, SaveLoadSaveKeepsEveryLineButTheRebuiltOnes) {
  SaveAlphaWith({});
  const std::vector<std::string> before = PlainLines(file("Alpha.txt"));
  Load("Alpha");
  window().save_Click();
  const std::vector<int> differ = ExpectLoadedAsSaved(before, PlainLines(file("Alpha.txt")));
  EXPECT_EQ(differ.size(), kRebuiltLines.size());
}

// The step the load asked for is owed once: pressing "+ 12:00" before the main
// window's focus pays it, and a box left up changes nothing of what is saved.
TEST_F(LoadTest, AGameSavedWithTheLoadsBoxUpLoadsBackAsSaved) {
  SetUpFixedGame(t.game);
  SaveAs("CON");
  Load("CON");
  Of<Main1>().add12time_Click();
  const std::string hours = Of<Data>().time.get();
  Of<Main1>().Form_GotFocus();
  EXPECT_EQ(Of<Data>().time.get(), hours) << "the owed step ran twice";
  window().save_Click();
  const std::vector<std::string> saved = PlainLines(file("CON.txt"));
  Load("CON");
  window().save_Click();
  ExpectLoadedAsSaved(saved, PlainLines(file("CON.txt")));
}

// A load takes none of the replaced game's boxes with it, so nothing old comes back
// once its own box is clicked away, and the step it asked for runs.
TEST_F(LoadTest, NoOldBoxComesBackAfterTheLoadsBox) {
  SaveAlphaWith({});
  ASSERT_TRUE(t.game.windows.IsShowing<Omsgbox>());  // "Game saved as 'Alpha'."
  Load("Alpha");
  Of<Imsgbox>().Form_Click();
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
  EXPECT_EQ(Of<Data>().time.get(), "492");
  Of<Main1>().Form_GotFocus();
  EXPECT_EQ(Of<Data>().time.get(), "504");
}

// While the ordinary box is up the owed step would only be refused: a focus of the
// main window then does nothing at all, and a press of "+ 12:00" is refused with
// the step still owed. Once the box is gone, the next focus runs it, once.
TEST_F(LoadTest, TheStepALoadOwesWaitsForTheOrdinaryBoxAndRunsOnce) {
  const struct {
    const char* whileTheBoxIsUp;
    void (*act)(Main1&);
    bool opensTheStep;  // the press plays its sound and clears the notice even when refused
  } cases[] = {
      {"three focuses",
       [](Main1& main1) {
         for (int focus = 0; focus < 3; ++focus) main1.Form_GotFocus();
       },
       false},
      {"a press of + 12:00", [](Main1& main1) { main1.add12time_Click(); }, true},
  };
  SaveAlphaWith({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.whileTheBoxIsUp);
    WindowRegistry& windows = t.game.windows;
    windows.BeginEvent();
    Load("Alpha");
    windows.BeginEvent();
    Of<Imsgbox>().Form_Click();
    ShowOrdinaryMessage(t.game, "This strain is not yet available.");
    windows.BeginEvent();
    windows.Show<Market>();
    const std::size_t sounds = t.desktop.sound.played.size();

    windows.BeginEvent();
    c.act(Of<Main1>());
    EXPECT_EQ(Of<Data>().time.get(), "492");
    EXPECT_EQ(Of<Main1>().callplus12.get(), 1);
    EXPECT_EQ(t.desktop.sound.played.size() > sounds, c.opensTheStep);
    EXPECT_EQ(windows.IsShowing<Market>(), !c.opensTheStep);

    windows.BeginEvent();
    Of<Omsgbox>().Form_Click();
    windows.BeginEvent();
    Of<Main1>().Form_GotFocus();
    EXPECT_EQ(Of<Data>().time.get(), "504");
    Of<Main1>().Form_GotFocus();
    EXPECT_EQ(Of<Data>().time.get(), "504");
  }
}

// The owed step's messages reach the player as any step's do: a game saved a step
// before the veteran's promotion shows it once the load's box is clicked away. A
// window manager may give the new main window the focus at once, while that box is
// still up: the step waits, so the promotion does not take over the load's box,
// which the player would click away as the load's.
TEST_F(LoadTest, APromotionInTheOwedStepShowsAfterTheLoadsBox) {
  SaveAlphaWith({{77, "9976"}});
  for (const int earlyFocuses : {0, 2}) {
    SCOPED_TRACE(earlyFocuses);
    WindowRegistry& windows = t.game.windows;
    windows.BeginEvent();
    Load("Alpha");
    for (int focus = 0; focus < earlyFocuses; ++focus) {
      windows.BeginEvent();
      Of<Main1>().Form_GotFocus();
    }
    EXPECT_EQ(Of<Data>().time.get(), "9988");
    EXPECT_EQ(important().rfind("Saved game 'Alpha' has been loaded.", 0), 0u);
    windows.BeginEvent();
    Of<Imsgbox>().Form_Click();
    windows.BeginEvent();
    Of<Main1>().Form_GotFocus();
    EXPECT_EQ(Of<Data>().time.get(), "10000");
    const Imsgbox* box = windows.Find<Imsgbox>();
    ASSERT_TRUE(box && box->Visible());
    EXPECT_EQ(box->otext.caption.get().rfind("Congratulations! You have been promoted", 0), 0u);
  }
}

TEST_F(LoadTest, TheRebuildersDeriveWhatTheFileDoesNotHold) {
  SetUpFixedGame(t.game);
  Data& data = Of<Data>();
  const char* health[] = {"60", "61", "20"};
  for (int slot = 0; slot < 3; ++slot) data.phealth[slot] = health[slot];
  data.previousnum[0] = "12";
  Of<Lightstock>().light[2] = "400w MH";
  Stashharvest& stash = Of<Stashharvest>();
  stash.sweight[0].caption = "10";
  stash.sweight[1].caption = "5.5";
  SaveAs("Alpha");
  Load("Alpha");

  Main1& main1 = Of<Main1>();
  const Rgb expected[] = {{30, 20, 0}, {0, 30, 0}, {40, 5, 0}};
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(main1.phealth[slot].bar, expected[slot]) << slot;
    EXPECT_EQ(main1.phealth[slot].background, (Rgb{0, 10, 0}));
    EXPECT_EQ(main1.psource[slot].list, (std::vector<std::string>{"600w HPS", "400w MH"}));
    EXPECT_EQ(main1.psource[slot].text, "");
    EXPECT_TRUE(main1.psource[slot].enabled);
  }
  EXPECT_EQ(main1.pplant[0].file, "\\images\\growth\\a\\13.bmp");
  EXPECT_EQ(main1.pplant[2].file, "\\images\\growth\\1\\1.bmp");  // a seedling
  EXPECT_EQ(main1.stash.caption.get(), "15.5");
  EXPECT_EQ(main1.stashshow.caption.get(), "15.5g");
  EXPECT_EQ(main1.infolist[0].items.at(0), "Lasted added water 0 hours ago.");
  EXPECT_EQ(main1.plants.Tab, 0);
  EXPECT_EQ(main1.tab3data[0].caption.get(), main1.plants.captions[0]);
}

// Lines 296 to 298 are the cycle codes, 305 the fan, 312 the heater, 334 the
// count of objectives.
TEST_F(LoadTest, SavedValuesComeBackAsSaved) {
  SaveAlphaWith({{296, "3"}, {297, "7"}, {298, "14"}, {305, "True"}, {312, "True"}});
  Load("Alpha");
  Main1& main1 = Of<Main1>();
  EXPECT_EQ(main1.item[0].get(), "3");
  EXPECT_EQ(main1.item[1].get(), "7");
  EXPECT_EQ(main1.item[2].get(), "14");
  EXPECT_TRUE(Of<Blank>().fanEnabled);
  EXPECT_TRUE(Of<Blank>().heaterEnabled);
}

TEST_F(LoadTest, AnOlderFileWithoutTheHeaterLoadsWithoutIt) {
  SaveAlphaWith({{305, "True"}, {312, "False"}});
  Load("Alpha");
  EXPECT_TRUE(Of<Blank>().fanEnabled);
  EXPECT_FALSE(Of<Blank>().heaterEnabled);
  EXPECT_EQ(important(),
            "Saved game 'Alpha' has been loaded. You will need to reset all your light settings.");
}

// Line 319 onwards: seven objectives, eight title colours, then the count.
TEST_F(LoadTest, TheTopTitleIsNotAwardedAgain) {
  std::map<int, std::string> changes;
  for (int line = 319; line <= 325; ++line) changes[line] = "True";
  for (int line = 326; line <= 333; ++line) changes[line] = "-2147483630 ";
  changes[334] = "8";
  changes[77] = "12000";
  SaveAlphaWith(changes);
  Load("Alpha");
  EXPECT_EQ(Of<Objectives>().titleColour[8], TitleColour::White);
  EXPECT_EQ(Of<Objectives>().calc.get(), "8");
  EXPECT_EQ(t.game.windows.Find<Greenback>(), nullptr);
}

// Loads the saved game, saves it back, and checks that the saved file loads to
// the same game: the game in play moved on by the load's own twelve hours.
void LoadTest::ExpectSavedBackAndLoadedTheSame(const std::string& title) {
  Load(title);
  ASSERT_EQ(window().currentgame.get(), title) << message();
  window().save_Click();
  ASSERT_EQ(message(), "Saved game '" + title + "' has been updated.");
  const std::vector<std::string> saved = ReadFileLines(file(title + ".txt"));
  ASSERT_TRUE(UnscrambleSavedGame(saved));
  Of<Main1>().commandcall = "setdays";
  window().save_Click();
  const std::vector<std::string> movedOn = PlainLines(file(title + ".txt"));
  ReplaceHeld(DiskFiles(), file(title + ".txt"), saved);
  Load(title);
  window().save_Click();
  const std::vector<std::string> again = PlainLines(file(title + ".txt"));
  ASSERT_EQ(again.size(), movedOn.size());
  for (std::size_t line = 0; line < again.size(); ++line)
    EXPECT_EQ(again[line], movedOn[line]) << "line " << line + 1;
}

// Lines 319-325 the objectives achieved, 326-333 the titles' marks, 334 their count,
// 77 the clock, 87 the game's mode. The fixed game has the first objective and
// marks on the first two titles, with a count of 1.
constexpr const char* kMarked = " 16777215 ";
constexpr const char* kUnmarked = "-2147483630 ";

TEST_F(LoadTest, ObjectiveLinesThatDisagreeAreRefused) {
  const std::vector<std::map<int, std::string>> disagreeing{
      {{334, "3"}},                                      // a count above the achievements
      {{334, "2"}, {77, "9999"}},                        // a day short of the veteran's count
      {{328, kMarked}},                                  // a title marked above the count
      {{326, kUnmarked}, {327, kUnmarked}, {334, "1"}},  // the top title held on a count of 1
  };
  for (const auto& changes : disagreeing) {
    SaveAlphaWith(changes);
    EXPECT_FALSE(ReadSavedGame(file("Alpha.txt"))) << changes.begin()->first;
    Load("Alpha");
    EXPECT_EQ(message(), Refused(kAchievementCountLine));
  }
}

struct AgreeingObjectives {
  const char* name;
  std::map<int, std::string> changes;
  int held;  // the title held once loaded, the load's check of the objectives done
};

class ObjectiveLinesTest : public LoadTest,
                           public ::testing::WithParamInterface<AgreeingObjectives> {};

TEST_P(ObjectiveLinesTest, LoadTheSameEachTime) {
  SaveAlphaWith(GetParam().changes);
  ASSERT_TRUE(ReadSavedGame(file("Alpha.txt")));
  Load("Alpha");
  const auto& colours = Of<Objectives>().titleColour;
  for (int title = 0; title < kTitleCount; ++title)
    EXPECT_EQ(colours[title] == TitleColour::White, title == GetParam().held) << title;
  ExpectSavedBackAndLoadedTheSame("Alpha");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectiveLinesTest,
    ::testing::Values(
        // Two marks, as the fixed game has: the higher is the one held.
        AgreeingObjectives{"TwoMarks", {}, 1},
        // The cash objective is marked at once and counted only at the next check,
        // which the load runs: the second title is earned then.
        AgreeingObjectives{"ACountBehindTheObjectives", {{323, "True"}}, 2},
        // The veteran's hours count once checked.
        AgreeingObjectives{"AVeteranNotYetCounted", {{77, "12000"}}, 2},
        AgreeingObjectives{"AVeteranCounted", {{77, "12000"}, {334, "2"}}, 2},
        // A simulation promotes no one: the first title stays held whatever the count.
        AgreeingObjectives{
            "ASimulation",
            {{87, "sim"}, {320, "True"}, {321, "True"}, {327, kUnmarked}, {334, "3"}},
            0},
        AgreeingObjectives{"TheTopTitle",
                           {{319, "True"},
                            {320, "True"},
                            {321, "True"},
                            {322, "True"},
                            {323, "True"},
                            {324, "True"},
                            {325, "True"},
                            {77, "12000"},
                            {326, kUnmarked},
                            {327, kUnmarked},
                            {334, "8"}},
                           8}),
    [](const auto& info) { return std::string(info.param.name); });

// The first payment falls due at hour 1608: a game saved at 1600 reaches it on
// the step after the load.
TEST_F(LoadTest, APaymentPassedByTheLoadFallsDue) {
  SaveAlphaWith({{77, "1600"}});
  t.game.loanGameOver = true;
  Load("Alpha");
  EXPECT_FALSE(t.game.loanGameOver);
  Of<Imsgbox>().Form_Click();
  Of<Main1>().Form_GotFocus();
  EXPECT_EQ(Of<Data>().time.get(), "1624");
  EXPECT_EQ(Of<Payback>().otext.caption.get(),
            "Your first payment is now due. You've got 30 days to pay up...");
  EXPECT_EQ(Of<Payback>().payment.caption.get(), "75");
}

// Lines: 31 a check value, 55 a flag, 252 a slider, 278 a health bar, 447 the end mark.
TEST_F(LoadTest, AFileThatCannotBeReadIsRefusedAndTheGameGoesOn) {
  const std::vector<std::map<int, std::string>> damaged{
      {{447, "End"}},         {{31, " 2 "}},    {{31, "x"}},    {{55, "Yes"}},
      {{252, "99999999999"}}, {{278, " 101 "}}, {{278, "nan"}}, {{31, ""}}};
  for (const auto& changes : damaged) {
    SaveAlphaWith(changes);
    ReplaceHeld(DiskFiles(), file("gdata.txt"), {"left over", "lines"});
    Of<Data>().time = "777";
    const std::uint64_t main = Of<Main1>().Serial();
    Load("Alpha");
    EXPECT_EQ(message(), Refused(changes.begin()->first));
    EXPECT_EQ(Of<Data>().time.get(), "777");
    EXPECT_EQ(Of<Main1>().Serial(), main);
    EXPECT_FALSE(t.game.windows.IsShowing<Loading>());
    EXPECT_TRUE(window().Visible());
    EXPECT_EQ(FileBytes(file("gdata.txt")), "\r\n");
  }
}

// Values no game in play reaches, each in a file that is otherwise whole. Lines:
// 11 the title, 21 a bred name, 77 the clock, 84 the user name, 88 day or night,
// 116 a strain price, 168 a stored health, 250 the cash, 260 a plant's strain,
// 278 a health bar, 281 a day label, 296 a light cycle code, 326 a title colour,
// 373 a stash row's strain, 423 the loan, 436 a growth picture folder.
TEST_F(LoadTest, ValuesOutsideWhatPlayReachesAreRefusedAndTheGameGoesOn) {
  const struct {
    int line;
    std::string text;
  } damaged[] = {
      {116, "-100000"},
      {116, "-9200000000000000000"},
      {116, "-9.2e18"},
      {77, "1e20"},
      {77, "100000000000000000000"},
      {77, "9223372036854775808"},
      {77, "1000000012"},
      // The load's twelve hours and the owed step's would take these past the bound.
      {77, "1000000000"},
      {77, "999999999"},
      {77, "999999977"},
      // Shown with " (Night)" in the first tab's caption, it would not fit there.
      {281, std::string(57, 'D')},
      {77, "480.5"},
      {250, "nan"},
      {250, "1e300"},
      {250, "inf"},
      {250, "1" + std::string(400, '0')},
      {250, "-5"},
      {250, "-1"},
      {250, "-0.01"},
      {278, " 50.5 "},
      {278, " 101 "},
      {168, "101"},
      {168, "-0.5"},
      {84, "ThirteenChars"},
      {84,
       "Grow\x01"
       "er"},
      {84, "Grow\ter"},
      {373, std::string(10'000, 'a')},
      {260, "Haze\x7f"},
      {11, "Alpha2"},
      {21, "Elevenletter"},
      {88, "Dusk"},
      {296, " 3 "},
      {296, "100"},
      {326, " 255 "},
      {423, "-1"},
      {436, "..\\.."},
  };
  for (const auto& c : damaged) {
    SaveAlphaWith({{c.line, c.text}});
    const std::string shown = c.text.substr(0, 24);
    EXPECT_FALSE(ReadSavedGame(file("Alpha.txt"))) << c.line << " '" << shown << "'";
    // The first look at a window creates it: the game is compared once settled.
    BuildSaveLines(t.game);
    const std::vector<std::string> before = BuildSaveLines(t.game);
    const std::uint64_t main = Of<Main1>().Serial();
    Load("Alpha");
    EXPECT_EQ(message(), Refused(c.line)) << " '" << shown << "'";
    EXPECT_EQ(BuildSaveLines(t.game), before) << c.line << " '" << shown << "'";
    EXPECT_EQ(Of<Main1>().Serial(), main);
    EXPECT_TRUE(window().Visible());
  }
}

// The same lines as far as play takes them load, and save again once the owed
// step has run.
TEST_F(LoadTest, ValuesAtTheEdgeOfPlayLoad) {
  SaveAlphaWith({{77, "999999976"},
                 {84, "TwelveLetter"},
                 {116, "1,234.50"},
                 {168, "99.9"},
                 {250, "9,999,998.99"},
                 {260, "California Orange"},
                 {21, "Tenletters"},
                 {263, "Germinated"},
                 {281, std::string(56, 'D')},
                 {278, " 0 "}});
  ASSERT_TRUE(ReadSavedGame(file("Alpha.txt")));
  Load("Alpha");
  EXPECT_NE(message(), "This saved game cannot be loaded.");
  EXPECT_EQ(t.game.windows.Find<Savingloading>()->currentgame.get(), "Alpha");
  EXPECT_EQ(Of<Data>().username.get(), "TwelveLetter");
  EXPECT_EQ(Of<Data>().strain[0].get(), "1,234.50");
  EXPECT_EQ(Of<Main1>().plants.captions[0], std::string(56, 'D') + " (Night)");
  EXPECT_EQ(Of<Data>().time.get(), "999999988");
  window().save_Click();
  EXPECT_EQ(message(), "Saved game 'Alpha' has been updated.");
  // Where the owed step takes the clock.
  Of<Data>().time = "1000000000";
  window().save_Click();
  EXPECT_EQ(message(), "Saved game 'Alpha' has been updated.");
}

// The largest of a few texts a line accepts: the top of its range, or its longest.
std::optional<std::string> EdgeOf(int line) {
  static const std::vector<std::string> kCandidates = [] {
    std::vector<std::string> texts;
    for (const char* number : {"1000000000", "10000000", "9999999", "1000000", "120", "100", "99",
                               "20", "14", "10", "8", "2", "1"}) {
      texts.push_back(number);
      texts.push_back(std::string(" ") + number + " ");
    }
    for (std::size_t length : {64, 56, 43, 20, 17, 12, 10, 3})
      texts.push_back(std::string(length, 'a'));
    return texts;
  }();
  for (const std::string& text : kCandidates)
    if (LineReadable(line, text)) return text;
  return std::nullopt;
}

// Each line in turn at the edge of what it may hold: a file the load takes comes
// back as a game that saves again, whatever the load made of that line.
TEST_F(LoadTest, EveryLineAtItsEdgeLoadsAndSavesAgain) {
  int loaded = 0;
  for (int line = 11; line <= 446; ++line) {
    const std::optional<std::string> edge = EdgeOf(line);
    if (!edge) continue;
    SaveAlphaWith({{line, *edge}});
    if (!ReadSavedGame(file("Alpha.txt"))) continue;
    Load("Alpha");
    ASSERT_EQ(t.game.windows.Find<Savingloading>()->currentgame.get(), "Alpha") << line;
    window().save_Click();
    ASSERT_EQ(message(), "Saved game 'Alpha' has been updated.") << line << " '" << *edge << "'";
    ++loaded;
  }
  EXPECT_GT(loaded, 300);
}

// The load adds up the stash rows into the total of a "full" game: rows whose sum
// passes the total's bound are refused, though each row keeps to its own. Lines:
// 87 the game's mode, 383 to 385 the first three rows' grams, 251 the total.
TEST_F(LoadTest, StashRowsWhoseSumPassesTheTotalsBoundAreRefused) {
  const struct {
    std::map<int, std::string> rows;
    bool loads;
  } cases[] = {
      {{{383, "600000000"}, {384, "400000000"}, {385, "0"}}, true},
      {{{383, "600000000"}, {384, "400000000"}, {385, "0.5"}}, false},
      {{{383, "1000000000"}, {384, "1000000000"}, {385, "0"}}, false},
      // A "sim" game keeps its own total, which the load leaves as saved.
      {{{383, "1000000000"}, {384, "1000000000"}, {87, "sim"}}, true},
  };
  for (const auto& c : cases) {
    std::map<int, std::string> changes = c.rows;
    for (int line = 386; line <= 392; ++line) changes[line] = "0";
    SaveAlphaWith(changes);
    Load("Alpha");
    if (!c.loads) {
      EXPECT_EQ(message(), Refused(251)) << c.rows.at(384);
      continue;
    }
    EXPECT_EQ(Of<Stashharvest>().sweight[0].caption.get(), c.rows.at(383));
    window().save_Click();
    EXPECT_EQ(message(), "Saved game 'Alpha' has been updated.") << c.rows.at(384);
  }
}

TEST_F(LoadTest, AMissingShortOrForeignFileIsRefused) {
  SaveAlphaWith({});
  const std::vector<std::string> scrambled = ReadFileLines(file("Alpha.txt"));
  EXPECT_TRUE(UnscrambleSavedGame(scrambled));
  std::vector<std::string> shortFile(scrambled.begin(), scrambled.end() - 1);
  EXPECT_FALSE(UnscrambleSavedGame(shortFile));
  std::vector<std::string> longFile = scrambled;
  longFile.push_back("");
  EXPECT_FALSE(UnscrambleSavedGame(longFile));
  std::vector<std::string> plainFile = PlainLines(file("Alpha.txt"));
  EXPECT_FALSE(UnscrambleSavedGame(plainFile));
  std::filesystem::remove(file("Alpha.txt"));
  Load("Alpha");
  EXPECT_EQ(message(), "This saved game cannot be loaded.");
  EXPECT_EQ(Of<Data>().time.get(), "480");
}

TEST_F(LoadTest, TheNewGameDialogOffersTheSavedGames) {
  Newgame& dialog = t.newgame;
  dialog.Form_Load();
  dialog.loadgameb_Click();
  const Savingloading& w = *t.game.windows.Find<Savingloading>();
  EXPECT_TRUE(w.Visible());
  EXPECT_TRUE(w.load.enabled);
}

}  // namespace
}  // namespace tamsel::testing

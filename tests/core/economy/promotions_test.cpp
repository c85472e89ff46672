/*
 * Checks how achieved objectives turn into grower titles. EvaluateObjectives counts them into
 * calc, adds one from game hour 10000, and when the count belongs to a title not yet held it marks
 * that title white, writes the advice line, plays a sound and shows a message box, or a picture
 * for the top title. Some tests start the check by assigning the main window's commandcall, the
 * others call it directly. Simulations are counted but not promoted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/objectives.h"
#include "economy/strainsgrown.h"
#include "fake_ports.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "shell/greenback.h"
#include "store/data.h"

namespace tamsel {
namespace {

using enum TitleColour;

// The promotions write the main window's advice line: load it first, as the game has.
void LoadMainWindow(testing::TestGame& t) { t.game.windows.Get<Main1>(); }

class PromotionsTest : public ::testing::Test {
 protected:
  Objectives& objectives() { return t.game.windows.Get<Objectives>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  std::string Important() { return t.game.windows.Get<Imsgbox>().otext.caption.get(); }
  std::string Advice() { return main1().info.caption.get(); }
  std::size_t Sounds() { return t.desktop.sound.played.size(); }
  // Only marks the objectives; calc and the title change when a check runs afterwards.
  void Achieve(std::initializer_list<ObjectiveId> ids) {
    for (ObjectiveId id : ids) objectives().Achieve(id);
  }
  // Only title `held` white.
  void ExpectHeld(int held) {
    // Looks at the other titles too, so a promotion that forgets to take the white from the old
    // title fails here.
    for (int title = 0; title < kTitleCount; ++title)
      EXPECT_EQ(objectives().titleColour[title], title == held ? White : ButtonText) << title;
  }

  // The test game is already built when this body runs, so the main window is there before a test
  // starts.
  PromotionsTest() { LoadMainWindow(t); }

  testing::TestGame t;
};

TEST_F(PromotionsTest, AFreshGameHoldsCluelessWithNothingAchieved) {
  ExpectHeld(0);
  // An empty initialiser makes an array of false, so this one comparison covers every objective.
  EXPECT_EQ(objectives().objBold, (std::array<bool, kObjectiveCount>{}));
  EXPECT_EQ(objectives().calc.get(), "0");
}

// Assigning commandcall runs the check at once, so the results can be read on the next line. One
// sound, although the check ran twice, shows that the second run did not promote again.
TEST_F(PromotionsTest, TheFirstObjectiveAndACheckPromoteToNewbie) {
  Achieve({ObjectiveId::GrowAndSell});
  main1().commandcall = "checkobj";  // runs the check twice; the second finds Newbie held

  EXPECT_EQ(Important(),
            "Congratulations! You have been promoted to Newbie Grower. Check the objectives "
            "section to advance further.");
  EXPECT_TRUE(t.game.windows.IsShowing<Imsgbox>());
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
  EXPECT_EQ(Advice(), "You have been promoted to Newbie Grower.");
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo.bmp");
  EXPECT_EQ(objectives().calc.get(), "1");
  ExpectHeld(1);
  ASSERT_EQ(Sounds(), 1u);
  EXPECT_EQ(t.desktop.sound.played[0], t.game.folders.Asset("\\upgrade.wav"));
}

TEST_F(PromotionsTest, ThePromotionSoundFollowsTheSoundSwitch) {
  t.game.windows.Get<Blank>().soundeffects = false;
  Achieve({ObjectiveId::GrowAndSell});
  EvaluateObjectives(t.game);
  EXPECT_EQ(Sounds(), 0u);
  EXPECT_EQ(Advice(), "You have been promoted to Newbie Grower.");
}

// The title follows the count alone: 1 is Newbie, 3 is Average and 4 is Good. Two objectives
// achieved between checks take the count from 1 to 3, so no check ever sees the 2 that would give
// Learning.
TEST_F(PromotionsTest, ACountThatJumpsPastATitleSkipsItForGood) {
  Achieve({ObjectiveId::CleanGrow});
  EvaluateObjectives(t.game);
  t.game.windows.Discard<Imsgbox>();  // the player clicks the box away
  // Text put in the other box beforehand shows that the promotion does not write there.
  t.game.windows.Get<Omsgbox>().otext.caption = "Earlier news.";

  Achieve({ObjectiveId::BigHarvest, ObjectiveId::CashMillion});
  EvaluateObjectives(t.game);
  EXPECT_EQ(objectives().calc.get(), "3");
  EXPECT_EQ(Important(), "Congratulations! You have been promoted to Average Grower.");
  EXPECT_EQ(Advice(), "You have been promoted to Average Grower.");
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), "Earlier news.");
  ExpectHeld(3);
  t.game.windows.Get<Imsgbox>().Form_Click();
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>()) << "the dismissed box came back";

  Achieve({ObjectiveId::BreedOwnStrain});
  EvaluateObjectives(t.game);
  ExpectHeld(4);
  EXPECT_EQ(Sounds(), 3u);  // Newbie, Average, Good: never Learning
}

TEST_F(PromotionsTest, ACheckAtTheHeldTitleOnlyRecountsIt) {
  Achieve({ObjectiveId::GrowAndSell});
  EvaluateObjectives(t.game);
  main1().info.caption = "Something else.";
  // A wrong count on purpose: the check must count the objectives afresh and return to 1, not add
  // to what is stored. The changed caption would be overwritten if the title were awarded again.
  objectives().calc = "5";
  EvaluateObjectives(t.game);
  EXPECT_EQ(objectives().calc.get(), "1");
  EXPECT_EQ(Advice(), "Something else.");
  EXPECT_EQ(Sounds(), 1u);
}

struct CountCase {
  int objectives;
  const char* hours;
  const char* count;
  const char* advice;
};

// The hour counts from 10000 on, not after it: 9999 gives nothing and 10000 gives one. With seven
// objectives it makes the difference between Supreme at 7 and the top title at 8.
TEST_F(PromotionsTest, GameHour10000CountsAsOneMoreObjective) {
  const std::vector<CountCase> cases{
      {0, "9999", "0", ""},
      {0, "10000", "1", "You have been promoted to Newbie Grower."},
      {7, "9996", "7", "You have been promoted to Supreme Grower."},
      {7, "10008", "8", "You have been promoted to Ultimate Tamseler."},
  };
  for (const CountCase& c : cases) {
    testing::TestGame fresh;
    LoadMainWindow(fresh);
    Objectives& objectives = fresh.game.windows.Get<Objectives>();
    for (int id = 0; id < c.objectives; ++id) objectives.Achieve(static_cast<ObjectiveId>(id));
    fresh.game.windows.Get<Data>().time = c.hours;
    EvaluateObjectives(fresh.game);
    EXPECT_EQ(objectives.calc.get(), c.count) << c.hours;
    // An empty advice text marks the case that expects no promotion and so no sound.
    const bool promoted = *c.advice != 0;
    EXPECT_EQ(fresh.desktop.sound.played.size(), promoted ? 1u : 0u) << c.hours;
    if (promoted) {
      EXPECT_EQ(fresh.game.windows.Get<Main1>().info.caption.get(), c.advice);
    }
  }
}

// Only the picture congratulates the top title; the message boxes stay as they were.
TEST_F(PromotionsTest, TheTopTitleShowsItsPictureInPlaceOfTheBoxes) {
  // Achieving the objectives alone runs no check, so no lower title is awarded on the way and the
  // single sound below belongs to the top title.
  for (int id = 0; id < kObjectiveCount; ++id) Achieve({static_cast<ObjectiveId>(id)});
  data().time = "10000";
  // A loaded game keeps no white for the top title, so the promotion runs again.
  objectives().titleColour.fill(ButtonText);
  objectives().calc = "8";
  EvaluateObjectives(t.game);
  EXPECT_TRUE(t.game.windows.IsShowing<Greenback>());
  EXPECT_FALSE(t.game.windows.IsShowing<Imsgbox>());
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
  EXPECT_EQ(Advice(), "You have been promoted to Ultimate Tamseler.");
  ExpectHeld(8);
  EXPECT_EQ(Sounds(), 1u);
}

// The objective raises calc to 1, which would make Newbie in a normal game, yet Clueless stays
// white and the advice, sound and box stay untouched.
TEST_F(PromotionsTest, ASimulationCountsButNeverPromotes) {
  data().gametype = "sim";
  main1().info.caption = "Quiet.";
  Achieve({ObjectiveId::GrowAndSell});
  main1().commandcall = "callobj";
  EXPECT_EQ(objectives().calc.get(), "1");
  EXPECT_EQ(Advice(), "Quiet.");
  EXPECT_EQ(Sounds(), 0u);
  EXPECT_FALSE(t.game.windows.IsShowing<Imsgbox>());
  ExpectHeld(0);
}

// The button's events come in the order of a real click: down, up, click. The picture shown while
// pressed must be hidden again afterwards, and closing the objectives must leave the window it
// opened standing.
TEST_F(PromotionsTest, TheObjectivesWindowHidesAndOpensTheStrainsGrown) {
  t.game.windows.Show<Objectives>();
  objectives().strainsgrownbutton_MouseDown();
  EXPECT_TRUE(objectives().strainsgrownimage.visible);
  objectives().strainsgrownbutton_MouseUp();
  objectives().strainsgrownbutton_Click();
  EXPECT_FALSE(objectives().strainsgrownimage.visible);
  EXPECT_TRUE(t.game.windows.IsShowing<Strainsgrown>());
  objectives().crossoff_Click();
  EXPECT_FALSE(t.game.windows.IsShowing<Objectives>());
  EXPECT_TRUE(t.game.windows.IsShowing<Strainsgrown>());
}

}  // namespace
}  // namespace tamsel

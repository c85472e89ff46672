/*
 * Checks the rule that turns a plant's problem flags into an icon, a line of advice and a loss of
 * health and rating. Problems sets up one plant in slot 1 and a difficulty, and the tests raise
 * flags in the data and call ShowPlantProblems. The rule works through the problems in a fixed
 * order: each one found overwrites the icon and advice of the one before, while the losses add up.
 * Some problems also reset deficiency counters, which can switch off a flag before its turn comes.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/data.h"

namespace tamsel {
namespace {

// Starts with a space because it is appended straight after the problem's own sentence.
constexpr const char* kTakesAWhile =
    " Note that it may be a short while before any changes to amend this take effect.";

// A Haze in slot 1 with health and rating at 50, played at the given difficulty.
struct Problems {
  // Sets all three difficulty flags, so exactly one is on whatever the window starts with. Expert
  // is the default and gives the general advice, without the fan instructions for novices.
  explicit Problems(Difficulty difficulty = Difficulty::Expert) {
    Level& level = t.game.windows.Get<Level>();
    level.novice = difficulty == Difficulty::Novice;
    level.intermediate = difficulty == Difficulty::Intermediate;
    level.expert = difficulty == Difficulty::Expert;
    main1.pname[1].caption = "Haze";
    data.phealth[1] = "50";
    data.rating[1] = "50";
  }
  testing::TestGame t;
  Data& data = t.game.windows.Get<Data>();
  Main1& main1 = t.game.windows.Get<Main1>();
  const Picture& icon() const { return main1.pproblems[1]; }
  std::string advice() const { return main1.info.caption.get(); }
};

// Heat stress costs 2 health and burn 1.5, so 50 becomes 46.5; each costs 5 rating, which leaves
// 40. Burn comes later and so decides the picture and text.
TEST(ProblemsTest, HeatStressAndBurnShowTheBurnAndCostBoth) {
  Problems p;
  // Slot 0 has no plant but gets counters as well, so a reset that reached beyond the plant's own
  // slot would be noticed.
  for (int slot : {0, 1}) {
    p.data.potadefcount[slot] = "4";
    p.data.nitrogendefcount[slot] = "3";
    p.data.phosdefcount[slot] = "2";
  }
  p.data.heatstress[1] = 1;
  p.data.nutrientburn[1] = 1;
  ShowPlantProblems(p.t.game);
  EXPECT_TRUE(p.icon().visible);
  EXPECT_EQ(p.icon().file, "\\images\\nutrientburn.bmp");
  EXPECT_EQ(p.icon().toolTip, "Nutrient Burn");
  EXPECT_EQ(p.advice(),
            "Your Haze is suffering from nutrient burn. Note that it may be a short while before "
            "any changes to amend this take effect.");
  EXPECT_EQ(p.main1.buttons.file, "\\skin\\buttonscross.bmp");
  EXPECT_EQ(p.data.phealth[1].get(), "46.5");
  EXPECT_EQ(p.data.rating[1].get(), "40");
  EXPECT_EQ(p.data.potadefcount[1].get(), "0");
  EXPECT_EQ(p.data.nitrogendefcount[1].get(), "0");
  EXPECT_EQ(p.data.phosdefcount[1].get(), "0");
  EXPECT_EQ(p.data.potadefcount[0].get(), "4");  // only the slot shown
  EXPECT_FALSE(p.main1.pproblems[0].visible);
}

// Every problem costs 5 rating and 2 health, except burn with 1.5. A nitrogen, phosphorus or
// potassium deficiency keeps its own count, clears the other two and raises its lasting flag. Burn
// clears all three counts, and the rest leave them at 3.
TEST(ProblemsTest, EachProblemHasItsPictureTextAndCost) {
  enum Flag { Heat, Burn, Ph, Nitrogen, Phosphorus, Potassium, Magnesium };
  const struct {
    Flag flag;
    const char* picture;
    const char* toolTip;
    const char* text;
    const char* health;
    const char *nitrogenCount, *phosphorusCount, *potassiumCount;
    int hadNitrogen, hadPhosphorus, hadPotassium;
  } cases[] = {
      {Heat, "heatstress", "Heat Stress", " is suffering from heat stress.", "48", "3", "3", "3", 0,
       0, 0},
      {Burn, "nutrientburn", "Nutrient Burn", " is suffering from nutrient burn.", "48.5", "0", "0",
       "0", 0, 0, 0},
      {Ph, "phfluctuation", "pH Fluctuation", " is suffering from PH fluctuation.", "48", "3", "3",
       "3", 0, 0, 0},
      {Nitrogen, "nitrogendef", "Nitrogen Deficiency", " is suffering from a nitrogen defeciency.",
       "48", "3", "0", "0", 1, 0, 0},
      {Phosphorus, "phosdef", "Phosphorus deficiency",
       " is suffering from a phosphorus defeciency.", "48", "0", "3", "0", 0, 1, 0},
      {Potassium, "potdef", "Potassium deficiency", " is suffering from a potassium defeciency.",
       "48", "0", "0", "3", 0, 0, 1},
      {Magnesium, "magdef", "Magnesium deficiency", " is suffering from a magnesium defeciency.",
       "48", "3", "3", "3", 0, 0, 0},
  };
  for (const auto& c : cases) {
    Problems p;
    p.data.nitrogendefcount[1] = "3";
    p.data.phosdefcount[1] = "3";
    p.data.potadefcount[1] = "3";
    // Indexed by the Flag value of the row, so this list must keep the order of the enum. A
    // mismatch would raise another problem than the row names.
    Check* flags[] = {&p.data.heatstress[1],  &p.data.nutrientburn[1], &p.data.phfluctuation[1],
                      &p.data.nitrogendef[1], &p.data.phosdef[1],      &p.data.potadef[1],
                      &p.data.magdef[1]};
    *flags[c.flag] = 1;
    ShowPlantProblems(p.t.game);
    EXPECT_EQ(p.icon().file, std::string("\\images\\") + c.picture + ".bmp");
    EXPECT_EQ(p.icon().toolTip, c.toolTip) << c.picture;
    EXPECT_EQ(p.advice(), std::string("Your Haze") + c.text + kTakesAWhile) << c.picture;
    EXPECT_EQ(p.data.phealth[1].get(), c.health) << c.picture;
    EXPECT_EQ(p.data.rating[1].get(), "45") << c.picture;
    EXPECT_EQ(p.data.nitrogendefcount[1].get(), c.nitrogenCount) << c.picture;
    EXPECT_EQ(p.data.phosdefcount[1].get(), c.phosphorusCount) << c.picture;
    EXPECT_EQ(p.data.potadefcount[1].get(), c.potassiumCount) << c.picture;
    EXPECT_EQ(p.data.nitdef[1].get(), c.hadNitrogen) << c.picture;
    EXPECT_EQ(p.data.phodef[1].get(), c.hadPhosphorus) << c.picture;
    EXPECT_EQ(p.data.potdef[1].get(), c.hadPotassium) << c.picture;
  }
}

// Three problems at 2 health and 5 rating each turn 50 into 44 and 35, though only magnesium, the
// last, is shown.
TEST(ProblemsTest, LaterRowsWinAndEveryPenaltyCounts) {
  Problems p;
  p.data.heatstress[1] = 1;
  p.data.phfluctuation[1] = 1;
  p.data.magdef[1] = 1;
  ShowPlantProblems(p.t.game);
  EXPECT_EQ(p.icon().file, "\\images\\magdef.bmp");
  EXPECT_EQ(p.data.phealth[1].get(), "44");
  EXPECT_EQ(p.data.rating[1].get(), "35");

  // The burn's counter resets end the nitrogen deficiency through the store
  // before its row is reached; potassium is still shown.
  Problems q;
  q.data.nitrogendefcount[1] = "5";
  q.data.potadefcount[1] = "5";
  q.data.nitrogendef[1] = 1;
  q.data.potadef[1] = 1;
  q.data.nutrientburn[1] = 1;
  ShowPlantProblems(q.t.game);
  EXPECT_EQ(q.icon().file, "\\images\\potdef.bmp");
  EXPECT_EQ(q.data.nitrogendef[1].get(), 0);
  EXPECT_EQ(q.data.nitdef[1].get(), 0);
  EXPECT_EQ(q.data.potdef[1].get(), 1);
  // Burn's 1.5 and potassium's 2 give 46.5. Had nitrogen still been charged, this would be 44.5.
  EXPECT_EQ(q.data.phealth[1].get(), "46.5");
}

// Only a novice is told what to do, and the fan flag chooses between buying one and adjusting it.
// The intermediate and expert rows get the general note, without a fan and with one.
TEST(ProblemsTest, HeatStressAdviceFollowsDifficultyAndFan) {
  const struct {
    Difficulty difficulty;
    bool fan;
    const char* text;
  } cases[] = {
      {Difficulty::Novice, false,
       " is suffering from heat stress. Buy a fan and switch it on from the top menu."},
      {Difficulty::Novice, true,
       " is suffering from heat stress. Adjust your fan settings from the menu."},
      {Difficulty::Intermediate, false,
       " is suffering from heat stress. Note that it may be a short while before any changes to "
       "amend this take effect."},
      {Difficulty::Expert, true,
       " is suffering from heat stress. Note that it may be a short while before any changes to "
       "amend this take effect."},
  };
  for (const auto& c : cases) {
    Problems p(c.difficulty);
    p.t.game.windows.Get<Blank>().fanEnabled = c.fan;
    p.data.heatstress[1] = 1;
    ShowPlantProblems(p.t.game);
    EXPECT_EQ(p.advice(), std::string("Your Haze") + c.text)
        << static_cast<int>(c.difficulty) << " fan " << c.fan;
    EXPECT_EQ(p.icon().toolTip, "Heat Stress");
  }
}

TEST(ProblemsTest, WithoutProblemsTheIconHidesAndNothingIsLost) {
  Problems p;
  // Every icon starts out showing a problem, so the checks below prove that the rule clears the
  // picture and tooltip and does not just find them empty.
  for (Picture& icon : p.main1.pproblems) {
    icon.visible = true;
    icon.file = "\\images\\potdef.bmp";
    icon.toolTip = "Potassium deficiency";
  }
  p.main1.info.caption = "Updating...";
  ShowPlantProblems(p.t.game);
  for (const Picture& icon : p.main1.pproblems) {  // the empty slots too
    EXPECT_FALSE(icon.visible);
    EXPECT_EQ(icon.file, "");
    EXPECT_EQ(icon.toolTip, "");
  }
  // The advice must survive, because text written by other rules would be lost if a plant without
  // problems cleared it.
  EXPECT_EQ(p.advice(), "Updating...");
  EXPECT_EQ(p.data.phealth[1].get(), "50");
  EXPECT_EQ(p.data.rating[1].get(), "50");
}

}  // namespace
}  // namespace tamsel

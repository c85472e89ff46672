/*
 * Checks harvesting by hand from the stash window, before a plant has finished flowering. The step
 * function copies the weights over and enables the harvest spots; a click then either refuses with
 * a message or takes the plant, which goes to a stash row or, as a superstrain, to the scientist.
 * A harvest that succeeds also empties the slot and may earn objectives. The main window and the
 * stash window hold their own copies of name and weight, and several tests make the two differ on
 * purpose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/scientist.h"
#include "economy/strainsgrown.h"
#include "harvest_fixture.h"
#include "mainwindow/step_rules.h"

namespace tamsel {
namespace {

using EarlyHarvestTest = testing::HarvestTest;

TEST_F(EarlyHarvestTest, EachStepCopiesTheWeightsAndEnablesTheSpotsOfPlantsWithWeight) {
  // At 40 percent the plant is far from finished; having weight is enough to enable its spot.
  Female(1, "Haze", "12.50", "40");
  // An old weight, which the step must replace by the main window's 12.50.
  stash().pweight[1].caption = "11.00";
  stash().pweight[2].caption = "7.00";  // a female that has died since
  // Turned off first, so that an enabled spot can only come from the step.
  for (Button& spot : stash().harvest) spot.enabled = false;
  EnableEarlyHarvest(game());
  EXPECT_EQ(stash().pweight[0].caption.get(), "0");
  EXPECT_EQ(stash().pweight[1].caption.get(), "12.50");
  EXPECT_EQ(stash().pweight[2].caption.get(), "0");
  EXPECT_FALSE(stash().harvest[0].enabled);
  EXPECT_TRUE(stash().harvest[1].enabled);
  EXPECT_FALSE(stash().harvest[2].enabled);
}

TEST_F(EarlyHarvestTest, AHarvestGoesIntoItsStrainsRowAndEmptiesTheSlot) {
  Hold(0, "Afghan", "1,000");
  stash().pricepaid[0].caption = "5.40";
  // 1,000 + 234.6 = 1,234.6, which the row shows as 1,235. The row has a comma to be read and
  // written back, while the main window's total goes without.
  Female(2, "Afghan", "234.6", "60");
  main1().cash.caption = "80.00";
  stash().harvest_Click(2);
  EXPECT_EQ(stash().remplantnum.get(), "2");
  EXPECT_EQ(Row(0), "Afghan 1,235");
  // Adding to a row leaves its price paid as it was, and stashing brings in no cash.
  EXPECT_EQ(stash().pricepaid[0].caption.get(), "5.40");
  EXPECT_EQ(main1().stash.caption.get(), "1235");
  EXPECT_EQ(Cash(), "80.00");
  EXPECT_EQ(data().growcomp.get(), 1);
  EXPECT_EQ(stash().femname[2].caption.get(), "Empty");
  EXPECT_EQ(stash().pweight[2].caption.get(), "0");
  EXPECT_EQ(main1().pname[2].caption.get(), kNoStrainLoaded);
  EXPECT_EQ(main1().pcycle[2].text, "12/12");  // the stash window's reset keeps the cycle
  EXPECT_TRUE(game().windows.Get<Strainsgrown>().bold[0]);
  EXPECT_TRUE(Achieved(ObjectiveId::CleanGrow));
  EXPECT_TRUE(Achieved(ObjectiveId::BigHarvest));
  EXPECT_FALSE(Achieved(ObjectiveId::HarvestOwnStrain));
  EXPECT_FALSE(game().windows.IsShowing<Omsgbox>());
}

TEST_F(EarlyHarvestTest, TheObjectivesOfAHarvestByHand) {
  const struct {
    const char* name;
    const char* grams;
    bool big, own;
  } cases[] = {
      {"Haze", "125", true, false},
      {"Haze", "124.99", false, false},
      {"Haze x Afghan", "20", false, true},
  };
  for (const auto& c : cases) {
    Restart();
    Female(0, c.name, c.grams, "50");
    // A deficiency in each case keeps the clean grow out of reach, so big harvest and own strain
    // are tested by themselves. The limit is again 125 g before rounding.
    data().caldef[0] = 1;
    stash().harvest_Click(0);
    EXPECT_EQ(Row(0).substr(0, std::string(c.name).size()), c.name);
    EXPECT_EQ(Achieved(ObjectiveId::BigHarvest), c.big) << c.grams;
    EXPECT_EQ(Achieved(ObjectiveId::HarvestOwnStrain), c.own) << c.name;
    EXPECT_FALSE(Achieved(ObjectiveId::CleanGrow));
  }
}

TEST_F(EarlyHarvestTest, TheScientistPaysForASuperstrainHarvestedByHand) {
  // 100.25 × 8.25 gives 827.06 and brings the cash to 927.06. The name's 8.67 is ahead of the
  // scientist's 8, so he gives the long thanks, but his value rises by 0.1 to 8.1 and does not
  // jump to 8.67.
  Female(0, "STR8.67", "100.25", "70");
  main1().ppotency[0].caption = "8.25";
  main1().cash.caption = "100.00";
  main1().pproblems[0].visible = true;
  stash().harvest_Click(0);
  EXPECT_EQ(Cash(), "927.06");
  Scientist& scientist = game().windows.Get<Scientist>();
  EXPECT_EQ(scientist.otext.caption.get(),
            "Good job on growing our new superstrain. We'll pay you 827.06 for your harvest. You "
            "can expect to hear from us again in the future when the strain has been developed "
            "further.");
  EXPECT_TRUE(scientist.Visible());
  EXPECT_FALSE(scientist.accept.visible);
  EXPECT_EQ(scientist.STRVALUE.get(), "8.1");
  EXPECT_EQ(Row(0), " 0");
  EXPECT_EQ(main1().stash.caption.get(), "0");
  EXPECT_EQ(data().growcomp.get(), 0);
  EXPECT_FALSE(Achieved(ObjectiveId::CleanGrow));
  EXPECT_EQ(main1().pname[0].caption.get(), kNoStrainLoaded);
  EXPECT_EQ(main1().pcycle[0].list, (std::vector<std::string>{"12/12", "OFF"}));
  EXPECT_EQ(main1().pcycle[0].text, "12/12");
  // Emptying the slot clears the problem picture's file but leaves the picture visible, and the
  // light cycle keeps its list and choice.
  EXPECT_TRUE(main1().pproblems[0].visible);
  EXPECT_EQ(main1().pproblems[0].file, "");
  EXPECT_EQ(stash().femname[0].caption.get(), "Empty");
  EXPECT_EQ(stash().pweight[0].caption.get(), "0");
}

TEST_F(EarlyHarvestTest, APayoutIsKeptToCentsAndWrittenWithoutTrailingZeros) {
  // 100.2 × 8.5 = 851.7. Cash is written with two decimals, the message without the trailing zero;
  // the blanks in the search keep "851.70" from matching.
  Female(0, "STR9", "100.2", "70");
  main1().ppotency[0].caption = "8.5";
  stash().harvest_Click(0);
  EXPECT_EQ(Cash(), "851.70");
  EXPECT_NE(game().windows.Get<Scientist>().otext.caption.get().find(" 851.7 "), std::string::npos);
}

// A refused harvest changes nothing but the slot being harvested; the plant grows on.
TEST_F(EarlyHarvestTest, RefusedHarvestsLeaveThePlantAndEarnNothing) {
  const struct {
    const char* femname;
    const char* weight;
    bool fullStash;
    const char* message;
  } cases[] = {
      {"Empty", "12.00", false, "You are not currently growing a feminized strain in this space."},
      {"Haze", "0", false, "There is nothing to harvest for this plant."},
      {"Haze x Afghan", "12.00", true,
       "You do not have any space to stash more harvested plants, sell some of your current "
       "stash to make space."},
  };
  for (const auto& c : cases) {
    Restart();
    Female(1, "Haze x Afghan", "12.00", "50");
    // Overwrites the stash window's copies after the plant is set up. The main window keeps the
    // real plant, and the checks can tell that it was not touched.
    stash().femname[1].caption = c.femname;
    stash().pweight[1].caption = c.weight;
    if (c.fullStash) FillStash();
    stash().harvest_Click(1);
    EXPECT_EQ(Box(), c.message);
    // The clicked slot is noted even when the harvest is then refused.
    EXPECT_EQ(stash().remplantnum.get(), "1");
    EXPECT_EQ(main1().pname[1].caption.get(), "Haze x Afghan");
    EXPECT_EQ(main1().pweight[1].caption.get(), "12.00");
    EXPECT_EQ(stash().femname[1].caption.get(), c.femname);
    EXPECT_EQ(Row(0), c.fullStash ? "Bred 0 10" : " 0");
    EXPECT_EQ(data().growcomp.get(), 0);
    // A value-initialised array is all false, so this one comparison covers every objective.
    EXPECT_EQ(objectives().objBold, (std::array<bool, kObjectiveCount>{}));
  }
}

TEST_F(EarlyHarvestTest, TheHarvestSpotsShowTheirPressedPictures) {
  stash().harvest_MouseDown(2);
  EXPECT_TRUE(stash().harvestimage[2].visible);
  EXPECT_FALSE(stash().harvestimage[0].visible);
  stash().harvest_MouseUp(2);
  EXPECT_FALSE(stash().harvestimage[2].visible);
  stash().harvest_MouseDown(3);  // no such spot
  // An index outside the spots is ignored before the slot number is stored, so remplantnum stays
  // empty.
  stash().harvest_Click(-1);
  EXPECT_EQ(stash().remplantnum.get(), "");
}

}  // namespace
}  // namespace tamsel

/*
 * Checks what a game step does with plants whose flowering has reached 100 percent.
 * CompleteHarvests goes through the slots and sends a harvest one of four ways: into the stash, to
 * a friend when the stash has no room, into a running total in a simulation, or to the scientist
 * for a superstrain. Each way leaves its own traces in cash, messages, stash rows and objectives,
 * and the slot is emptied afterwards. The tests set up plants through the shared harvest fixture,
 * call the step function directly and read those traces. Messages can queue behind an open window,
 * so some tests close one before they read the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "economy/strainsgrown.h"
#include "harvest_fixture.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/level.h"
#include "mainwindow/step_rules.h"

namespace tamsel {
namespace {

using CompleteHarvestsTest = testing::HarvestTest;

// The grams are rounded before they join the row: 47.50 becomes 48 and gives 12 + 48 = 60, while
// 47.49 becomes 47 and gives 59. The difficulty changes just the line in the main window, where a
// novice also gets the hint about the menu; the box reads the same for both.
TEST_F(CompleteHarvestsTest, AFinishedPlantIsAddedToItsStrainsRowToTheNearestGram) {
  const struct {
    const char* grams;
    Difficulty difficulty;
    const char* row;
    const char* advice;
  } cases[] = {
      {"47.50", Difficulty::Expert, "Haze 60",
       "Your Haze has finished flowering. It will now be added to your stash."},
      {"47.49", Difficulty::Novice, "Haze 59",
       "Your Haze has finished flowering. It will now be added to your stash. Go to 'View' > "
       "'Stash Harvesting' for details."},
  };
  for (const auto& c : cases) {
    // A harvest changes the stash, the grow count and the slot, so each case needs a game of its
    // own.
    Restart();
    game().windows.Get<Level>().Select(c.difficulty);
    // Another strain in row 0 shows that the row is found by name and is not simply the first.
    Hold(0, "Afghan", "5");
    Hold(1, "Haze", "12");
    Female(1, "Haze", c.grams);
    CompleteHarvests(game());
    EXPECT_EQ(Row(1), c.row) << c.grams;
    // An unused row reads as an empty name, a blank and "0". No second row was opened for the
    // strain.
    EXPECT_EQ(Row(2), " 0");
    EXPECT_EQ(stash().pricepaid[1].caption.get(), "0.00");
    EXPECT_EQ(Box(), "Your Haze has finished flowering. It will now be added to your stash.");
    EXPECT_EQ(main1().info.caption.get(), c.advice);
    EXPECT_TRUE(stash().Visible());
    EXPECT_EQ(data().growcomp.get(), 1);
    EXPECT_EQ(main1().pname[1].caption.get(), kNoStrainLoaded);
    EXPECT_EQ(main1().ppercent[1].caption.get(), "");
    EXPECT_EQ(stash().femname[1].caption.get(), "Empty");
    EXPECT_EQ(Cash(), "0.00");
    EXPECT_TRUE(game().windows.Get<Strainsgrown>().bold[5]);
  }
}

TEST_F(CompleteHarvestsTest, OnlyOneHarvestGoesIntoTheStashInAStep) {
  // Both plants are finished, but the step stops stashing after the first. The other is shown at
  // 100% and waits in its slot for the next call.
  Female(0, "Haze", "30.00");
  Female(2, "Afghan", "40.00");
  CompleteHarvests(game());
  EXPECT_EQ(Row(0), "Haze 30");
  EXPECT_EQ(main1().pname[2].caption.get(), "Afghan");
  EXPECT_EQ(main1().ppercent[2].caption.get(), "100%");

  CompleteHarvests(game());
  EXPECT_EQ(Row(1), "Afghan 40");
  EXPECT_EQ(main1().pname[2].caption.get(), kNoStrainLoaded);
}

// The friend pays the base price for the weight, to the nearest even whole amount
// on a half, with no cap on how much.
TEST_F(CompleteHarvestsTest, WithNoRoomInTheStashAFriendBuysTheHarvest) {
  // Afghan fetches 5.70 a gram, as 40 g for 228 shows. 15 g make 85.5, which goes up to the even
  // 86, and 5 g make 28.5, which goes down to the even 28. The last case also needs the comma in
  // the weight to be read properly.
  const struct {
    const char* grams;
    const char* amount;
    const char* cash;
  } cases[] = {{"15.00", "86", "186.00"},
               {"5.00", "28", "128.00"},
               {"40.00", "228", "328.00"},
               {"6,000.00", "34200", "34,300.00"}};
  for (const auto& c : cases) {
    Restart();
    // Titles already held: no promotion box comes to hide the notice.
    objectives().titleColour.fill(TitleColour::White);
    // Ten rows of other strains leave neither a free row nor one to add to. An Afghan row would
    // take the harvest even in a full stash.
    FillStash();
    main1().cash.caption = "100.00";
    Female(0, "Afghan", c.grams);
    CompleteHarvests(game());
    // Find can come back null where Get would not, so the pointer is asserted before anything is
    // read through it.
    const Sellfriend* notice = game().windows.Find<Sellfriend>();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->Visible());
    // The notice reports a sale already made, so there is no offer to accept.
    EXPECT_FALSE(notice->buyoption.visible);
    EXPECT_EQ(notice->otext.caption.get(),
              std::string("You do not have any more space to store your Afghan plant which now "
                          "needs to be harvested. A friend had bought it for the total value of ") +
                  c.amount + ".");
    EXPECT_EQ(Cash(), c.cash);
    EXPECT_EQ(Row(0), "Bred 0 10");
    EXPECT_TRUE(Achieved(ObjectiveId::GrowAndSell));
    EXPECT_EQ(data().growcomp.get(), 1);
    EXPECT_EQ(main1().pname[0].caption.get(), kNoStrainLoaded);
    EXPECT_EQ(stash().femname[0].caption.get(), "Empty");
    EXPECT_FALSE(stash().Visible());
  }
}

// The friend's notice and a promotion in the same step: the notice waits behind
// the important box and comes up once the player clicks that away. A clean grow
// earns two titles at once, and the second congratulation waits for the first.
TEST_F(CompleteHarvestsTest, TheFriendsNoticeWaitsForThePromotionBox) {
  // The friend's purchase earns one objective in both cases, and a grow without deficiency earns
  // the clean one on top. That gives one promotion box or two to click through.
  const struct {
    bool deficient;  // a grow with a deficiency earns one objective, a clean one two
    std::vector<const char*> promotions;
  } cases[] = {{true, {"Newbie Grower"}}, {false, {"Newbie Grower", "Learning Grower"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.promotions.back());
    Restart();
    data().gametype = "full";
    data().caldef[0] = c.deficient ? 1 : 0;
    FillStash();
    Female(0, "Afghan", "15.00");
    WindowRegistry& windows = game().windows;
    // The harvest runs as an event of its own, and each later click begins another, as it would in
    // play.
    windows.BeginEvent();
    CompleteHarvests(game());
    for (const char* promotion : c.promotions) {
      ASSERT_TRUE(windows.IsShowing<Imsgbox>());
      EXPECT_NE(windows.Get<Imsgbox>().otext.caption.get().find(promotion), std::string::npos)
          << windows.Get<Imsgbox>().otext.caption.get();
      // Checked for each promotion, so the notice may not slip in between the first box and the
      // second.
      EXPECT_FALSE(windows.IsShowing<Sellfriend>());
      // Takes the box's own focus request out of the way, so that the one read at the end belongs
      // to the notice.
      windows.TakeFocusRequest();
      windows.BeginEvent();
      windows.Get<Imsgbox>().Form_Click();
    }
    ASSERT_TRUE(windows.IsShowing<Sellfriend>());
    // A search from position 0 that returns 0 means the text starts with these words.
    EXPECT_EQ(windows.Get<Sellfriend>().otext.caption.get().rfind("You do not have any more", 0),
              0u);
    EXPECT_EQ(windows.TakeFocusRequest(), windows.Find<Sellfriend>());
  }
}

TEST_F(CompleteHarvestsTest, ASimulationPaysFiveAGramAndKeepsARunningTotal) {
  data().gametype = "sim";
  main1().cash.caption = "50.00";
  main1().stash.caption = "12.35";
  // 20 g at 5 a gram pay 100, which lifts the cash from 50 to 150. The weight joins the total as
  // 12.35 + 20 = 32.35, without rounding to whole grams, and no stash row is used.
  Female(0, "Haze", "20.00");
  CompleteHarvests(game());
  EXPECT_EQ(Cash(), "150.00");
  EXPECT_EQ(Box(),
            "Your Haze has finished flowering. Its harvest weight will now be added to your stash. "
            "100 has been added to your cash for your next grow.");
  // The main window's line leaves out the payment that the box mentions.
  EXPECT_EQ(main1().info.caption.get(),
            "Your Haze has finished flowering. Its harvest weight will now be added to your "
            "stash.");
  EXPECT_EQ(main1().stash.caption.get(), "32.35");
  EXPECT_EQ(main1().stashshow.caption.get(), "32.35g");
  EXPECT_EQ(Row(0), " 0");
  EXPECT_EQ(data().growcomp.get(), 1);
  EXPECT_EQ(main1().pname[0].caption.get(), kNoStrainLoaded);
}

// Two of the first batch in one step: the first is his latest strain and turns
// the value from 8 to 8.1, so the second is an older one by then. His thanks for
// the second wait for the player to close the first.
TEST_F(CompleteHarvestsTest, TheScientistPaysForSuperstrainsAndThanksHisLatestAtLength) {
  // The scientist pays weight times potency: 100.25 × 8.25 = 827.0625, kept to cents as 827.06.
  // The second plant has the fixture's potency of 8.1, so 50 g pay 405. With the 10.00 at the
  // start that makes 1,242.06.
  Female(0, "STR8", "100.25");
  main1().ppotency[0].caption = "8.25";
  Female(1, "STR8", "50.00");
  main1().cash.caption = "10.00";
  Scientist& scientist = game().windows.Get<Scientist>();
  // Both are set beforehand so that the checks below can show the harvest clearing them.
  scientist.inprogress = 1;
  scientist.accept.visible = true;

  // Both superstrains are paid for in a single call; the limit of one harvest a step applies to
  // the stash.
  CompleteHarvests(game());
  EXPECT_EQ(Cash(), "1,242.06");  // 827.06 and 405
  EXPECT_EQ(scientist.otext.caption.get(),
            "Good job on growing our new superstrain. We'll pay you 827.06 for your harvest. You "
            "can expect to hear from us again in the future when the strain has been developed "
            "further.");
  game().windows.BeginEvent();
  // Closing the first thanks brings up the second, which is the short text because STRVALUE had
  // already moved on to 8.1.
  scientist.optionclose_Click();
  EXPECT_EQ(scientist.otext.caption.get(),
            "Good job on growing the STR8. We'll pay you 405 for your harvest.");
  EXPECT_EQ(scientist.STRVALUE.get(), "8.1");
  EXPECT_TRUE(scientist.Visible());
  EXPECT_FALSE(scientist.accept.visible);
  EXPECT_EQ(scientist.inprogress.get(), 0);
  EXPECT_EQ(t->desktop.sound.played.size(), 2u);
  EXPECT_EQ(main1().pname[0].caption.get(), kNoStrainLoaded);
  EXPECT_EQ(main1().pname[1].caption.get(), kNoStrainLoaded);
  EXPECT_EQ(stash().pweight[1].caption.get(), "0");
  EXPECT_EQ(Row(0), " 0");
  // Superstrains do not count as completed grows and take no stash row.
  EXPECT_EQ(data().growcomp.get(), 0);

  // "STR8.1" matches the value as it now stands, so this plant is the latest again and earns the
  // long thanks. 10 g at 8.1 pay 81.
  Female(2, "STR8.1", "10.00");
  game().windows.BeginEvent();
  // The second thanks must be closed first, or the new one would have to wait behind it.
  scientist.optionclose_Click();
  CompleteHarvests(game());
  EXPECT_EQ(scientist.otext.caption.get(),
            "Good job on growing our new superstrain. We'll pay you 81 for your harvest. You can "
            "expect to hear from us again in the future when the strain has been developed "
            "further.");
}

TEST_F(CompleteHarvestsTest, AHarvestEarnsTheObjectivesOfItsGrow) {
  // The big harvest starts at 125 g and is judged on the exact weight: 124.99 misses it although
  // its row rounds to 125. Own strain goes by the name, and "Strawberry" is no stock strain.
  const struct {
    const char* name;
    const char* grams;
    bool deficient;
    bool clean, big, own;
    const char* row;
  } cases[] = {
      {"Haze", "125.00", false, true, true, false, "Haze 125"},
      {"Haze", "124.99", true, false, false, false, "Haze 125"},
      {"Strawberry", "10.00", true, false, false, true, "Strawberry 10"},  // "str": no superstrain
  };
  for (const auto& c : cases) {
    Restart();
    Female(0, c.name, c.grams);
    // One deficiency of the slot is enough to lose the clean grow.
    data().phodef[0] = c.deficient ? 1 : 0;
    CompleteHarvests(game());
    EXPECT_EQ(Achieved(ObjectiveId::CleanGrow), c.clean) << c.name << c.grams;
    EXPECT_EQ(Achieved(ObjectiveId::BigHarvest), c.big) << c.name << c.grams;
    EXPECT_EQ(Achieved(ObjectiveId::HarvestOwnStrain), c.own) << c.name << c.grams;
    EXPECT_EQ(Row(0), c.row);
  }
}

TEST_F(CompleteHarvestsTest, GrowingTheLastStockStrainEarnsAllStrainsGrown) {
  // A reference, so the check after the harvest sees the live entries. The entry for Snow White
  // has to be marked before the whole list is judged, or the last strain would not complete it.
  auto& grown = game().windows.Get<Strainsgrown>().bold;
  grown.fill(true);
  grown[14] = false;
  Female(0, "Snow White", "10.00");
  CompleteHarvests(game());
  EXPECT_TRUE(grown[14]);
  EXPECT_TRUE(Achieved(ObjectiveId::AllStrainsGrown));
}

TEST_F(CompleteHarvestsTest, TheFloweringDisplayShowsFlowersAndCapsAtAHundred) {
  // The label changes only for a flowering plant with a number. 99.99 is shown as it is and not
  // rounded up into a harvest, so the plant stays in its slot.
  const struct {
    const char* percent;
    const char* stage;
    const char* label;
  } cases[] = {
      {"55.3", PlantStage::Flowering, "55.3%"},
      {"55.3", PlantStage::Vegetating, "before"},
      {"na", PlantStage::Flowering, "before"},
      {"99.99", PlantStage::Flowering, "99.99%"},
  };
  for (const auto& c : cases) {
    Restart();
    Female(0, "Haze", "10.00", c.percent);
    main1().status[0].caption = c.stage;
    // A text the step would not write itself, so "before" afterwards proves the label was left
    // alone.
    main1().ppercent[0].caption = "before";
    CompleteHarvests(game());
    EXPECT_EQ(main1().ppercent[0].caption.get(), c.label) << c.percent << c.stage;
    EXPECT_EQ(main1().pname[0].caption.get(), "Haze");
  }
  // Past 100 a plant is harvested whatever its stage.
  Female(1, "Afghan", "10.00", "100.4");
  main1().status[1].caption = PlantStage::Vegetating;
  CompleteHarvests(game());
  EXPECT_EQ(main1().pname[1].caption.get(), kNoStrainLoaded);
}

}  // namespace
}  // namespace tamsel

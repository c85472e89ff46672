/*
 * Exercises the rules that move a plant forward in one time step: weight and flowering progress,
 * flowering days, and potency. The tests write text values straight into the slot fields of Main1
 * and Data, queue random draws where the rule needs them, call one rule and read back the text it
 * stored. Draws are used in the order they were pushed, so a table row also fixes how many draws a
 * rule takes. googletest builds a new fixture for each test, but the rows of one table share it,
 * so a row must set again whatever an earlier row may have changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/scientist.h"
#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

class FloweringTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }

  // A flowering plant old enough to gain, showing a flowering picture.
  void PlaceFlowering(int slot, const char* strain = "Haze") {
    main1().pname[slot].caption = strain;
    main1().status[slot].caption = PlantStage::Flowering;
    main1().coverme[slot] = "1000w MH";
    main1().pweight[slot].caption = "1";
    main1().pheight[slot].caption = "40";
    main1().ppotency[slot].caption = "1";
    // Together with picture 70 and 10 flowering days, 40 vegetative days pass the conditions for a
    // gain that the weight table probes, so a test only has to spoil the one value it is about.
    data().veg[slot] = "40";
    data().daysflowering[slot] = "10";
    data().previousnum[slot] = "70";
    data().rating[slot] = "100";
    data().ppercent[slot] = "50";
  }

  testing::TestGame t;
};

TEST_F(FloweringTest, WeightAndProgressGrowByLampRatingAndDraws) {
  struct Case {
    const char* name;
    const char* lamp;
    int pollinated;
    const char* picture;
    const char* vegDays;
    const char* floweringDays;
    std::vector<double> draws;  // weight, then progress
    const char* weight;
    const char* percent;
  };
  // With a rating of 100, a 1000w lamp gives 0.67 before the draw. A weight draw of 0.4 adds 0.1,
  // so 1 becomes 1.77, and pollination halves that 0.77 to 0.385. The 1000w HPS row holds the
  // lowest picture, vegetative days and flowering days that still gain here: 65, 25 and 3. Picture
  // 64 uses up both draws for nothing, while too few days of either kind end the rule before it
  // draws.
  const Case cases[] = {
      {"1000w MH, lowest draws", "1000w MH", 0, "70", "40", "10", {0, 0}, "1.67", "50.3"},
      {"1000w MH, highest draws", "1000w MH", 0, "70", "40", "10", {0.999, 0.999}, "1.92", "50.75"},
      {"1000w HPS", "1000w HPS", 0, "65", "25", "3", {0.4, 0.6667}, "1.77", "50.8"},
      {"pollinated", "1000w MH", 1, "70", "40", "10", {0.4, 0.68}, "1.385", "50.51"},
      {"600w HPS", "600w HPS", 0, "70", "40", "10", {0, 0}, "1.5", "50.3"},
      {"no lamp", "None", 0, "70", "40", "10", {0, 0}, "1.5", "50.3"},
      {"400w MH", "400w MH", 0, "70", "40", "10", {0, 0}, "1.33", "50.3"},
      {"250w HPS", "250w HPS", 0, "70", "40", "10", {0, 0}, "1.29", "50.3"},
      {"150w MH", "150w MH", 0, "70", "40", "10", {0, 0}, "1.25", "50.3"},
      {"70w HPS", "70w HPS", 0, "70", "40", "10", {0, 0}, "1.2", "50.3"},
      {"picture 64: draws, no gain", "1000w MH", 0, "64", "40", "10", {0.5, 0.5}, "1", "50"},
      {"2.5 flowering days", "1000w MH", 0, "70", "40", "2.5", {}, "1", "50"},
      {"24.5 vegetative days", "1000w MH", 0, "70", "24.5", "10", {}, "1", "50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceFlowering(1);
    main1().coverme[1] = c.lamp;
    // PlaceFlowering leaves this flag alone, so it is set for each row; otherwise the pollinated
    // row would halve the gain of the rows after it.
    data().beenpoll[1] = c.pollinated;
    data().previousnum[1] = c.picture;
    data().veg[1] = c.vegDays;
    data().daysflowering[1] = c.floweringDays;
    for (double draw : c.draws) t.desktop.random.Push(draw);
    GrowHarvestWeight(t.game);
    // An empty queue proves that the rule took as many draws as the row lists. A leftover draw
    // would also be handed to the next row and spoil its result.
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
    EXPECT_EQ(main1().pweight[1].caption.get(), c.weight);
    EXPECT_EQ(data().ppercent[1].get(), c.percent);
  }
}

TEST_F(FloweringTest, OnlyFloweringPlantsCountFloweringDays) {
  PlaceFlowering(0);
  main1().status[1].caption = PlantStage::Vegetating;
  CountFloweringDays(t.game);
  // A step is half a day, so 10 becomes 10.5.
  EXPECT_EQ(data().daysflowering[0].get(), "10.5");
  EXPECT_EQ(data().daysflowering[1].get(), "0");
  EXPECT_EQ(data().daysflowering[2].get(), "0");
}

TEST_F(FloweringTest, TheFirstPercentageShowsTheFloweringTip) {
  PlaceFlowering(2, "Kush");
  data().ppercent[2] = "na";  // as an emptied slot leaves it
  // Two draws are needed even though only the percentage is checked, because the weight takes the
  // first. With "na" counted as 0, the lowest progress draw gives 0.3.
  t.desktop.random.Push({0, 0});
  GrowHarvestWeight(t.game);
  EXPECT_EQ(data().ppercent[2].get(), "0.3");
  EXPECT_EQ(main1().info.caption.get(),
            "You can now see the percentage of flowering completed for your Kush under the tick "
            "box used to select the plant.");
}

TEST_F(FloweringTest, PotencyGrowsByDrawAndRatingTier) {
  struct Case {
    const char* name;
    const char* stage;
    const char* rating;
    const char* vegDays;
    std::vector<double> draws;
    const char* potency;
  };
  // A draw of 0.6 is worth 0.001 and the rating adds a tier on top: at 95 that is 0.015, so 1
  // becomes 1.016, and at 94.9 it is 0.013. Below 10 there is no tier and the one draw counts
  // twice. A vegetating plant past 45 days loses the tier too, but takes a second draw instead,
  // which is why that row queues two.
  const Case cases[] = {
      {"rating 95", PlantStage::Flowering, "95", "40", {0.6}, "1.016"},
      {"rating 94.9", PlantStage::Flowering, "94.9", "40", {0.6}, "1.014"},
      {"rating 10", PlantStage::Vegetating, "10", "40", {0.6}, "1.006"},
      {"rating 9.9: the draw twice", PlantStage::Vegetating, "9.9", "40", {0.6}, "1.002"},
      {"a draw of 0.5 rounds to nothing", PlantStage::Flowering, "60", "40", {0.5}, "1.01"},
      {"vegetating past 45 days", PlantStage::Vegetating, "100", "45.5", {0.6, 0.6}, "1.002"},
      {"vegetating at 45 days", PlantStage::Vegetating, "100", "45", {0}, "1.015"},
      {"flowering past 45 days", PlantStage::Flowering, "100", "60", {0}, "1.015"},
      {"a seed gains nothing", PlantStage::Germinating, "100", "0", {}, "1"},
      {"an empty slot gains nothing", PlantStage::Unplanted, "100", "0", {}, "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main1().status[0].caption = c.stage;
    main1().ppotency[0].caption = "1";
    data().rating[0] = c.rating;
    data().veg[0] = c.vegDays;
    for (double draw : c.draws) t.desktop.random.Push(draw);
    GrowPotency(t.game);
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
    EXPECT_EQ(main1().ppotency[0].caption.get(), c.potency);
  }
}

TEST_F(FloweringTest, AFloweringSuperstrainClimbsTowardTheScientistsValue) {
  struct Case {
    const char* strain;
    const char* stage;
    const char* value;
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {"STR8", PlantStage::Flowering, "8", "7.99", "8.0272"},    // + 0.0222 + 0.015
      {"STR8", PlantStage::Flowering, "8", "8", "8.0372"},       // at the value it still climbs
      {"STR8", PlantStage::Flowering, "8", "8.0122", "8.0272"},  // past it only the tier
      {"STR10", PlantStage::Flowering, "10", "5", "5.0483"},     // + 0.0333
      {"STR8", PlantStage::Vegetating, "8", "5", "5.015"},       // not yet flowering
      {"Str8", PlantStage::Flowering, "8", "5", "5.015"},        // not a superstrain
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.strain) + " " + c.before);
    PlaceFlowering(0, c.strain);
    main1().status[0].caption = c.stage;
    main1().ppotency[0].caption = c.before;
    t.game.windows.Get<Scientist>().STRVALUE = c.value;
    // A draw of 0 adds nothing and the rating of 100 adds 0.015, so whatever is left of the gain
    // is the superstrain's own share.
    t.desktop.random.Push(0);
    GrowPotency(t.game);
    EXPECT_EQ(main1().ppotency[0].caption.get(), c.after);
  }
}

TEST_F(FloweringTest, APlantThreeTallWithoutPotencyGetsAStartingPotency) {
  struct Case {
    const char* stage;
    const char* height;
    std::vector<double> draws;  // starting draws, then the potency draw if growing
    const char* potency;
  };
  // A starting draw is scaled by 0.3 and repeated until the result is above 0.15: 0.4 gives 0.12,
  // 0.5 gives 0.15, and 0.8 gives the accepted 0.240. The last row starts at 0.21, then grows in
  // the same call by 0.001 for the draw and 0.015 for the rating, ending at 0.226.
  const Case cases[] = {
      {PlantStage::Germinated, "3", {0.9999}, "0.300"},
      {PlantStage::Germinated, "3", {0.4, 0.5, 0.8}, "0.240"},  // 0.12 and 0.15 are drawn again
      {PlantStage::Germinated, "2.9", {}, "0"},
      {PlantStage::Vegetating, "3.5", {0.7, 0.6}, "0.226"},  // then a draw and the tier
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " " + c.height);
    main1().status[1].caption = c.stage;
    main1().pheight[1].caption = c.height;
    // The starting potency is given to a plant that has none, so the value left by the previous
    // row has to be cleared.
    main1().ppotency[1].caption = "0";
    data().rating[1] = "100";
    for (double draw : c.draws) t.desktop.random.Push(draw);
    GrowPotency(t.game);
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
    EXPECT_EQ(main1().ppotency[1].caption.get(), c.potency);
  }
}

}  // namespace
}  // namespace tamsel

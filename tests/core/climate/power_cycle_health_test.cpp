/*
 * Checks three rules of a step that change a plant's stored health and rating: one by the light
 * cycle and two by the power class of the lamp. Each test places plants, runs a rule over the
 * whole game and compares the stored texts, not numbers. That makes a write visible even when the
 * value does not change, because the store drops the trailing zero that the tests put in. The
 * store also limits what the rules can reach at both ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

class LightHealth : public ::testing::Test {
 protected:
  // Health and rating are written with a trailing zero, so a rule that does not
  // write them leaves the text as it was.
  void Place(int slot, const std::string& stage, const std::string& cycle,
             const std::string& wattage = "0") {
    main1.pname[slot].caption = "Haze";
    main1.status[slot].caption = stage;
    main1.pheight[slot].caption = "12.5";
    main1.pcycle[slot].text = cycle;
    main1.item2[slot] = wattage;
    data.phealth[slot] = "50.0";
    data.rating[slot] = "20.0";
  }

  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  Data& data = t.game.windows.Get<Data>();
};

TEST_F(LightHealth, TheLightCycleChangesAVegetatingPlantsHealth) {
  // From 12/12 to 15/09 the result is "50": the rule wrote the health back with nothing added.
  // "50.0" for OFF, 9/15 and a text with a trailing blank means no write at all. The empty text
  // costs 6 and 00/00 costs 3, although both have the same cycle code, so the rule must tell them
  // apart by text.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"24/00", "50.2"},  {"22/02", "50.2"},  {"21/03", "50.15"}, {"19/05", "50.15"},
      {"18/06", "50.05"}, {"16/08", "50.05"}, {"15/09", "50"},    {"12/12", "50"},
      {"11/13", "49.95"}, {"10/14", "49.9"},  {"09/15", "49.8"},  {"08/16", "49.7"},
      {"07/17", "49.6"},  {"06/18", "49.5"},  {"05/19", "49"},    {"04/20", "48.5"},
      {"03/21", "48.5"},  {"02/22", "48"},    {"01/23", "48"},    {"", "44"},
      {"00/00", "47"},    {"OFF", "50.0"},    {"9/15", "50.0"},   {"13/11 ", "50.0"},
  };
  for (const auto& [cycle, health] : cases) {
    Place(2, "Vegetating", cycle);
    ApplyLightCycleToHealth(t.game);
    EXPECT_EQ(data.phealth[2].get(), health) << '"' << cycle << '"';
    EXPECT_EQ(data.rating[2].get(), "20.0");
  }
}

// The empty cycle is the costliest one, so a plant wrongly included would clearly lose health: 50
// - 6 = 44.
TEST_F(LightHealth, OnlyVegetatingPlantsWithAHeightFeelTheCycle) {
  Place(0, "Germinating", "");
  Place(1, "Vegetating", "18/06");
  Place(2, "Flowering", "");
  ApplyLightCycleToHealth(t.game);
  EXPECT_EQ(data.phealth[0].get(), "50.0");
  EXPECT_EQ(data.phealth[1].get(), "50.05");
  EXPECT_EQ(data.phealth[2].get(), "50.0");

  Place(1, "Vegetating", "");
  // Same plant and costliest cycle, but a height of 0 takes it out of the rule.
  main1.pheight[1].caption = "0";
  ApplyLightCycleToHealth(t.game);
  EXPECT_EQ(data.phealth[1].get(), "50.0");
}

TEST_F(LightHealth, TheStoreKeepsHealthWithinItsRange) {
  Place(0, "Vegetating", "24/00");
  data.phealth[0] = "99";
  Place(1, "Vegetating", "");
  data.phealth[1] = "2";
  // 99 + 0.2 is held at 99, and 2 - 6 ends at 0 rather than below it.
  ApplyLightCycleToHealth(t.game);
  EXPECT_EQ(data.phealth[0].get(), "99");
  EXPECT_EQ(data.phealth[1].get(), "0");
}

TEST_F(LightHealth, TheLampPowerChangesRatingAndHealthByStage) {
  struct Case {
    const char* code;
    const char* stage;
    // The rule is part of the row, so one table can set both power rules side by side.
    void (*rule)(Game&);
    const char* rating;
    const char* health;
  };
  // Class 4 is the neutral middle: weaker lamps lower the rating and stronger ones raise it. In
  // the first rule class 1 takes 0.03 from the rating and 0.01 from health; in the second the
  // amounts also depend on the stage, with 0.05 off the rating when vegetating and 0.03 when
  // flowering.
  const std::vector<Case> cases = {
      {"1", "Vegetating", ApplyLampPowerEffect, "19.97", "49.99"},
      {"2", "Flowering", ApplyLampPowerEffect, "19.975", "50.0"},
      {"3", "Vegetating", ApplyLampPowerEffect, "19.98", "50.0"},
      {"4", "Flowering", ApplyLampPowerEffect, "20.0", "50.0"},
      {"5", "Vegetating", ApplyLampPowerEffect, "20.02", "50.0"},
      {"6", "Flowering", ApplyLampPowerEffect, "20.03", "50.0"},
      {"0", "Vegetating", ApplyLampPowerEffect, "20.0", "50.0"},
      {"6", "Germinated", ApplyLampPowerEffect, "20.0", "50.0"},
      {"1", "Vegetating", ApplyLampPowerByStage, "19.95", "50.0"},
      {"1", "Flowering", ApplyLampPowerByStage, "19.97", "49.99"},
      {"2", "Vegetating", ApplyLampPowerByStage, "19.97", "50.0"},
      {"2", "Flowering", ApplyLampPowerByStage, "19.98", "49.99"},
      {"3", "Vegetating", ApplyLampPowerByStage, "19.99", "50.0"},
      {"3", "Flowering", ApplyLampPowerByStage, "19.99", "50.0"},
      {"4", "Vegetating", ApplyLampPowerByStage, "20.0", "50.0"},
      {"4", "Flowering", ApplyLampPowerByStage, "20.0", "50.0"},
      {"5", "Vegetating", ApplyLampPowerByStage, "20.01", "50.0"},
      {"5", "Flowering", ApplyLampPowerByStage, "20.01", "50.01"},
      {"6", "Vegetating", ApplyLampPowerByStage, "20.02", "50.0"},
      {"6", "Flowering", ApplyLampPowerByStage, "20.02", "50.01"},
      {"0", "Flowering", ApplyLampPowerByStage, "20.0", "50.0"},
      {"6", "Unplanted", ApplyLampPowerByStage, "20.0", "50.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.stage);
    // Placing the plant again resets health and rating, so the small changes do not add up from
    // row to row.
    Place(1, c.stage, "18/06", c.code);
    c.rule(t.game);
    EXPECT_EQ(data.rating[1].get(), c.rating);
    EXPECT_EQ(data.phealth[1].get(), c.health);
  }
}

TEST_F(LightHealth, BothLampPowerRulesAddUpAndOtherSlotsAreStillTreated) {
  struct Case {
    const char* code;
    const char* stage;
    const char* rating;
    const char* health;
  };
  // The sums for class 1 are 20 - 0.03 - 0.05 = 19.92 when vegetating and 20 - 0.03 - 0.03 = 19.94
  // when flowering, where health loses 0.01 twice.
  const std::vector<Case> cases = {
      {"1", "Vegetating", "19.92", "49.99"},
      {"1", "Flowering", "19.94", "49.98"},
      {"6", "Vegetating", "20.05", "50.0"},
      {"6", "Flowering", "20.05", "50.01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " " + c.stage);
    // A germinating plant under the strongest lamp comes first; it must stay as it is and must not
    // end the pass before slot 2.
    Place(0, "Germinating", "", "6");
    Place(2, c.stage, "12/12", c.code);
    ApplyLampPowerEffect(t.game);
    ApplyLampPowerByStage(t.game);
    EXPECT_EQ(data.rating[2].get(), c.rating);
    EXPECT_EQ(data.phealth[2].get(), c.health);
    EXPECT_EQ(data.rating[0].get(), "20.0");
  }
}

TEST_F(LightHealth, AWeakLampCannotPushTheRatingBelowItsFloor) {
  Place(0, "Vegetating", "18/06", "1");
  data.rating[0] = "5.02";
  ApplyLampPowerEffect(t.game);
  // 5.02 - 0.03 would be 4.99, which the store raises to 5; the second rule then cannot lower it
  // further.
  EXPECT_EQ(data.rating[0].get(), "5");
  ApplyLampPowerByStage(t.game);
  EXPECT_EQ(data.rating[0].get(), "5");
}

}  // namespace
}  // namespace tamsel

/*
 * Checks the path from stored health to the bar on screen and on to a plant's death, together with
 * recovery and the clearing of empty slots. Data keeps the health as text, while the bar in Main1
 * trails behind it by a few units per step. AnimateHealthBars moves the bar and must run before
 * CheckPlantDeath, since a death depends on both the bar and the stored health. Every case starts
 * from a new game, because a death clears its slot and leaves a message open.
 */
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// The defaults describe a healthy young plant, so a case names only the values that matter to it.
// The stored health and the bar are set separately to create a gap between them.
struct Plant {
  const char* stage = PlantStage::Vegetating;
  const char* health = "50";
  int bar = 50;
  const char* vegDays = "0";
  bool selectable = true;
};

void Place(Game& game, int slot, const Plant& plant) {
  Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  main1.pname[slot].caption = "Haze";
  main1.status[slot].caption = plant.stage;
  main1.pselect[slot].enabled = plant.selectable;
  main1.phealth[slot].value = plant.bar;
  data.phealth[slot] = plant.health;
  data.veg[slot] = plant.vegDays;
}

TEST(HealthBar, FollowsTheStoredHealthByAtMostFourUnits) {
  struct Case {
    Plant plant;
    int barAfter;
  };
  // The bar moves toward the whole part of the health and stops there: with 97.4 stored, 90 rises
  // by four to 94, but 99 falls only to 97. From 0 it rises by just 2. A plant that cannot be
  // selected keeps its bar from falling, yet it can still rise.
  const std::vector<Case> cases = {
      {{.health = "97.4", .bar = 90}, 94},
      {{.health = "97.4", .bar = 99}, 97},
      {{.health = "97", .bar = 99}, 97},
      {{.health = "97.4", .bar = 97}, 97},
      {{.health = "99", .bar = 100}, 99},
      {{.health = "50", .bar = 0}, 2},  // the first two rises need a bar above 0
      {{.health = "50", .bar = 10}, 14},
      {{.health = "20", .bar = 30}, 26},
      {{.health = "0", .bar = 9}, 5},
      {{.health = "20", .bar = 30, .selectable = false}, 30},  // falls only while selectable
      {{.health = "50", .bar = 0, .selectable = false}, 2},
  };
  for (const Case& c : cases) {
    testing::TestGame t;
    Place(t.game, 1, c.plant);
    AnimateHealthBars(t.game);
    EXPECT_EQ(t.game.windows.Get<Main1>().phealth[1].value, c.barAfter)
        << c.plant.health << " from " << c.plant.bar;
    // The bar follows the health and never the other way round, so the stored text must be
    // unchanged.
    EXPECT_EQ(t.game.windows.Get<Data>().phealth[1].get(), c.plant.health);
  }
}

// The wording tells the two deaths apart: these two lines belong to an empty bar, the next two to
// stored health that has run out.
constexpr const char* kZeroBarBox = "Your Haze is dead.";
constexpr const char* kZeroBarAdvice = "Your Haze has died.";
constexpr const char* kNoHealthBox = "Your Haze plant is dead.";
constexpr const char* kNoHealthAdvice =
    "Your Haze died. See help topics from the top menu for help on growing plants.";

TEST(HealthDeath, APlantOutOfHealthDiesByTheBarOrByTheStoredHealth) {
  struct Case {
    const char* what;
    int slot;
    Plant plant;
    const char* box;  // nullptr: the plant lives
    const char* advice;
    int barIfAlive = 0;
  };
  // Death by the bar needs 7 vegetative days; at 6.5 the same plant dies by its stored health
  // instead. The slot matters too: a bar of 3 at 7 days gives the first death in slot 0 and the
  // second in slot 2. Stored health of 0 is not enough by itself, as a bar that falls from 9 to 5
  // lets the plant live while one that falls from 5 to 1 does not. A seedling is spared even with
  // both at 0.
  const std::vector<Case> cases = {
      {"empty bar after a week",
       0,
       {.health = "10", .bar = 0, .vegDays = "7"},
       kZeroBarBox,
       kZeroBarAdvice},
      {"flowering with an empty bar",
       1,
       {.stage = PlantStage::Flowering, .health = "0", .bar = 0, .vegDays = "30"},
       kZeroBarBox,
       kZeroBarAdvice},
      {"bar runs out in slot 0's pass",
       0,
       {.health = "0", .bar = 3, .vegDays = "7"},
       kZeroBarBox,
       kZeroBarAdvice},
      {"bar runs out in the last pass",
       2,
       {.health = "0", .bar = 3, .vegDays = "7"},
       kNoHealthBox,
       kNoHealthAdvice},
      {"too young for the bar death",
       0,
       {.health = "0", .bar = 3, .vegDays = "6.5"},
       kNoHealthBox,
       kNoHealthAdvice},
      {"bar falls to 1", 1, {.health = "0", .bar = 5}, kNoHealthBox, kNoHealthAdvice},
      {"bar falls to 5", 1, {.health = "0", .bar = 9}, nullptr, nullptr, 5},
      {"a seedling",
       1,
       {.stage = PlantStage::Germinated, .health = "0", .bar = 0},
       nullptr,
       nullptr,
       0},
      {"young with an empty bar",
       1,
       {.health = "10", .bar = 0, .vegDays = "6.5"},
       nullptr,
       nullptr,
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TestGame t;
    Game& game = t.game;
    Place(game, c.slot, c.plant);
    AnimateHealthBars(game);
    CheckPlantDeath(game);
    const Main1& main1 = game.windows.Get<Main1>();
    // A living plant must also have raised no message, which is checked before moving on to the
    // next case.
    if (!c.box) {
      EXPECT_EQ(main1.pname[c.slot].caption.get(), "Haze");
      EXPECT_EQ(main1.phealth[c.slot].value, c.barIfAlive);
      EXPECT_FALSE(game.windows.IsShowing<Omsgbox>());
      continue;
    }
    EXPECT_TRUE(game.windows.IsShowing<Omsgbox>());
    EXPECT_EQ(game.windows.Get<Omsgbox>().otext.caption.get(), c.box);
    EXPECT_EQ(main1.info.caption.get(), c.advice);
    EXPECT_EQ(main1.buttons.file, "\\skin\\buttonscross.bmp");
    // Either death must empty the slot completely: name, stage, selection and bar.
    EXPECT_EQ(main1.pname[c.slot].caption.get(), kNoStrainLoaded);
    EXPECT_EQ(main1.status[c.slot].caption.get(), PlantStage::Unplanted);
    EXPECT_FALSE(main1.pselect[c.slot].enabled);
    EXPECT_EQ(main1.phealth[c.slot].value, 0);
  }
}

// The later death does not write over the earlier one: the player is told both.
TEST(HealthDeath, TwoDeathsInOneStepAreBothTold) {
  testing::TestGame t;
  Game& game = t.game;
  Place(game, 0, {.health = "0", .bar = 0, .vegDays = "7"});
  // With the default of 0 vegetative days this plant is too young for the bar death, so it dies by
  // its stored health and gets the other wording.
  Place(game, 2, {.health = "0", .bar = 2});
  game.windows.Get<Main1>().pname[2].caption = "Kush";
  AnimateHealthBars(game);
  CheckPlantDeath(game);
  const Main1& main1 = game.windows.Get<Main1>();
  EXPECT_EQ(main1.pname[0].caption.get(), kNoStrainLoaded);
  EXPECT_EQ(main1.pname[2].caption.get(), kNoStrainLoaded);
  const Omsgbox& box = game.windows.Get<Omsgbox>();
  EXPECT_EQ(box.otext.caption.get(), "Your Haze is dead.");
  // The box goes on showing the first text while the second waits in the queue.
  EXPECT_EQ(box.waitingTexts, std::deque<std::string>{"Your Kush plant is dead."});
}

TEST(HealthReset, EmptySlotsGoBackToTheirRestingValues) {
  testing::TestGame t;
  Game& game = t.game;
  Place(game, 0, {.health = "80"});
  Data& data = game.windows.Get<Data>();
  // Slots 0 and 2 get the same values and only slot 0 holds a plant, so any difference afterwards
  // comes from the slot being empty.
  for (int slot : {0, 2}) {
    data.rating[slot] = "40";
    data.psex[slot] = "f";
    data.ph[slot] = "6.5";
  }
  data.phealth[2] = "30";
  ResetEmptyPlantSlots(game);
  // The resting values are not all zero: the rating goes back to 5 and the pH to "na".
  EXPECT_EQ(data.phealth[2].get(), "0");
  EXPECT_EQ(data.rating[2].get(), "5");
  EXPECT_EQ(data.psex[2].get(), "");
  EXPECT_EQ(data.ph[2].get(), "na");
  EXPECT_EQ(data.phealth[0].get(), "80");
  EXPECT_EQ(data.rating[0].get(), "40");
  EXPECT_EQ(data.psex[0].get(), "f");
  EXPECT_EQ(data.ph[0].get(), "6.5");
}

TEST(HealthRecovery, OnlyAnUntroubledFloweringPlantRecovers) {
  using Flags = std::array<Check, 3> Data::*;
  // The flag is a pointer to one of Data's per-slot arrays, so a single table can cover troubles
  // that are stored in different fields.
  struct FlagCase {
    const char* what;
    const char* stage;
    const char* health;
    Flags flag;  // set for the plant, or nullptr
    const char* after;
  };
  // A recovering plant gains 0.2 per call up to a ceiling of 99, so 98.9 ends at 99 and not at
  // 99.1. The fields potadef and potdef are easy to confuse: the first stops recovery, the second
  // does not.
  const std::vector<FlagCase> cases = {
      {"untroubled", PlantStage::Flowering, "50", nullptr, "50.2"},
      {"at the top", PlantStage::Flowering, "99", nullptr, "99"},
      {"clamped", PlantStage::Flowering, "98.9", nullptr, "99"},
      {"vegetating", PlantStage::Vegetating, "50", nullptr, "50"},
      {"heat stress", PlantStage::Flowering, "50", &Data::heatstress, "50"},
      {"potassium deficiency", PlantStage::Flowering, "50", &Data::potadef, "50"},
      {"had calcium deficiency", PlantStage::Flowering, "50", &Data::caldef, "50"},
      {"had phosphorus deficiency", PlantStage::Flowering, "50", &Data::phodef, "50"},
      {"had nitrogen deficiency", PlantStage::Flowering, "50", &Data::nitdef, "50"},
      {"had only a potassium deficiency once", PlantStage::Flowering, "50", &Data::potdef, "50.2"},
  };
  for (const FlagCase& c : cases) {
    testing::TestGame t;
    Place(t.game, 1, {.stage = c.stage, .health = c.health});
    Data& data = t.game.windows.Get<Data>();
    // Sets the chosen array's entry for slot 1, where the plant was placed; rows without a flag
    // skip this.
    if (c.flag) (data.*c.flag)[1] = 1;
    RecoverFloweringHealth(t.game);
    EXPECT_EQ(data.phealth[1].get(), c.after) << c.what;
  }
}

}  // namespace
}  // namespace tamsel

/*
 * Checks the rules for feeding a plant: deficiencies, nutrient burn, pH fluctuation, decaying
 * levels, feeding timers and the health lost by neglect. Grow sets up one plant in slot 1, and its
 * Update runs the deficiency rule with a fixed list of draws and fails if any are left over. The
 * other rules are called directly on the game. Much of the outcome comes from the store as well as
 * the rule, since writing one counter can end another deficiency, so the order of writes matters.
 * Levels and timers are text in which "na" stands beside numbers and is tested as its own case.
 */
#include "plants/nutrients.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// One plant in slot 1 with health and rating at 50; the other slots stay empty.
struct Grow {
  // With the default age of 0 neither nitrogen nor potassium counts and burn cannot build up, so a
  // test that leaves it alone sees only the effect it sets up and needs no draws for them.
  explicit Grow(const char* stage = PlantStage::Vegetating, const char* vegDays = "0") {
    main1.pname[1].caption = "Haze";
    main1.status[1].caption = stage;
    data.veg[1] = vegDays;
    data.phealth[1] = "50";
    data.rating[1] = "50";
  }
  // Runs the deficiency rule with exactly these draws.
  void Update(std::initializer_list<double> draws) {
    // An empty list is a check too: if the rule takes no draw, nothing is left, and a listed draw
    // that goes unused fails the row.
    t.desktop.random.Push(draws);
    UpdateNutrientDeficiencies(t.game);
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
  }
  // Must stay above the two references, because members are initialised in declaration order and
  // both are looked up in this game.
  testing::TestGame t;
  Data& data = t.game.windows.Get<Data>();
  Main1& main1 = t.game.windows.Get<Main1>();
};

// Each lasting penalty takes 0.1 from rating and health, so all three together leave 49.7.
// Had-potassium and had-nitrogen clear the other deficiency counts and the burn count but spare
// their own. With both set, each clears the other's, so nothing survives. Burn clears the three
// deficiency counts, while its own count only eases from 3 to 2.
TEST(NutrientsTest, LastingPenaltiesCostRatingAndHealthAndZeroCounters) {
  const struct {
    const char* name;
    int hadPotassium, hadNitrogen, hadPhosphorus, burn;
    const char* after;  // rating, health
    const char *nitrogenCount, *phosphorusCount, *potassiumCount, *burnCount;
  } cases[] = {
      {"had potassium", 1, 0, 0, 0, "49.9", "0", "0", "3", "0"},
      {"had nitrogen", 0, 1, 0, 0, "49.9", "3", "0", "0", "0"},
      {"burn (the count then eases)", 0, 0, 0, 1, "49.9", "0", "0", "0", "2"},
      {"all three", 1, 1, 0, 1, "49.7", "0", "0", "0", "0"},
      {"had phosphorus costs nothing", 0, 0, 1, 0, "50", "3", "3", "3", "2"},
  };
  for (const auto& c : cases) {
    Grow g;
    // Every counter starts at 3, so a 0 afterwards shows that it was cleared and a 2 that it only
    // eased by one.
    for (auto* count : {&g.data.nitrogendefcount[1], &g.data.phosdefcount[1],
                        &g.data.potadefcount[1], &g.data.nutrientburncount[1]})
      *count = "3";
    g.data.potdef[1] = c.hadPotassium;
    g.data.nitdef[1] = c.hadNitrogen;
    g.data.phodef[1] = c.hadPhosphorus;
    g.data.nutrientburn[1] = c.burn;
    g.Update({});
    EXPECT_EQ(g.data.rating[1].get(), c.after) << c.name;
    EXPECT_EQ(g.data.phealth[1].get(), c.after) << c.name;
    EXPECT_EQ(g.data.nitrogendefcount[1].get(), c.nitrogenCount) << c.name;
    EXPECT_EQ(g.data.phosdefcount[1].get(), c.phosphorusCount) << c.name;
    EXPECT_EQ(g.data.potadefcount[1].get(), c.potassiumCount) << c.name;
    EXPECT_EQ(g.data.nutrientburncount[1].get(), c.burnCount) << c.name;
  }
}

// Both "na" and "0" mean unfed, and only then is a draw taken. The count goes up by one, and the
// deficiency starts if it lands on 3 or 6 and the draw times 3 rounds to 1. A level of 1 lowers
// the count instead, and reaching 0 ends the deficiency. The level 0.5 lies between and leaves the
// count at 2.
TEST(NutrientsTest, PhosphorusCountsWhileFloweringUnfed) {
  const struct {
    const char* stage;
    const char* level;
    const char* count;
    int active;
    std::initializer_list<double> draws;
    const char* countAfter;
    int activeAfter;
  } cases[] = {
      {PlantStage::Flowering, "na", "2", 0, {0.4}, "3", 1},  // 1.2 rounds to 1
      {PlantStage::Flowering, "0", "5", 0, {0.4}, "6", 1},
      {PlantStage::Flowering, "na", "3", 0, {0.4}, "4", 0},  // only at 3 or 6
      {PlantStage::Flowering, "na", "2", 0, {0.1}, "3", 0},  // 0.3 rounds to 0
      {PlantStage::Flowering, "na", "2", 0, {0.5}, "3", 0},  // 1.5 rounds to 2
      {PlantStage::Vegetating, "na", "2", 0, {}, "2", 0},
      {PlantStage::Flowering, "0.5", "2", 0, {}, "2", 0},  // neither counts nor eases
      {PlantStage::Flowering, "1", "2", 1, {}, "1", 1},
      {PlantStage::Flowering, "1", "1", 1, {}, "0", 0},
      {PlantStage::Flowering, "0.5", "0", 1, {}, "0", 0},  // a flag left behind ends
  };
  for (const auto& c : cases) {
    Grow g(c.stage);
    g.data.phoadd[1] = c.level;
    g.data.phosdefcount[1] = c.count;
    g.data.phosdef[1] = c.active;
    g.Update(c.draws);
    const std::string name = std::string(c.stage) + " level " + c.level + " count " + c.count;
    EXPECT_EQ(g.data.phosdefcount[1].get(), c.countAfter) << name;
    EXPECT_EQ(g.data.phosdef[1].get(), c.activeAfter) << name;
  }
}

// Potassium counts from day 27 and may start when the count lands on 2; nitrogen counts from day
// 24 and may start on 7. The draw is multiplied by 5 for potassium and by 4 for nitrogen, and must
// round to 1. A count of 25 goes back to 1, and an active one is held at 19. Those rows still take
// a draw, as their lists show.
TEST(NutrientsTest, PotassiumAndNitrogenCountRestartAndHold) {
  enum Which { Potassium, Nitrogen };
  const struct {
    Which which;
    const char* vegDays;
    const char* level;
    const char* count;
    int active;
    std::initializer_list<double> draws;
    const char* countAfter;
    int activeAfter;
  } cases[] = {
      {Potassium, "27", "na", "1", 0, {0.2}, "2", 1},   // 1.0 rounds to 1
      {Potassium, "27", "na", "2", 0, {0.2}, "3", 0},   // only at 2
      {Potassium, "27", "na", "1", 0, {0.3}, "2", 0},   // 1.5 rounds to 2
      {Potassium, "26.5", "na", "1", 0, {}, "1", 0},    // too young to count
      {Potassium, "27", "na", "25", 0, {0.2}, "1", 0},  // past 25: restarts at 1
      {Potassium, "27", "na", "24", 0, {0.2}, "25", 0},
      {Potassium, "27", "na", "19", 1, {0.2}, "19", 1},  // held at 19 while active
      {Potassium, "27", "1", "19", 1, {}, "18", 1},
      {Potassium, "27", "2", "1", 1, {}, "0", 0},
      {Nitrogen, "24", "na", "6", 0, {0.25}, "7", 1},  // 1.0 rounds to 1
      {Nitrogen, "24", "na", "1", 0, {0.25}, "2", 0},  // only at 7
      {Nitrogen, "23.5", "na", "6", 0, {}, "6", 0},
      {Nitrogen, "24", "na", "25", 0, {0}, "1", 0},
      {Nitrogen, "24", "na", "19", 1, {0}, "19", 1},
      {Nitrogen, "24", "0.7", "5", 1, {}, "5", 1},
      {Nitrogen, "24", "3", "1", 1, {}, "0", 0},
  };
  for (const auto& c : cases) {
    Grow g(PlantStage::Vegetating, c.vegDays);
    // At day 27 nitrogen is old enough to count as well. Left unfed it would take a draw of its
    // own, and the single draw in a potassium row would no longer be enough.
    const bool potassium = c.which == Potassium;
    // The other nutrient is fed, so only one of them counts.
    (potassium ? g.data.nitadd : g.data.potadd)[1] = "1";
    (potassium ? g.data.potadd : g.data.nitadd)[1] = c.level;
    // These are references to the game's own fields, so the assignments below set up the plant and
    // the later checks read what the rule wrote.
    Text& count = (potassium ? g.data.potadefcount : g.data.nitrogendefcount)[1];
    Check& active = (potassium ? g.data.potadef : g.data.nitrogendef)[1];
    count = c.count;
    active = c.active;
    g.Update(c.draws);
    const std::string name = std::string(potassium ? "K" : "N") + " veg " + c.vegDays + " level " +
                             c.level + " count " + c.count;
    EXPECT_EQ(count.get(), c.countAfter) << name;
    EXPECT_EQ(active.get(), c.activeAfter) << name;
  }
}

TEST(NutrientsTest, TheStoreKeepsOneDeficiencyInTheOrderOfTheWrites) {
  // Potassium starts first, then the active nitrogen's count moves and ends it.
  Grow g(PlantStage::Vegetating, "27");
  // The first draw, 0.2 times 5, starts potassium as its count goes from 1 to 2. Nitrogen then
  // moves from 10 to 11, and that write clears both the potassium flag and its count. With the two
  // rules in the other order, potassium would be written last.
  g.data.nitrogendefcount[1] = "10";
  g.data.nitrogendef[1] = 1;
  g.data.potadefcount[1] = "1";
  g.Update({0.2, 0});
  EXPECT_EQ(g.data.potadef[1].get(), 0);
  EXPECT_EQ(g.data.potadefcount[1].get(), "0");
  EXPECT_EQ(g.data.nitrogendef[1].get(), 1);
  EXPECT_EQ(g.data.nitrogendefcount[1].get(), "11");

  // A burn counter reaching 1 ends the deficiency that is easing.
  Grow burn(PlantStage::Vegetating, "10");
  // A level of 3.5 at day 10 raises the burn count from 0 to 1. The nitrogen count then ends at 0
  // and not at 9, which is where easing by one would have left it.
  burn.data.nitadd[1] = "3.5";
  burn.data.nitrogendefcount[1] = "10";
  burn.data.nitrogendef[1] = 1;
  burn.Update({});
  EXPECT_EQ(burn.data.nutrientburncount[1].get(), "1");
  EXPECT_EQ(burn.data.nitrogendef[1].get(), 0);
  EXPECT_EQ(burn.data.nitrogendefcount[1].get(), "0");
}

// From day 9 a level above 3 raises the count, and the burn starts when it reaches 5, where it is
// held. In the calcium row the count goes from 4 to 5, which starts the burn, and then eases back
// to 4 because nitrogen is "na", so the flag is up with a count of 4. At exactly 3 nitrogen does
// neither.
TEST(NutrientsTest, BurnCountsUpWithAnExcessAndEasesOff) {
  const struct {
    const char* name;
    const char* vegDays;
    const char* nitrogen;
    const char* calcium;
    const char* count;
    int burn;
    const char* countAfter;
    int burnAfter;
  } cases[] = {
      {"nitrogen above 3 starts the burn", "9", "3.5", "na", "4", 0, "5", 1},
      {"held at 5", "20", "4", "na", "5", 1, "5", 1},
      {"calcium 3.5 counts up and eases in one step", "9", "na", "3.5", "4", 0, "4", 1},
      {"too young to burn", "8.5", "3.5", "na", "2", 0, "2", 0},
      {"exactly 3 neither counts nor eases", "9", "3", "na", "2", 0, "2", 0},
      {"low levels ease it to the end", "9", "2.9", "3", "1", 1, "0", 0},
      {"a flag left behind ends", "9", "na", "na", "0", 1, "0", 0},
  };
  for (const auto& c : cases) {
    Grow g(PlantStage::Vegetating, c.vegDays);
    g.data.nitadd[1] = c.nitrogen;
    g.data.caladd[1] = c.calcium;
    g.data.nutrientburncount[1] = c.count;
    g.data.nutrientburn[1] = c.burn;
    g.Update({});
    EXPECT_EQ(g.data.nutrientburncount[1].get(), c.countAfter) << c.name;
    EXPECT_EQ(g.data.nutrientburn[1].get(), c.burnAfter) << c.name;
  }
}

// Values that are already at or below zero, and "na", all end as 0. That matters because a flag
// whose count is 0 is what the next update clears, as the second half shows with two calls from a
// count of 1.
TEST(NutrientsTest, LoweringTheBurnCountStopsAtZero) {
  const struct {
    const char* count;
    const char* after;
  } cases[] = {{"3", "2"}, {"1", "0"}, {"0", "0"}, {"-1", "0"}, {"na", "0"}};
  for (const auto& c : cases) {
    Grow g;
    g.data.nutrientburn[1] = 1;
    g.data.nutrientburncount[1] = c.count;
    LowerNutrientBurnCount(g.t.game, 1);
    EXPECT_EQ(g.data.nutrientburncount[1].get(), c.after) << c.count;
  }
  // Lowered twice after reaching 0, the burn still ends on the next step.
  Grow g;
  g.data.nutrientburn[1] = 1;
  g.data.nutrientburncount[1] = "1";
  LowerNutrientBurnCount(g.t.game, 1);
  LowerNutrientBurnCount(g.t.game, 1);
  g.Update({});
  EXPECT_EQ(g.data.nutrientburn[1].get(), 0);
}

// The limits for counting and clearing differ. At 5 or below and at 7 or above the count rises,
// here from 2 to 3. From 5.1 to 6.9 a raised flag is cleared and the count set to 0. Values
// between, such as 5.05 and 6.95, change nothing. "na" and "0" are not counted as low readings.
TEST(NutrientsTest, PhFluctuationCountsOutOfRangeAndClearsBackInRange) {
  const struct {
    const char* ph;
    int flag;
    const char* countAfter;
    int flagAfter;
  } cases[] = {
      {"7", 0, "3", 0},    {"5", 0, "3", 0},    {"4.9", 1, "3", 1}, {"6", 0, "2", 0},
      {"na", 0, "2", 0},   {"0", 0, "2", 0},    {"5.1", 1, "0", 0}, {"6.9", 1, "0", 0},
      {"5.05", 1, "2", 1}, {"6.95", 1, "2", 1},
  };
  for (const auto& c : cases) {
    Grow g;
    g.data.ph[1] = c.ph;
    g.data.phfluctuationcount[1] = "2";
    g.data.phfluctuation[1] = c.flag;
    g.Update({});
    EXPECT_EQ(g.data.phfluctuationcount[1].get(), c.countAfter) << c.ph;
    EXPECT_EQ(g.data.phfluctuation[1].get(), c.flagAfter) << c.ph;
  }
}

// No draws are queued here. DecayNutrientAdditions is left out because it lowers the levels of
// empty slots too, as the next test shows.
TEST(NutrientsTest, AnEmptySlotCountsNothing) {
  testing::TestGame t;
  UpdateNutrientDeficiencies(t.game);
  ApplyNutrientNeglect(t.game);
  AgeNutrientTimers(t.game);
  const Data& data = t.game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(data.phealth[slot].get(), "0");
    EXPECT_EQ(data.potadefcount[slot].get(), "0");
    EXPECT_EQ(data.nutrientburncount[slot].get(), "0");
    EXPECT_EQ(data.phfluctuationcount[slot].get(), "0");
    EXPECT_EQ(data.nit[slot].get(), "na");
  }
}

// One counter serves all slots: 13 calls only raise it, and the 14th takes 0.5 from every level
// and sets it back to 0. A level below 0.5 is left as it is, so 0.4 stays and nothing turns
// negative.
TEST(NutrientsTest, LevelsDecayEveryFourteenthStep) {
  const struct {
    const char* level;
    const char* after;
  } cases[] = {{"1", "0.5"}, {"0.5", "0"}, {"0.4", "0.4"}, {"na", "na"}, {"3.2", "2.7"}};
  for (const auto& c : cases) {
    testing::TestGame t;
    Data& data = t.game.windows.Get<Data>();
    for (int slot = 0; slot < 3; ++slot)  // empty slots decay too
      for (Text* level :
           {&data.potadd[slot], &data.nitadd[slot], &data.caladd[slot], &data.phoadd[slot]})
        *level = c.level;
    for (int step = 1; step <= 13; ++step) DecayNutrientAdditions(t.game);
    EXPECT_EQ(data.nutedecreasecount.get(), "13");
    // One level is enough as a sample that nothing has decayed before the 14th call.
    EXPECT_EQ(data.caladd[2].get(), c.level);
    DecayNutrientAdditions(t.game);
    EXPECT_EQ(data.nutedecreasecount.get(), "0");
    for (int slot = 0; slot < 3; ++slot)
      for (const Text* level :
           {&data.potadd[slot], &data.nitadd[slot], &data.caladd[slot], &data.phoadd[slot]})
        EXPECT_EQ(level->get(), c.after) << c.level << " slot " << slot;
  }
}

// Each call adds 12 hours. "0" means just fed and becomes 12, while "na" means never fed and must
// stay, since treating it as 0 would make an unfed nutrient look fresh.
TEST(NutrientsTest, TimersAgeUnlessNeverFed) {
  Grow g;
  g.data.pot[1] = "396";
  g.data.pho[1] = "0";
  g.data.cal[1] = "12";
  AgeNutrientTimers(g.t.game);
  EXPECT_EQ(g.data.pot[1].get(), "408");
  EXPECT_EQ(g.data.pho[1].get(), "12");
  EXPECT_EQ(g.data.nit[1].get(), "na");
  EXPECT_EQ(g.data.cal[1].get(), "24");
}

// Phosphorus costs 0.05, nitrogen 0.05 and potassium 0.04 when the timer is "na" or has reached
// 400; 396 is still free. Flowering with nothing fed loses 0.14, which gives 49.86. Vegetating
// drops the phosphorus part and gives 49.91. Calcium costs nothing even at 900, and the two
// germination stages lose nothing.
TEST(NutrientsTest, NeglectCostsHealthForNutrientsNeverOrLongAgoFed) {
  const struct {
    const char* stage;
    const char *phosphorus, *nitrogen, *potassium, *calcium;
    const char* health;
  } cases[] = {
      {PlantStage::Flowering, "na", "na", "na", "na", "49.86"},
      {PlantStage::Vegetating, "na", "na", "na", "na", "49.91"},  // phosphorus only flowering
      {PlantStage::Vegetating, "na", "396", "0", "na", "50"},
      {PlantStage::Vegetating, "na", "408", "0", "0", "49.95"},
      {PlantStage::Flowering, "400", "0", "400", "900", "49.91"},
      {PlantStage::Vegetating, "400", "0", "0", "0", "50"},
      {PlantStage::Germinating, "na", "na", "na", "na", "50"},
      {PlantStage::Germinated, "na", "900", "na", "na", "50"},
  };
  for (const auto& c : cases) {
    Grow g(c.stage);
    g.data.pho[1] = c.phosphorus;
    g.data.nit[1] = c.nitrogen;
    g.data.pot[1] = c.potassium;
    g.data.cal[1] = c.calcium;
    ApplyNutrientNeglect(g.t.game);
    EXPECT_EQ(g.data.phealth[1].get(), c.health)
        << c.stage << " P " << c.phosphorus << " N " << c.nitrogen << " K " << c.potassium;
  }
}

}  // namespace
}  // namespace tamsel

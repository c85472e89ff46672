/*
 * Presses the "+ 12:00" button of a seeded game and checks what the step leaves in the main
 * window, the data store and the message windows. Tests fill plant slots, clock or level first,
 * then click through Press or TraceOnePress. The early tests cover day phase, clock and the
 * refusal while a box shows; the middle ones compare the rule names reported through ruleTrace
 * with kFullOrder; the later ones check labels, colours and hints. State carries over between
 * presses of one test, so the looping tests write their inputs again before pressing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/payback.h"
#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/shoplights.h"

namespace tamsel {
namespace {

constexpr const char* kNoPlants =
    "You currently have no plants growing. Click the first seed button to germinate some seeds.";
constexpr const char* kHelpHint = "See 'Help' from the top menu for assistance and tutorials.";

// gtest builds a new fixture for each test, so a level, plant or open box set in one test does not
// reach the next.
class StepTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  bool BoxShowing() { return t.game.windows.IsShowing<Omsgbox>(); }

  // Fills a slot with a named, vegetating plant at health 99 under a lamp. Passing "None" as the
  // lamp makes a plant without a light, which the prompt tests rely on.
  void PlaceVegetating(int slot, const char* strain, const char* lamp = "600w HPS") {
    main1().pname[slot].caption = strain;
    main1().status[slot].caption = PlantStage::Vegetating;
    main1().coverme[slot] = lamp;
    data().phealth[slot] = "99";
  }
  void Press() { main1().add12time_Click(); }

  testing::SeededTestGame t;
};

TEST_F(StepTest, WithNoPlantOnlyTheDayPhaseFlipsAndTheBoxRefusesTheNextPress) {
  // With no slot taken, the press flips Day to Night but leaves the hour count at 0 and oddeven at
  // 0.
  Press();
  EXPECT_EQ(data().AMPM.get(), "Night");
  EXPECT_EQ(data().time.get(), "0");
  EXPECT_EQ(data().oddeven.get(), 0);
  EXPECT_TRUE(BoxShowing());
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), kNoPlants);
  EXPECT_EQ(main1().info.caption.get(), kNoPlants);
  for (const auto& bar : main1().phealth) EXPECT_EQ(bar.value, 0);
  EXPECT_EQ(main1().pname[1].caption.get(), kNoStrainLoaded);
  // Exactly one sound for the press that brought up the box.
  EXPECT_EQ(t.desktop.sound.played.size(), 1u);

  // Taking the request clears it, so the one read after the next press can only come from that
  // refused press.
  t.game.windows.TakeFocusRequest();
  Press();  // refused while the box shows: not even the day phase moves
  EXPECT_EQ(data().AMPM.get(), "Night");
  EXPECT_EQ(t.game.windows.TakeFocusRequest(), t.game.windows.Find<Omsgbox>());

  // Once the box is hidden the press goes through again, and the phase returns from Night to Day.
  t.game.windows.Hide<Omsgbox>();
  Press();
  EXPECT_EQ(data().AMPM.get(), "Day");
}

TEST_F(StepTest, APlantMovesTheClockAndEndsWithTheHelpHint) {
  PlaceVegetating(1, "Haze");
  Press();
  // One press with a plant adds 12 hours, so time goes from 0 to 12 and the vegetative age grows
  // by half a day, to 0.5.
  EXPECT_EQ(data().time.get(), "12");
  EXPECT_EQ(data().oddeven.get(), 1);
  EXPECT_EQ(data().veg[1].get(), "0.5");
  EXPECT_EQ(main1().info.caption.get(), kHelpHint);
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
  EXPECT_FALSE(BoxShowing());
  EXPECT_TRUE(main1().loadingimage[1].visible);  // until the loading timer ticks
  EXPECT_FALSE(main1().pplant[1].visible);
  // The clock is a fake: nothing moves until the test advances it. After 2000 the loading picture
  // has given way to the plant's own picture.
  t.desktop.clock.Advance(2000);
  EXPECT_FALSE(main1().loadingimage[1].visible);
  EXPECT_TRUE(main1().pplant[1].visible);
}

// Runs one step with a plant in slot 0 and returns the rule names in the order reported. If
// loanEndsAt is given, the hook writes the game-over text into the loan window when that rule is
// reported, which imitates a loan that ends the game in the middle of a step.
std::vector<std::string> TraceOnePress(testing::SeededTestGame& t, const char* gameType,
                                       const char* loanEndsAt = nullptr) {
  std::vector<std::string> ran;
  // The name alone is enough for the step to treat the slot as taken and run its rules; no stage
  // or lamp is set.
  t.game.windows.Get<Main1>().pname[0].caption = "Haze";
  t.game.windows.Get<Data>().gametype = gameType;
  t.game.ruleTrace = [&](std::string_view rule) {
    // The rule arrives as a view, so its text is copied into a string of its own.
    ran.emplace_back(rule);
    if (loanEndsAt && rule == loanEndsAt)
      t.game.windows.Get<Payback>().otext.caption = kLoanGameOver;
  };
  t.game.windows.Get<Main1>().add12time_Click();
  return ran;
}

// The 55 rules in the order a "full" game runs them, without the two end reports that the full
// test appends. Position matters: the loan test counts on AdvanceLoanSchedule being the 43rd
// entry, so adding or removing a rule before it means changing that number too.
const std::vector<std::string> kFullOrder = {"CountVegetativeDays",
                                             "AdvanceClock",
                                             "RefreshPlantTabCaptions",
                                             "HintTwelveHoursGerminating",
                                             "CompleteGermination",
                                             "AgeWaterClock",
                                             "GrowVegetativeAndPotLimits",
                                             "GrowFlowering",
                                             "KillUnplantedGerminated",
                                             "ApplyLightDistances",
                                             "UpdateGrowthBlockers",
                                             "ForceFlowering",
                                             "UpdateNutrientDeficiencies",
                                             "UpdateHeatStress",
                                             "ShowPlantProblems",
                                             "DecayNutrientAdditions",
                                             "AnimateHealthBars",
                                             "ApplyLightCycleToHealth",
                                             "CheckPlantDeath",
                                             "ApplyLampPowerEffect",
                                             "StartFloweringOnShortLight",
                                             "CheckWateringNeed",
                                             "DrainWater",
                                             "AgeNutrientTimers",
                                             "ApplyNutrientNeglect",
                                             "ApplyPotSizeEffect",
                                             "RevealPlantSex",
                                             "UpdatePhReadings",
                                             "GrowPotency",
                                             "CountFloweringDays",
                                             "GrowHarvestWeight",
                                             "CompleteHarvests",
                                             "MoveMarketPrices",
                                             "MarkFeminizedStrains",
                                             "EnableEarlyHarvest",
                                             "ApplyTemperatureEffects",
                                             "ClampPlantHeights",
                                             "ComputeRoomTemperature",
                                             "ApplyFanAndHeaterSettings",
                                             "ApplyLampPowerByStage",
                                             "AdvancePollinationCounters",
                                             "ApplyLightEffects",
                                             "AdvanceLoanSchedule",
                                             "ShowSexPictures",
                                             "EvaluateObjectives",
                                             "ResetEmptyPlantSlots",
                                             "RecoverFloweringHealth",
                                             "ShowPhReadings",
                                             "ApplyHumidity",
                                             "ApplyMarketTrend",
                                             "WarnTransplant",
                                             "OfferSuperstrain",
                                             "RollTraderEvent",
                                             "RemoveDudSeeds",
                                             "ExtendOverdueGermination"};

TEST_F(StepTest, TheDriverRunsEveryRuleInItsOrder) {
  std::vector<std::string> full = kFullOrder;
  // These two come after the list because they belong to the end part of the step, which a lost
  // game does not reach.
  full.insert(full.end(), {"ReportMarketPrices", "ShowLoanStatus"});
  EXPECT_EQ(TraceOnePress(t, "full"), full);
}

TEST_F(StepTest, SimulationGamesSkipTheEconomy) {
  // Derived from kFullOrder by leaving out six economy rules, so 49 names remain. A new rule is
  // expected in "sim" games as well unless it is added to this filter. The two end reports are
  // absent too.
  std::vector<std::string> sim;
  for (const auto& rule : kFullOrder)
    if (rule != "MoveMarketPrices" && rule != "AdvanceLoanSchedule" &&
        rule != "EvaluateObjectives" && rule != "ApplyMarketTrend" && rule != "OfferSuperstrain" &&
        rule != "RollTraderEvent")
      sim.push_back(rule);
  EXPECT_EQ(TraceOnePress(t, "sim"), sim);
}

TEST_F(StepTest, NothingRunsAfterTheLoanEndsTheGame) {
  const auto ran = TraceOnePress(t, "full", "AdvanceLoanSchedule");
  // The first 43 names end with AdvanceLoanSchedule itself: the rule that ends the game is still
  // reported, and ShowSexPictures, the next one, is not.
  EXPECT_EQ(ran, std::vector<std::string>(kFullOrder.begin(), kFullOrder.begin() + 43));
  EXPECT_EQ(main1().info.caption.get(), "Updating...");  // no end part, no hint
}

TEST_F(StepTest, DayLabelsCountFromPotting) {
  PlaceVegetating(0, "Haze");
  // Potted at hour 36. The expected label is the whole days between potting and the hour after the
  // press: 36 becomes 48, 12 hours, Day 0; 48 becomes 60, 24 hours, Day 1; 60 becomes 72, 36
  // hours, still Day 1.
  data().pstart[0] = "36";
  const struct {
    const char* hoursBefore;
    const char* label;
  } cases[] = {{"36", "Day 0"}, {"48", "Day 1"}, {"60", "Day 1"}, {"72", "Day 2"}, {"96", "Day 3"}};
  for (const auto& c : cases) {
    data().time = c.hoursBefore;
    Press();
    EXPECT_EQ(main1().pdays[0].caption.get(), c.label) << c.hoursBefore;
  }
  data().pstart[0] = "0";
  // After the press this is hour 24036, or 1001.5 days from 0, which also shows the thousands
  // separator in the label.
  data().time = "24024";
  t.desktop.random.Push({0.9, 0.9, 0.9, 0.9});  // past 360 hours humidity and tips draw
  Press();
  EXPECT_EQ(main1().pdays[0].caption.get(), "Day 1,001");
}

TEST_F(StepTest, HealthBarsAreColouredByHealth) {
  PlaceVegetating(0, "Haze");
  // The cases sit on the edges of the bands. 60.5 gets the colour of 60, not that of 61, and 20
  // shares the lowest colour with 0.
  const struct {
    const char* health;
    Rgb bar;
  } cases[] = {{"61", {0, 30, 0}},  {"60", {30, 20, 0}}, {"60.5", {30, 20, 0}},
               {"40", {30, 15, 0}}, {"20", {40, 5, 0}},  {"0", {40, 5, 0}}};
  for (const auto& c : cases) {
    // Each case sets its own starting health, so changes made by the previous press do not carry
    // over.
    data().phealth[0] = c.health;
    Press();
    EXPECT_EQ(main1().phealth[0].bar, c.bar) << c.health;
    EXPECT_EQ(main1().phealth[0].background, (Rgb{0, 10, 0})) << c.health;
  }
}

TEST_F(StepTest, OnlyTheFirstPlantWithoutALampIsPrompted) {
  t.game.windows.Get<Level>().intermediate = true;
  // Two plants lack a lamp, yet the text names Haze alone, the one in the lower slot.
  PlaceVegetating(1, "Haze", "None");
  PlaceVegetating(2, "Skunk", "None");
  Press();
  EXPECT_EQ(main1().info.caption.get(),
            "You need to assign a light to your Haze. You can buy lights by clicking on the "
            "'Sun' button. For more help on adjusting light settings see help topics.");
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo3.bmp");
  // The shop stays closed at this level; the prompt appears in the info line instead.
  EXPECT_FALSE(t.game.windows.IsShowing<Shoplights>());
}

TEST_F(StepTest, ANoviceWithoutAnyLampIsSentToTheLightShop) {
  t.game.windows.Get<Level>().novice = true;
  PlaceVegetating(0, "Haze", "None");
  Press();
  EXPECT_TRUE(t.game.windows.IsShowing<Shoplights>());
  EXPECT_TRUE(BoxShowing());
  // The novice is told to buy a light, where the other levels are told to assign one.
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(),
            "You need to buy a light for your Haze.");
}

TEST_F(StepTest, AnExpertGetsTheShortPrompt) {
  t.game.windows.Get<Level>().expert = true;
  PlaceVegetating(0, "Haze", "None");
  Press();
  // Same opening sentence as the intermediate prompt, without the advice on buying and adjusting
  // lights.
  EXPECT_EQ(main1().info.caption.get(), "You need to assign a light to your Haze.");
}

TEST_F(StepTest, ANoviceWithGerminatingSeedsIsToldToKeepClicking) {
  t.game.windows.Get<Level>().novice = true;
  data().time = "24";  // past the twelve-hour hint
  // One seed gives the singular "seed", two or three the plural. In the last case slot 0 is empty
  // and the seed sits in slot 1, and the general help hint is expected instead.
  const struct {
    const char* stages[3];
    const char* advice;
  } cases[] = {
      {{"Germinating", "Unplanted", "Unplanted"},
       "Keep clicking '+ 12:00' to germinate your seed."},
      {{"Germinating", "Germinating", "Unplanted"},
       "Keep clicking '+ 12:00' to germinate your seeds."},
      {{"Germinating", "Germinating", "Germinating"},
       "Keep clicking '+ 12:00' to germinate your seeds."},
      {{"Unplanted", "Germinating", "Unplanted"}, kHelpHint},
  };
  for (const auto& c : cases) {
    for (int slot = 0; slot < 3; ++slot) {
      // Converted to a string because comparing two character pointers would compare addresses,
      // not text.
      const bool seed = std::string(c.stages[slot]) == "Germinating";
      // Unused slots are reset to kNoStrainLoaded, since the previous case may have left a seed
      // there.
      main1().pname[slot].caption = seed ? "Haze" : kNoStrainLoaded;
      main1().status[slot].caption = c.stages[slot];
      data().pgerm[slot] = seed ? "96" : "0";  // still sprouting
    }
    // The last press moved the clock on by 12 hours, so it is set back for every case.
    data().time = "24";
    Press();
    EXPECT_EQ(main1().info.caption.get(), c.advice) << c.stages[0] << c.stages[1] << c.stages[2];
  }
}

}  // namespace
}  // namespace tamsel

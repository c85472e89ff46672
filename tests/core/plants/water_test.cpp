/*
 * Checks the watering rules of a time step: the clock of hours since watering, the harm and
 * warnings that thirst brings, the water the soil loses, and the effect of pot size on a flowering
 * plant's rating. The thirst tests fill slots with PlacePlant, reset the dialog and advice line
 * with StartStep, then run the rules and read the windows back. The drain and pot tests set the
 * fields they need and call their rule directly. Each case builds its own game, so no harm or open
 * window carries over.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "fake_ports.h"
#include "kernel/numbers.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// The advice line and icon start from known values, so finding them unchanged after a step shows
// that the thirst rule wrote nothing.
constexpr const char* kStartAdvice = "Updating...";
constexpr const char* kStartIcon = "\\skin\\buttonsinfo.bmp";
constexpr const char* kAdviceIcon = "\\skin\\buttonsinfo3.bmp";
constexpr const char* kAlarmIcon = "\\skin\\buttonscross.bmp";

// A potted plant with health and rating 50, the given hours since watering and soil.
void PlacePlant(Game& game, int slot, const char* strain, const char* hours,
                const char* moisture = "0", const char* stage = PlantStage::Vegetating) {
  Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  main1.pname[slot].caption = strain;
  main1.status[slot].caption = stage;
  main1.pselect[slot].enabled = true;
  main1.pwater[slot].caption = hours;
  // Health and rating start level at 50, so a loss can be read straight off: 48 and 47 mean 2
  // health and 3 rating gone.
  data.phealth[slot] = "50";
  data.rating[slot] = "50";
  data.waterlevel[slot] = moisture;
}

// The driver's start: a discarded dialog and an advice line reading "Updating...".
void StartStep(Game& game) {
  game.windows.Discard<Watering>();
  game.windows.Get<Main1>().info.caption = kStartAdvice;
  game.windows.Get<Main1>().buttons.file = kStartIcon;
}

// The clock ages early in the step; the thirst rule sees it later.
void AgeAndCheck(Game& game) {
  // The order decides which threshold is met: a plant at 60 hours is aged to 72 first and suffers
  // in this same step. Checked before ageing, it would get off for one step more.
  AgeWaterClock(game);
  CheckWateringNeed(game);
}

std::string Box(Game& game) { return game.windows.Get<Omsgbox>().otext.caption.get(); }

struct ThirstCase {
  const char* hoursBefore;
  const char* hoursAfter;
  std::string advice;
  const char* icon;
  bool thirsty;  // the watering dialog and the novice's box come up
  const char* health;
  const char* rating;
};

TEST(WaterThirst, ANovicesDryPlantSuffersMoreTheLongerItWaits) {
  const std::string needs = "Your Haze needs watering.";
  // Ageing adds 12 hours, and the harm goes by the hours after it. From 72 a step costs 1 health
  // and 1 rating, from 144 it costs 2 and 3. At exactly 216 it costs 3 and 6 with the alarm, and
  // from 228 it is back to 2 and 3, so 50 becomes 48 and 47.
  const std::vector<ThirstCase> cases = {
      {"48", "60", kStartAdvice, kStartIcon, false, "50", "50"},
      {"60", "72", needs, kAdviceIcon, true, "49", "49"},
      {"72", "84", needs, kAdviceIcon, true, "49", "49"},
      {"132", "144", needs, kAdviceIcon, true, "48", "47"},
      {"144", "156", needs, kAdviceIcon, true, "48", "47"},
      {"204", "216", "Unless your Haze is watered soon it will die.", kAlarmIcon, true, "47", "44"},
      {"216", "228", needs, kAdviceIcon, true, "48", "47"},
      {"228", "240", needs, kAdviceIcon, true, "48", "47"},
  };
  for (const ThirstCase& c : cases) {
    SCOPED_TRACE(c.hoursBefore);
    testing::TestGame t;
    Game& game = t.game;
    game.windows.Get<Level>().novice = true;
    PlacePlant(game, 1, "Haze", c.hoursBefore);
    StartStep(game);
    AgeAndCheck(game);
    const Main1& main1 = game.windows.Get<Main1>();
    const Data& data = game.windows.Get<Data>();
    EXPECT_EQ(main1.pwater[1].caption.get(), c.hoursAfter);
    EXPECT_EQ(main1.info.caption.get(), c.advice);
    EXPECT_EQ(main1.buttons.file, c.icon);
    EXPECT_EQ(game.windows.IsShowing<Watering>(), c.thirsty);
    // For a novice both windows end up showing, so the novice's own box must not keep the watering
    // dialog away as a message already open does.
    EXPECT_EQ(game.windows.IsShowing<Omsgbox>(), c.thirsty);
    if (c.thirsty) {
      // The box keeps the plain wording even at 216 hours, where the advice line turns to the
      // death warning.
      EXPECT_EQ(Box(game), needs);
    }
    EXPECT_EQ(data.phealth[1].get(), c.health);
    EXPECT_EQ(data.rating[1].get(), c.rating);
  }
}

TEST(WaterThirst, OnlyGrowingPlantsAgeAndOnlyNovicesGetTheBox) {
  testing::TestGame t;
  Game& game = t.game;
  game.windows.Get<Level>().expert = true;
  PlacePlant(game, 0, "Haze", "72", "0", PlantStage::Germinated);
  PlacePlant(game, 1, "Skunk", "72", "0", PlantStage::Flowering);
  StartStep(game);
  AgeAndCheck(game);
  const Main1& main1 = game.windows.Get<Main1>();
  EXPECT_EQ(main1.pwater[0].caption.get(), "72");
  EXPECT_EQ(main1.pwater[1].caption.get(), "84");
  EXPECT_EQ(main1.pwater[2].caption.get(), "0");
  // The thirst rule looks at the clock, not the stage: the seedling suffers too.
  EXPECT_EQ(game.windows.Get<Data>().phealth[0].get(), "49");
  // Both plants are thirsty, but they share one advice line and the later slot writes last.
  EXPECT_EQ(main1.info.caption.get(), "Your Skunk needs watering.");
  EXPECT_TRUE(game.windows.IsShowing<Watering>());
  EXPECT_FALSE(game.windows.IsShowing<Omsgbox>());
}

// The clock reaches 212 hours here, which would cost a dry plant 2 health and 3 rating. The soil
// overrules it, and dry means exactly zero: neither 0.4 nor -3 counts.
TEST(WaterThirst, SoilThatIsNotDryCausesNoThirst) {
  for (const char* moisture : {"0.4", "1000", "-3"}) {
    SCOPED_TRACE(moisture);
    testing::TestGame t;
    Game& game = t.game;
    game.windows.Get<Level>().novice = true;
    PlacePlant(game, 0, "Haze", "200", moisture);
    StartStep(game);
    AgeAndCheck(game);
    EXPECT_EQ(game.windows.Get<Main1>().info.caption.get(), kStartAdvice);
    EXPECT_FALSE(game.windows.IsShowing<Watering>());
    EXPECT_FALSE(game.windows.IsShowing<Omsgbox>());
    EXPECT_EQ(game.windows.Get<Data>().phealth[0].get(), "50");
    EXPECT_EQ(game.windows.Get<Data>().rating[0].get(), "50");
  }
}

// Gives each window type a plain function with the same signature, so the test can loop over them
// in one list.
template <class W>
void ShowWindow(Game& game) {
  game.windows.Show<W>();
}

TEST(WaterThirst, TheDialogStaysAwayWhileAMessageOrAnOfferShows) {
  for (auto show :
       {ShowWindow<Omsgbox>, ShowWindow<Market>, ShowWindow<Payback>, ShowWindow<Dealer>}) {
    testing::TestGame t;
    Game& game = t.game;
    PlacePlant(game, 0, "Haze", "100");
    StartStep(game);
    // Opened after StartStep and before the check, as a window left from earlier in the step would
    // be. It holds back the dialog alone: the advice and the loss of health still come.
    show(game);
    CheckWateringNeed(game);
    EXPECT_FALSE(game.windows.IsShowing<Watering>());
    EXPECT_EQ(game.windows.Get<Main1>().info.caption.get(), "Your Haze needs watering.");
    EXPECT_EQ(game.windows.Get<Data>().phealth[0].get(), "49");
  }
}

TEST(WaterThirst, ANoviceGetsOneBoxForTheFirstThirstyPlantAndEveryPlantIsTicked) {
  testing::TestGame t;
  Game& game = t.game;
  game.windows.Get<Level>().novice = true;
  PlacePlant(game, 0, "Haze", "100");
  PlacePlant(game, 1, "Skunk", "12", "500");
  PlacePlant(game, 2, "Kush", "150");
  StartStep(game);
  CheckWateringNeed(game);
  const Main1& main1 = game.windows.Get<Main1>();
  // The box keeps the first thirsty plant's text while the advice line ends with the last one's.
  // Skunk has moist soil, yet it is ticked too, in the main window and in the dialog.
  EXPECT_EQ(Box(game), "Your Haze needs watering.");
  EXPECT_EQ(main1.info.caption.get(), "Your Kush needs watering.");
  const Watering& watering = game.windows.Get<Watering>();
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(main1.pselect[slot].value.get(), 1) << slot;
    EXPECT_EQ(watering.pselect[slot].value.get(), 1) << slot;
  }
  const Data& data = game.windows.Get<Data>();
  EXPECT_EQ(data.phealth[2].get(), "48");
  EXPECT_EQ(data.rating[2].get(), "47");
  EXPECT_EQ(data.phealth[1].get(), "50");
}

TEST(WaterThirst, AnEmptySlotIsNeverTicked) {
  testing::TestGame t;
  Game& game = t.game;
  game.windows.Get<Level>().novice = true;
  PlacePlant(game, 1, "Haze", "100");
  StartStep(game);
  CheckWateringNeed(game);
  const Main1& main1 = game.windows.Get<Main1>();
  EXPECT_EQ(main1.pselect[0].value.get(), 0);
  EXPECT_EQ(main1.pselect[1].value.get(), 1);
  EXPECT_EQ(main1.pselect[2].value.get(), 0);
}

struct DrainCase {
  const char* moisture;
  const char* pot;
  std::vector<double> draws;  // slots 1 and 2 are dry and take none
  const char* after;
};

TEST(WaterDrain, TheSoilLosesWaterAndSmallPotsLoseMore) {
  const std::vector<double> least = {0, 0, 0, 0};  // w = 100: the top-up of 100 + b + a
  // Beyond w, pot 3.5 loses 50 more, 5.0 loses 30, 1GAL loses 15, and 3GAL and "n/a" nothing: 700
  // - 103.125 = 596.875, or 546.875 in a 3.5. With w = 100, a level of 149 leaves 49, short of the
  // 50, so that extra is skipped; 150 leaves just enough and ends at 0. A loss larger than the
  // level also ends at 0.
  const std::vector<DrainCase> cases = {
      // w = 3 x 34.375 = 103.125
      {"700", "3.5", {0, 0, 0.6875}, "546.875"},
      {"700", "5.0", {0, 0, 0.6875}, "566.875"},
      {"700", "1GAL", {0, 0, 0.6875}, "581.875"},
      {"700", "3GAL", {0, 0, 0.6875}, "596.875"},
      {"700", "n/a", {0, 0, 0.6875}, "596.875"},
      // w = 3 x 25 + 0.45 is too little: 100 + 0.45 + 2.5 instead
      {"1000", "3GAL", {0.5, 0.5, 0.5, 0.25}, "897.05"},
      {"700", "3.5", least, "550"},
      {"700", "3GAL", least, "600"},
      // the extra needs enough water left
      {"149", "3.5", least, "49"},
      {"150", "3.5", least, "0"},
      {"149", "1GAL", least, "34"},
      {"130", "5.0", least, "0"},
      {"131", "5.0", least, "1"},
      {"120", "3.5", {0, 0, 0.875}, "0"},  // w = 131.25
      {"-5", "3.5", {}, "-5"},
      {"0", "3.5", {}, "0"},
  };
  for (const DrainCase& c : cases) {
    SCOPED_TRACE(std::string(c.moisture) + " " + c.pot);
    testing::TestGame t;
    Game& game = t.game;
    game.windows.Get<Main1>().ppot[0].caption = c.pot;
    game.windows.Get<Data>().waterlevel[0] = c.moisture;
    // The third draw carries most of the loss: 0.6875 x 50 = 34.375, counted three times. A fourth
    // is scripted just where the sum falls short of 100 and the top-up draws once more.
    for (double draw : c.draws) t.desktop.random.Push(draw);
    DrainWater(game);
    EXPECT_EQ(game.windows.Get<Data>().waterlevel[0].get(), c.after);
    // The number of draws is part of the expectation: dry soil must take none, and a loss of 100
    // or more must not ask for the fourth.
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
  }
  // The largest draws land just above the bottom of each pot's range.
  struct Range {
    const char* pot;
    double above, below;
  };
  // Draws just under 1 give a loss between 150 and 151, so 700 ends between 549 and 550, and the
  // extra 50 of the 3.5 pot moves that to between 499 and 500.
  for (const Range& r : {Range{"3.5", 499, 500}, Range{"3GAL", 549, 550}}) {
    testing::TestGame t;
    t.game.windows.Get<Main1>().ppot[0].caption = r.pot;
    t.game.windows.Get<Data>().waterlevel[0] = "700";
    t.desktop.random.Push({0.999999, 0.999999, 0.999999});
    DrainWater(t.game);
    const double left = LeadingNumber(t.game.windows.Get<Data>().waterlevel[0].get());
    EXPECT_GT(left, r.above) << r.pot;
    EXPECT_LT(left, r.below) << r.pot;
  }
}

TEST(WaterPotSize, AFloweringPlantsRatingFollowsItsPot) {
  struct Case {
    const char* stage;
    const char* pot;
    const char* rating;
  };
  for (const Case& c : std::vector<Case>{{PlantStage::Flowering, "3GAL", "50.2"},
                                         {PlantStage::Flowering, "1GAL", "49.8"},
                                         {PlantStage::Flowering, "5.0", "49.5"},
                                         {PlantStage::Flowering, "3.5", "50.00"},
                                         {PlantStage::Vegetating, "3GAL", "50.00"}}) {
    testing::TestGame t;
    t.game.windows.Get<Main1>().status[2].caption = c.stage;
    t.game.windows.Get<Main1>().ppot[2].caption = c.pot;
    // The trailing zeros show whether the rule wrote at all: a changed rating comes back as
    // "50.2", while an untouched one keeps its text "50.00".
    t.game.windows.Get<Data>().rating[2] = "50.00";
    ApplyPotSizeEffect(t.game);
    EXPECT_EQ(t.game.windows.Get<Data>().rating[2].get(), c.rating) << c.stage << " " << c.pot;
  }
}

}  // namespace
}  // namespace tamsel

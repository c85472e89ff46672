/*
 * Checks what one press of OK in the watering dialog does to the ticked plants. `PlacePlant`
 * writes a plant into the main window and the store, `Press` opens a new dialog, sets the sliders
 * and clicks, and the tests then read the store, the labels, the message and the sound. A press is
 * first checked for reasons to refuse it; otherwise it feeds, leaches and waters, and growing
 * plants are also judged by how they were watered. Most rows use their own game, because a press
 * changes timers and levels that the next row would inherit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "kernel/numbers.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

constexpr const char* kInfoIcon = "\\skin\\buttonsinfo1.bmp";
constexpr const char* kAlarmIcon = "\\skin\\buttonscross.bmp";

// A ticked plant with health and rating 50, pH 6.5, watered 96 hours ago (no
// judgement applies to that), with the given soil moisture.
void PlacePlant(Game& game, int slot, const char* strain, const char* moisture = "100",
                const char* stage = PlantStage::Vegetating) {
  // Health and rating start at 50, far from the store's limits of 0 and 99 for health and 5 for
  // rating, so small gains and losses show up unclamped.
  Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  main1.pname[slot].caption = strain;
  main1.status[slot].caption = stage;
  main1.pselect[slot].enabled = true;
  main1.pselect[slot].value = 1;
  main1.pwater[slot].caption = "96";
  data.phealth[slot] = "50";
  data.rating[slot] = "50";
  data.ph[slot] = "6.5";
  data.waterlevel[slot] = moisture;
}

// Opens a fresh dialog (bars read from the store), sets its sliders and presses OK.
Watering& Press(Game& game, int water, int calcium = 0, int nitrogen = 0, int phosphorus = 0,
                int potassium = 0) {
  // Discarding first makes the new dialog read the plants as the test left them. The returned
  // reference holds only until the next `Press`, which discards this dialog too.
  game.windows.Discard<Watering>();
  Watering& watering = game.windows.Get<Watering>();
  watering.wateramount.value = water;
  watering.calcium.value = calcium;
  watering.nitrogen.value = nitrogen;
  watering.phosphours.value = phosphorus;
  watering.potassium.value = potassium;
  watering.okbutton_MouseDown();
  watering.okbutton_MouseUp();
  return watering;
}

const Data& Store(Game& game) { return game.windows.Get<Data>(); }
const Main1& Main(Game& game) { return game.windows.Get<Main1>(); }

struct AmountCase {
  const char* hours;
  const char* moisture;
  int water;
  const char* after;
  const char* health;
  const char* rating;
  bool overwatered;
};

// Soil holds 1,000 ml, and up to 50 ml too much is forgiven: 500 + 550 is capped without a
// warning, while 500 + 551 counts as overwatering and costs 2 more health and 1 more rating. Costs
// add up: at 24 hours and 500 ml, health is 50 - 0.5 - 0.2 = 49.3 and rating 50 - 1 - 0.3 = 48.7.
// The reward of 0.5 health and 1 rating needs 150 ml or less after 48 or 60 hours; 72 hours is too
// late.
TEST(FeedingWater, TheSoilIsCappedAndThePlantJudgedByHowItWasWatered) {
  const std::vector<AmountCase> cases = {
      {"96", "100", 300, "400", "50", "50", false},
      {"96", "500", 500, "1000", "49.8", "49.7", false},
      {"96", "500", 550, "1000", "49.8", "49.7", false},
      {"96", "500", 551, "1000", "47.8", "48.7", true},
      {"96", "250", 800, "1000", "49.8", "49.7", false},
      // Watered again after 12 hours while still wet: rules 1 and 4.
      {"12", "650", 100, "750", "47.8", "46.7", false},
      {"24", "500", 100, "600", "49.3", "48.7", false},
      {"36", "500", 100, "600", "49.5", "49.2", false},
      {"36", "499.5", 100, "599.5", "49.8", "49.7", false},
      // Dry after two days: the reward.
      {"48", "120", 100, "220", "50.5", "51", false},
      {"60", "150", 100, "250", "50.5", "51", false},
      {"48", "151", 100, "251", "50", "50", false},
      {"72", "100", 100, "200", "50", "50", false},
  };
  for (const AmountCase& c : cases) {
    SCOPED_TRACE(std::string(c.hours) + "h " + c.moisture + "ml +" + std::to_string(c.water));
    testing::TestGame t;
    PlacePlant(t.game, 0, "Haze", c.moisture);
    // Replaces the 96 hours from `PlacePlant`, so it must come after that call and before the
    // press.
    t.game.windows.Get<Main1>().pwater[0].caption = c.hours;
    const Watering& watering = Press(t.game, c.water);
    EXPECT_EQ(Store(t.game).waterlevel[0].get(), c.after);
    // The bar in the dialog must follow the store, and `LeadingNumber` turns the expected text
    // into the number the bar holds.
    EXPECT_EQ(watering.waterlevel[0].value, LeadingNumber(c.after));
    EXPECT_EQ(Store(t.game).phealth[0].get(), c.health);
    EXPECT_EQ(Store(t.game).rating[0].get(), c.rating);
    // The clock restarts even when the plant was overwatered.
    EXPECT_EQ(Main(t.game).pwater[0].caption.get(), "0");
    EXPECT_EQ(Main(t.game).info.caption.get(), c.overwatered
                                                   ? "Your Haze plant has been overwatered."
                                                   : "Your Haze has been watered.");
    EXPECT_EQ(Main(t.game).buttons.file, c.overwatered ? kAlarmIcon : kInfoIcon);
  }
}

struct BurnCase {
  const char* moisture;
  int water;
  int nitrogen;
  const char* countBefore;
  const char* countAfter;
};

// Two rules can each take 1 off the burn counter: at least 500 ml without nutrients, and 800 ml
// that fits into the soil. 100 + 800 = 900 fits, so both apply and 3 becomes 1. 250 + 800 = 1,050
// is capped, so only the first applies and 3 becomes 2.
TEST(FeedingWater, PlainWaterAndBigSoaksFlushABurnOut) {
  const std::vector<BurnCase> cases = {
      {"100", 800, 0, "3", "1"},  // the plain-water rule and the 800 ml rule
      {"250", 800, 0, "3", "2"},  // capped: the 800 ml rule does not apply
      {"100", 500, 0, "3", "2"}, {"100", 499, 0, "3", "3"},
      {"100", 800, 5, "3", "2"},  // fed water flushes only by its amount
      {"100", 800, 0, "0", "0"},  // never below 0
  };
  for (const BurnCase& c : cases) {
    SCOPED_TRACE(std::string(c.moisture) + "+" + std::to_string(c.water));
    testing::TestGame t;
    PlacePlant(t.game, 0, "Haze", c.moisture);
    Data& data = t.game.windows.Get<Data>();
    data.nutrientburncount[0] = c.countBefore;
    data.nutrientburn[0] = 1;
    Press(t.game, c.water, 0, c.nitrogen);
    EXPECT_EQ(Store(t.game).nutrientburncount[0].get(), c.countAfter);
  }
}

// Joins the two halves: the flush takes the burn counter from 3 to 1, and reaching "1" runs the
// store's rule that ends the deficiencies.
TEST(FeedingWater, AFlushDownToOneClearsTheDeficiencies) {
  testing::TestGame t;
  PlacePlant(t.game, 0, "Haze");
  Data& data = t.game.windows.Get<Data>();
  // The counter is written before its flag, so the nitrogen rule does not run during the setup.
  data.nitrogendefcount[0] = "4";
  data.nitrogendef[0] = 1;
  data.nutrientburncount[0] = "3";
  data.nutrientburn[0] = 1;
  Press(t.game, 800);
  EXPECT_EQ(data.nutrientburncount[0].get(), "1");
  EXPECT_EQ(data.nitrogendef[0].get(), 0);
  EXPECT_EQ(data.nitrogendefcount[0].get(), "0");
}

struct RefusalCase {
  const char* stage;  // of the one plant, ticked unless empty
  bool ticked;
  bool novice;
  int water;
  std::string message;
};

// The sliders for calcium and nitrogen are set in every row, so a refusal must also hold back the
// nutrients. With 0 ml of water, for example, nothing is fed although both sliders stand at 10.
// Novice mode changes only the wording, by adding a hint to the message about seeds.
TEST(FeedingRefusals, APressWithoutPlantsSeedsOrWaterChangesNothing) {
  const std::string seed = "You have selected a seed which has not yet been planted in a pot.";
  const std::vector<RefusalCase> cases = {
      {PlantStage::Vegetating, false, false, 500,
       "You haven't selected any plants to water or add nutrients to."},
      {PlantStage::Germinating, true, false, 500, seed},
      {PlantStage::Germinating, true, true, 500,
       seed + " Select and de-select plants from the tabs on the main form."},
      {PlantStage::Vegetating, true, false, 0,
       "You haven't selected an amount of water to add to the plants."},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.message);
    testing::TestGame t;
    // Set before the press, as the message is chosen while the press is handled.
    t.game.windows.Get<Level>().novice = c.novice;
    PlacePlant(t.game, 1, "Haze", "100", c.stage);
    Data& data = t.game.windows.Get<Data>();
    data.nit[1] = "12";  // a repeat feed would cost health
    data.nitadd[1] = "2";
    // `PlacePlant` always ticks the plant, so the tick is overwritten here for the row that needs
    // none.
    t.game.windows.Get<Main1>().pselect[1].value = c.ticked ? 1 : 0;
    const Watering& watering = Press(t.game, c.water, 10, 10);
    EXPECT_TRUE(t.game.windows.IsShowing<Omsgbox>());
    EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), c.message);
    EXPECT_FALSE(watering.waterimage.visible);
    EXPECT_EQ(data.phealth[1].get(), "50");
    // A level of 2 would move either way, up by feeding or down by leaching, so an unchanged "2"
    // rules out both.
    EXPECT_EQ(data.nitadd[1].get(), "2");
    EXPECT_EQ(data.nit[1].get(), "12");
    EXPECT_EQ(data.waterlevel[1].get(), "100");
    EXPECT_TRUE(t.desktop.sound.played.empty());
  }
}

struct TimerCase {
  const char* hoursSinceNitrogen;
  const char* health;
};

// 156 hours since the last nitrogen earns 0.2 health and 144 earns nothing; 72 costs 1 and 84
// costs nothing. "na" stands for no earlier feed and is neither rewarded nor punished, but the
// timer starts at "0" in that case too.
TEST(FeedingNutrients, NitrogenRewardsALongWaitAndPunishesARepeat) {
  const std::vector<TimerCase> cases = {
      {"156", "50.2"}, {"144", "50"}, {"na", "50"}, {"84", "50"}, {"72", "49"}, {"0", "49"},
  };
  for (const TimerCase& c : cases) {
    SCOPED_TRACE(c.hoursSinceNitrogen);
    testing::TestGame t;
    PlacePlant(t.game, 0, "Haze");
    t.game.windows.Get<Data>().nit[0] = c.hoursSinceNitrogen;
    Press(t.game, 100, 0, 10);
    EXPECT_EQ(Store(t.game).phealth[0].get(), c.health);
    EXPECT_EQ(Store(t.game).nit[0].get(), "0");
  }
}

// A slider adds a tenth of its value to the level, and leaching then takes 0.5 off. Nitrogen at 15
// gives 0 + 1.5 - 0.5 = 1. If leaching came first, nitrogen would have nothing to lose and would
// end at 1.5.
TEST(FeedingNutrients, EachFeedRaisesItsLevelAndResetsItsTimerBeforeTheLeaching) {
  testing::TestGame t;
  PlacePlant(t.game, 0, "Haze");
  // Stays valid across the press, which discards only the watering dialog.
  Data& data = t.game.windows.Get<Data>();
  data.caladd[0] = "0.3";
  data.nitadd[0] = "0";
  data.phoadd[0] = "1";
  data.potadd[0] = "0";
  data.pho[0] = "60";  // phosphorus again within three days
  Press(t.game, 100, 2, 15, 5, 20);
  EXPECT_EQ(data.caladd[0].get(), "0");    // 0.5, leached
  EXPECT_EQ(data.nitadd[0].get(), "1");    // 1.5, leached
  EXPECT_EQ(data.phoadd[0].get(), "1");    // 1.5, leached
  EXPECT_EQ(data.potadd[0].get(), "1.5");  // 2, leached
  for (const Text* timer : {&data.cal[0], &data.nit[0], &data.pho[0], &data.pot[0]})
    EXPECT_EQ(timer->get(), "0");
  // 60 hours is inside the 72 that count as a repeat, so 50 drops by 1. The other three nutrients
  // cost nothing.
  EXPECT_EQ(data.phealth[0].get(), "49");  // the phosphorus repeat
  // Nitrogen and phosphorus each take 0.1; calcium pushes an unshown pH up by 0.1.
  EXPECT_EQ(data.ph[0].get(), "6.4");
  EXPECT_EQ(t.game.windows.Get<Watering>().nutesadd[0].get(),
            "Nutrients last added to your Haze 0 hours ago.");
}

struct CalciumCase {
  const char* shownPh;
  const char* storedPh;
  const char* after;
};

// Calcium moves the pH by 0.1: up when the tab shows less than 7 or no reading, down when it shows
// more, and not at all at 7. The direction comes from the shown text and the sum from the stored
// value, so a hidden 7.4 rises to 7.5 although a visible 7.2 falls to 7.1.
TEST(FeedingNutrients, CalciumMovesThePhByTheReadingOnTheTab) {
  const std::vector<CalciumCase> cases = {
      {"n/a", "6.5", "6.6"},
      {"6.9", "6.9", "7"},
      {"7", "7", "7"},
      {"7.2", "7.2", "7.1"},
      {"n/a", "7.4", "7.5"},
      // A seedling with no soil yet keeps no pH.
      {"n/a", "na", "na"},
  };
  for (const CalciumCase& c : cases) {
    SCOPED_TRACE(std::string(c.shownPh) + " " + c.storedPh);
    testing::TestGame t;
    PlacePlant(t.game, 0, "Haze");
    // The reading on the tab and the stored pH are separate fields, so a row can make them
    // disagree.
    t.game.windows.Get<Main1>().pph[0].caption = c.shownPh;
    t.game.windows.Get<Data>().ph[0] = c.storedPh;
    Press(t.game, 100, 10);
    EXPECT_EQ(Store(t.game).ph[0].get(), c.after);
  }
}

// Each of the two would lower a numeric pH by 0.1. "na" has to stay text and must not be treated
// as 0.
TEST(FeedingNutrients, NitrogenAndPhosphorusLeaveAnUnsetPhAlone) {
  testing::TestGame t;
  PlacePlant(t.game, 0, "Haze");
  t.game.windows.Get<Data>().ph[0] = "na";
  Press(t.game, 100, 0, 10, 10);
  EXPECT_EQ(Store(t.game).ph[0].get(), "na");
}

// Both plants get 1 unit of nitrogen and lose 0.5 to leaching, so feeding and leaching cover the
// seedling. Only the second plant goes from 200 to 500 ml, restarts its clock and is named in the
// message.
TEST(FeedingPass, ASeedlingIsFedButOnlyTheGrowingPlantIsWatered) {
  testing::TestGame t;
  PlacePlant(t.game, 0, "Haze", "100", PlantStage::Germinated);
  PlacePlant(t.game, 1, "Kush", "200");
  Data& data = t.game.windows.Get<Data>();
  Press(t.game, 300, 0, 10);
  for (int slot : {0, 1}) {
    EXPECT_EQ(data.nitadd[slot].get(), "0.5") << slot;
    EXPECT_EQ(data.nit[slot].get(), "0") << slot;
  }
  EXPECT_EQ(data.waterlevel[0].get(), "100");
  EXPECT_EQ(Main(t.game).pwater[0].caption.get(), "96");
  EXPECT_EQ(data.waterlevel[1].get(), "500");
  EXPECT_EQ(Main(t.game).pwater[1].caption.get(), "0");
  EXPECT_EQ(Main(t.game).info.caption.get(), "Your Kush has been watered.");
  EXPECT_EQ(Main(t.game).infolist[1].items,
            (std::vector<std::string>{"Lasted added water 0 hours ago.", "500ml soil moisture."}));
  // The seedling's list is filled as well, with its old hours and moisture.
  EXPECT_EQ(Main(t.game).infolist[0].items,
            (std::vector<std::string>{"Lasted added water 96 hours ago.", "100ml soil moisture."}));
  // One sound for the whole press, not one per plant.
  ASSERT_EQ(t.desktop.sound.played.size(), 1u);
  EXPECT_EQ(t.desktop.sound.played[0].filename(), "water.wav");
}

// Haze is overwatered in both rows, with 700 + 400 = 1,100 ml, but the message is settled by the
// last plant. Kush at 500 ml gives the shared text, and Kush at 1,300 ml gives its own warning.
TEST(FeedingPass, SeveralWateredPlantsShareOneMessageUnlessTheLastIsOverwatered) {
  for (const char* lastMoisture : {"100", "900"}) {
    SCOPED_TRACE(lastMoisture);
    testing::TestGame t;
    PlacePlant(t.game, 0, "Haze", "700");
    PlacePlant(t.game, 2, "Kush", lastMoisture);
    Press(t.game, 400);
    const bool over = std::string(lastMoisture) == "900";
    EXPECT_EQ(Main(t.game).info.caption.get(),
              over ? "Your Kush plant has been overwatered." : "Your plants have been watered.");
    EXPECT_EQ(Store(t.game).waterlevel[0].get(), "1000");
    // The list shows a thousands separator, while the store keeps the plain "1000" that can be
    // read back as a number.
    EXPECT_EQ(Main(t.game).infolist[0].items[1], "1,000ml soil moisture.");
    // Each plant is judged once, on its own watering.
    EXPECT_EQ(Store(t.game).rating[0].get(), "48.7");
  }
}

TEST(FeedingPass, PlainWaterStillLeachesEveryTickedPlantAndWorksSilentlyWithSoundOff) {
  testing::TestGame t;
  t.game.windows.Get<Blank>().soundeffects = false;
  PlacePlant(t.game, 0, "Haze");
  Data& data = t.game.windows.Get<Data>();
  data.nitadd[0] = "2";
  data.potadd[0] = "0.4";
  data.caladd[0] = "0.5";
  data.pho[0] = "12";
  Press(t.game, 100);
  EXPECT_EQ(data.nitadd[0].get(), "1.5");
  EXPECT_EQ(data.potadd[0].get(), "0.4");
  EXPECT_EQ(data.caladd[0].get(), "0");
  EXPECT_EQ(data.pho[0].get(), "12");
  EXPECT_EQ(data.ph[0].get(), "6.5");
  EXPECT_EQ(data.phealth[0].get(), "50");
  EXPECT_TRUE(t.desktop.sound.played.empty());
}

TEST(FeedingPass, ThePressKeepsTheSlidersAndTheWindowOpen) {
  testing::TestGame t;
  PlacePlant(t.game, 0, "Haze");
  // Uses `Show` and not `Press`, because `Press` does not show the window and the test asks
  // whether it stays open.
  t.game.windows.Show<Watering>();
  Watering& watering = t.game.windows.Get<Watering>();
  watering.wateramount.value = 250;
  watering.potassium.value = 7;
  watering.okbutton_MouseUp();
  EXPECT_TRUE(t.game.windows.IsShowing<Watering>());
  // Sliders and ticks are kept, so a second click would give the same plants the same amounts
  // again.
  EXPECT_EQ(watering.wateramount.value.get(), 250);
  EXPECT_EQ(watering.potassium.value.get(), 7);
  EXPECT_EQ(watering.pselect[0].value.get(), 1);
}

}  // namespace
}  // namespace tamsel

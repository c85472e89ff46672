// A whole game left to run: thirst alone decides which plant lives. Every rule of
// the step runs, so chance comes from a seeded source rather than a script.
#include <gtest/gtest.h>

#include "fake_ports.h"
#include "kernel/numbers.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// A female seedling just potted into a large pot under a lamp: dry soil, clock at 0.
void Pot(Game& game, int slot, const char* strain) {
  Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  main1.pname[slot].caption = strain;
  main1.status[slot].caption = PlantStage::Vegetating;
  main1.pselect[slot].enabled = true;
  main1.ppot[slot].caption = PotSize::ThreeGallon;
  main1.coverme[slot] = "600w HPS";
  main1.pcycle[slot].text = "18/06";
  main1.plight[slot].value = 10;  // hung high: no burn as the plant grows
  main1.phealth[slot].value = 100;
  data.psex[slot] = "f";
  data.rating[slot] = "100";
  data.phealth[slot] = "100";
}

// As the watering dialog's OK does for a ticked plant.
void Water(Game& game, int slot) {
  game.windows.Get<Data>().waterlevel[slot] = "1000";
  game.windows.Get<Main1>().pwater[slot].caption = "0";
}

// Dry from the start, the plant loses 1 health a step from 72 hours, 2 from 144 hours,
// 3 at 216 hours and 2 after: from 99 it reaches 0 at 684 hours, its bar the step after.
constexpr double kLastHour = 696;  // the 58th step

TEST(WaterNeglect, AnUnwateredPlantDiesOfThirstAndAWateredOneLives) {
  testing::SeededTestGame s;
  Game& game = s.game;
  Main1& main1 = game.windows.Get<Main1>();
  game.windows.Get<Data>().gametype = "full";
  game.windows.Get<Level>().intermediate = true;
  Pot(game, 0, "Haze");
  Pot(game, 1, "Skunk");
  double diedAt = 0;
  for (double hour = 12; hour <= kLastHour; hour += 12) {
    game.windows.Hide<Omsgbox>();  // the player reads each message and clicks it away
    Water(game, 1);
    main1.add12time_Click();
    if (diedAt == 0 && main1.pname[0].caption.get() == kNoStrainLoaded) diedAt = hour;
  }
  EXPECT_EQ(game.windows.Get<Data>().time.get(), "696");
  EXPECT_GT(diedAt, 0);
  EXPECT_EQ(main1.pname[1].caption.get(), "Skunk");
  EXPECT_EQ(main1.status[1].caption.get(), PlantStage::Vegetating);
}

}  // namespace
}  // namespace tamsel

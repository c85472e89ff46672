/*
 * Checks what one step of room temperature does to the health and rating of three slots and which
 * advice it shows. Every room is built afresh: its constructor sets difficulty, fan, plants and
 * temperature, applies the rule once, and the test then only reads results. Heat reaches each
 * occupied slot from a limit that the fan raises, while the cold at 0 reaches older growing plants
 * alone. Values are compared as the texts the store returns.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// Stands in the message line before the rule runs, so finding it afterwards means that no advice
// was given.
constexpr const char* kUnchanged = "Updating...";
constexpr const char* kBuyAFan =
    "Reduce the temperature of your grow room with a fan. This can be adjusted from the top menu.";
constexpr const char* kUseTheFan = "Reduce the temperature of your grow room with a fan.";
constexpr const char* kReduce = "Reduce the temperature of your grow room.";

struct Plant {
  const char* strain;
  const char* stage;
  const char* vegDays;
  const char* health = "50";
  const char* rating = "50";
};

// The defaulted comparison lets a test check both values at once, and as they are texts, "50" and
// "50.0" would differ.
struct After {
  std::string health, rating;
  bool operator==(const After&) const = default;
};

class TemperatureEffects {
 public:
  // All inputs must be set before the last line, since the rule runs here and nowhere else in the
  // class.
  TemperatureEffects(int temperature, bool fan, Difficulty difficulty,
                     const std::array<Plant, 3>& plants) {
    t.game.windows.Get<Level>().Select(difficulty);
    t.game.windows.Get<Blank>().fanEnabled = fan;
    Main1& main1 = t.game.windows.Get<Main1>();
    Data& data = t.game.windows.Get<Data>();
    for (int slot = 0; slot < 3; ++slot) {
      main1.pname[slot].caption = plants[slot].strain;
      main1.status[slot].caption = plants[slot].stage;
      data.veg[slot] = plants[slot].vegDays;
      data.phealth[slot] = plants[slot].health;
      data.rating[slot] = plants[slot].rating;
    }
    main1.temp.value = temperature;
    main1.info.caption = kUnchanged;
    ApplyTemperatureEffects(t.game);
  }
  After Slot(int slot) {
    Data& data = t.game.windows.Get<Data>();
    return {data.phealth[slot].get(), data.rating[slot].get()};
  }
  std::string Advice() { return t.game.windows.Get<Main1>().info.caption.get(); }

  testing::TestGame t;
};

// A vegetating plant ten days old, a seed, and an empty slot.
const std::array<Plant, 3> kRoom = {Plant{"Haze", PlantStage::Vegetating, "10"},
                                    Plant{"Kaya", PlantStage::Germinating, "0"},
                                    Plant{kNoStrainLoaded, PlantStage::Unplanted, "0"}};

TEST(TemperatureEffects, HeatCostsEveryOccupiedSlotAndTheColdOnlyOlderGrowingPlants) {
  using D = Difficulty;
  const struct {
    int temperature;
    bool fan;
    Difficulty difficulty;
    After plant, seed;
    const char* advice;
  } cases[] = {
      {12, false, D::Intermediate, {"49", "49"}, {"49", "49"}, kReduce},
      {12, false, D::Novice, {"49.5", "49"}, {"49.5", "49"}, kBuyAFan},
      {11, false, D::Expert, {"49", "49"}, {"49", "49"}, kUnchanged},
      {20, false, D::Novice, {"49.5", "49"}, {"49.5", "49"}, kBuyAFan},
      {10, false, D::Novice, {"50", "50"}, {"50", "50"}, kUnchanged},
      {12, true, D::Novice, {"50", "50"}, {"50", "50"}, kUnchanged},
      {20, true, D::Novice, {"49.7", "49.5"}, {"49.7", "49.5"}, kUseTheFan},
      {15, true, D::Intermediate, {"49.5", "49.5"}, {"49.5", "49.5"}, kReduce},
      {14, true, D::Novice, {"49.8", "49.7"}, {"49.8", "49.7"}, kUseTheFan},
      {13, true, D::Expert, {"49.7", "49.7"}, {"49.7", "49.7"}, kUnchanged},
      {13, true, D::Intermediate, {"49.7", "49.7"}, {"49.7", "49.7"}, kReduce},
      {0, false, D::Novice, {"49.9", "49.8"}, {"50", "50"}, kUnchanged},
      {0, true, D::Intermediate, {"49.9", "49.8"}, {"50", "50"}, kUnchanged},
      {1, false, D::Novice, {"50", "50"}, {"50", "50"}, kUnchanged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.temperature) + (c.fan ? " with a fan" : " without a fan") +
                 " difficulty " + std::to_string(static_cast<int>(c.difficulty)));
    TemperatureEffects room(c.temperature, c.fan, c.difficulty, kRoom);
    EXPECT_EQ(room.Slot(0), c.plant);
    EXPECT_EQ(room.Slot(1), c.seed);
    // The extra parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(room.Slot(2), (After{"50", "50"})) << "the empty slot";
    EXPECT_EQ(room.Advice(), c.advice);
  }
}

TEST(TemperatureEffects, TheColdestRoomHurtsGrowingPlantsFromTenVegetativeDays) {
  const struct {
    const char* stage;
    const char* vegDays;
    bool hurt;
  } cases[] = {
      {PlantStage::Vegetating, "9.5", false}, {PlantStage::Vegetating, "10", true},
      {PlantStage::Flowering, "31", true},    {PlantStage::Germinated, "12", false},
      {PlantStage::Germinating, "10", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + " " + c.vegDays);
    const Plant empty{kNoStrainLoaded, PlantStage::Unplanted, "0"};
    // The plant sits in the last slot behind two empty ones, so the rule has to pass over those
    // and go on.
    TemperatureEffects room(0, false, Difficulty::Novice,
                            {empty, empty, Plant{"Haze", c.stage, c.vegDays}});
    EXPECT_EQ(room.Slot(2), (c.hurt ? After{"49.9", "49.8"} : After{"50", "50"}));
  }
}

// The store clamps after each write, so a novice's refund counts from the clamped value.
TEST(TemperatureEffects, EachWritePassesTheStoresClampAndFloor) {
  // Slot 0 goes 99 - 1 + 0.5 = 98.5, and its rating 5.5 - 1 = 4.5 is raised to the floor of 5. In
  // slot 1 health 0.5 - 1 is stored as 0 and the refund makes it 0.5; a single write of the total
  // would have left 0.
  const std::array<Plant, 3> plants = {Plant{"Haze", PlantStage::Vegetating, "20", "99", "5.5"},
                                       Plant{"Kaya", PlantStage::Vegetating, "20", "0.5", "60"},
                                       Plant{kNoStrainLoaded, PlantStage::Unplanted, "0"}};
  TemperatureEffects room(12, false, Difficulty::Novice, plants);
  EXPECT_EQ(room.Slot(0), (After{"98.5", "5"}));
  EXPECT_EQ(room.Slot(1), (After{"0.5", "59"}));
}

}  // namespace
}  // namespace tamsel

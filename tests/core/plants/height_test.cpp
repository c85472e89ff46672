/*
 * Checks the step rules that change a plant's height, the light cycle hints that come with them
 * and the clamp on negative heights. Each table row describes a plant as a GrowingPlant, and
 * OnePlant writes it into the windows of a fresh test game. The test then queues random draws
 * where the rule needs them, calls one rule on that game and reads the result back as caption
 * text. A new game for each row keeps one row's growth or advice out of the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

constexpr double kPerGain = 1 / 1.2;  // a draw of g * kPerGain grows by g
// Both hints contain the plant's name, so they match only while OnePlant calls its plant Haze.
constexpr const char* kFirstHint =
    "Changing the light cycle for your Haze to 12/12 will stimulate flowering.";
constexpr const char* kSecondHint =
    "It is recommended that you change the light cycle for your Haze to 12/12 to stimulate "
    "flowering.";

// The defaults give a plant that grows and gets no hint, so a row names only what it changes. The
// rows use designated initialisers, which must follow the declaration order here; moving a field
// can stop them compiling.
struct GrowingPlant {
  const char* stage = PlantStage::Vegetating;
  const char* vegDays = "10";
  const char* height = "10";
  int blocked = 0;
  const char* pot = PotSize::OneGallon;
  const char* cycleCode = "14";
};

// A game with one plant in slot 0 and the two other slots empty.
struct OnePlant {
  explicit OnePlant(const GrowingPlant& plant) {
    Main1& main1 = t.game.windows.Get<Main1>();
    Data& data = t.game.windows.Get<Data>();
    main1.pname[0].caption = "Haze";
    main1.status[0].caption = plant.stage;
    main1.pheight[0].caption = plant.height;
    main1.ppot[0].caption = plant.pot;
    main1.item[0] = plant.cycleCode;
    main1.info.caption = "Updating...";
    data.veg[0] = plant.vegDays;
    data.blocker[0] = plant.blocked;
  }
  // Returns a std::string so that EXPECT_EQ compares characters with a table's const char* and not
  // two addresses.
  std::string Height() { return t.game.windows.Get<Main1>().pheight[0].caption.get(); }
  std::string Advice() { return t.game.windows.Get<Main1>().info.caption.get(); }

  testing::TestGame t;
};

// The gain is the draw times 1.2, raised to 0.2 if lower. A draw worth 0.5 adds 0.75 at day 45,
// 0.5 at day 44.5 and only 0.25 at day 45.5. At day 95 in the one gallon pot a height of 31 stays,
// while 30.9 still becomes 31.15.
TEST(HeightTest, VegetativeGrowth) {
  const struct {
    GrowingPlant plant;
    double draw;
    const char* height;
  } cases[] = {
      {{.vegDays = "2"}, 0.5, "10"},
      {{.vegDays = "2.5"}, 0.1, "10.2"},  // below 0.2 grows by 0.200
      {{.vegDays = "10"}, 1.1999 * kPerGain, "11.2"},
      {{.vegDays = "10"}, 0.4567 * kPerGain, "10.457"},
      {{.vegDays = "45"}, 0.5 * kPerGain, "10.75"},
      {{.vegDays = "45.5"}, 0.5 * kPerGain, "10.25"},
      {{.vegDays = "44.5"}, 0.5 * kPerGain, "10.5"},
      {{.vegDays = "10", .blocked = 1}, 0.5, "10"},
      {{.vegDays = "95", .height = "31"}, 0.5 * kPerGain, "31"},
      {{.vegDays = "95", .height = "30.9"}, 0.5 * kPerGain, "31.15"},
      {{.vegDays = "90", .height = "40"}, 0.5 * kPerGain, "40.25"},
      {{.stage = PlantStage::Flowering, .vegDays = "30"}, 0.5, "10"},
  };
  for (const auto& c : cases) {
    OnePlant g(c.plant);
    // Slot 0 takes the first draw. The two zeros are for the empty slots, which draw as well, and
    // so do plants that may not grow; the check for no remaining draws holds every row to that.
    g.t.desktop.random.Push({c.draw, 0, 0});
    GrowVegetativeAndPotLimits(g.t.game);
    EXPECT_EQ(g.Height(), c.height) << c.plant.vegDays << " " << c.draw;
    EXPECT_EQ(g.t.desktop.random.Remaining(), 0u);
  }
}

// On cycle code 8, day 36 brings the first hint, but only over "Updating...", so at day 40 earlier
// advice survives. By day 46 the second hint replaces earlier advice too, and a blocked plant
// still gets it. The small pot and the codes 13 and 14 bring no hint.
TEST(HeightTest, TwelveTwelveHints) {
  const struct {
    GrowingPlant plant;
    const char* adviceBefore;
    const char* advice;
  } cases[] = {
      {{.vegDays = "36", .cycleCode = "8"}, "Updating...", kFirstHint},
      {{.vegDays = "35", .cycleCode = "8"}, "Updating...", "Updating..."},
      {{.vegDays = "40", .cycleCode = "8"}, "Earlier advice", "Earlier advice"},
      {{.vegDays = "46", .cycleCode = "8"}, "Earlier advice", kSecondHint},
      {{.vegDays = "50", .blocked = 1, .cycleCode = "8"}, "Updating...", kSecondHint},
      {{.vegDays = "50", .pot = PotSize::Small, .cycleCode = "8"}, "Updating...", "Updating..."},
      {{.vegDays = "50", .pot = PotSize::Medium, .cycleCode = "8"}, "Earlier", kSecondHint},
      {{.vegDays = "50", .cycleCode = "13"}, "Updating...", "Updating..."},
      {{.vegDays = "50", .cycleCode = "14"}, "Updating...", "Updating..."},
      {{.vegDays = "50", .cycleCode = "0"}, "Updating...", kSecondHint},  // no cycle picked
      {{.stage = PlantStage::Flowering, .vegDays = "50", .cycleCode = "8"},
       "Updating...",
       "Updating..."},
  };
  for (const auto& c : cases) {
    OnePlant g(c.plant);
    g.t.game.windows.Get<Main1>().info.caption = c.adviceBefore;
    g.t.desktop.random.Push({0.5, 0.5, 0.5});
    GrowVegetativeAndPotLimits(g.t.game);
    EXPECT_EQ(g.Advice(), c.advice) << c.plant.vegDays << " " << c.plant.cycleCode;
    // The button picture is checked only where a hint was written. The std::string makes this a
    // comparison of text, since both sides are plain pointers in the table.
    if (std::string(c.advice) != c.adviceBefore) {
      EXPECT_EQ(g.t.game.windows.Get<Main1>().buttons.file, "\\skin\\buttonsinfo3.bmp");
    }
  }
}

TEST(HeightTest, FloweringGrowthIsBoundedAndIgnoresTheBlocker) {
  const struct {
    GrowingPlant plant;
    double draw;
    const char* height;
  } cases[] = {
      {{.stage = PlantStage::Flowering}, 0.1, "10.3"},
      {{.stage = PlantStage::Flowering}, 0.99, "10.9"},
      {{.stage = PlantStage::Flowering}, 0.6 * kPerGain, "10.6"},
      {{.stage = PlantStage::Flowering, .vegDays = "95", .blocked = 1}, 0.1, "10.3"},
      {{.stage = PlantStage::Vegetating}, 0.5, "10"},
  };
  for (const auto& c : cases) {
    OnePlant g(c.plant);
    g.t.desktop.random.Push({c.draw, 0, 0});
    GrowFlowering(g.t.game);
    EXPECT_EQ(g.Height(), c.height) << c.draw;
  }
}

TEST(HeightTest, NegativeHeightsShowAsZero) {
  for (const auto& [before, after] :
       {std::pair{"-0.4", "0"}, std::pair{"0", "0"}, std::pair{"3.25", "3.25"}}) {
    OnePlant g({.height = before});
    ClampPlantHeights(g.t.game);
    EXPECT_EQ(g.Height(), after) << before;
  }
}

}  // namespace
}  // namespace tamsel

/*
 * Covers how a plant's picture advances and what holds it back. UpdateGrowthBlockers stores a flag
 * per slot, judged by pot and age while vegetating and by progress, picture and weight while
 * flowering; AdvanceGrowthPictures then reads that flag to choose the next picture. WarnTransplant
 * turns an outgrown small pot into advice, and ShowSexPictures sets the separate sex image. The
 * stored picture number and the file on show are checked apart, because they can differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

class GrowthPicturesTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }

  void Place(int slot, const char* stage, const char* pot, const char* vegDays) {
    // Slot 0 gets a name of its own so that a warning shows which plant it is about. Slots 1 and 2
    // share one, and a test that must tell them apart renames one of them.
    main1().pname[slot].caption = slot == 0 ? "Haze" : "Skunk";
    main1().status[slot].caption = stage;
    main1().ppot[slot].caption = pot;
    data().veg[slot] = vegDays;
    // Names the folder under \images\growth that the picture files come from.
    data().imageletter[slot] = "15";
  }
  std::string Picture(int slot) { return main1().pplant[slot].file; }
  // The number the next advance starts from, which can be one ahead of the file that Picture
  // returns.
  std::string Number(int slot) { return data().previousnum[slot].get(); }

  testing::TestGame t;
};

TEST_F(GrowthPicturesTest, Blockers) {
  const struct {
    const char* stage;
    const char* pot;
    const char* vegDays;
    const char* percent;
    const char* picture;
    const char* weight;
    // A vegetating plant is blocked from day 20 in a small pot and from day 50 in a medium one,
    // but not at day 80 in the gallon pots. For a flowering plant the weight needed depends on
    // progress and picture: at 27 percent, picture 81 is blocked at 0.8 and free at 1, while
    // picture 80 is free at 0.8. Plants in other stages, and a percentage of "na", count as
    // blocked.
    int blocked;
  } cases[] = {
      {PlantStage::Vegetating, PotSize::Small, "19.5", "0", "30", "0", 0},
      {PlantStage::Vegetating, PotSize::Small, "20", "0", "30", "0", 1},
      {PlantStage::Vegetating, PotSize::Medium, "49.5", "0", "30", "0", 0},
      {PlantStage::Vegetating, PotSize::Medium, "50", "0", "30", "0", 1},
      {PlantStage::Vegetating, PotSize::OneGallon, "80", "0", "30", "0", 0},
      {PlantStage::Vegetating, PotSize::ThreeGallon, "80", "0", "30", "0", 0},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "5", "70", "9", 1},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "10", "150", "0.5", 0},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "25", "150", "0.4", 1},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "27", "81", "0.8", 1},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "27", "81", "1", 0},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "27", "80", "0.8", 0},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "25.5", "70", "9", 1},  // between rows
      {PlantStage::Flowering, PotSize::OneGallon, "30", "30.2", "70", "9", 1},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "100", "130", "0", 0},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "95", "131", "4.4", 1},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "95", "131", "4.5", 0},
      {PlantStage::Flowering, PotSize::OneGallon, "30", "na", "1", "9", 1},
      {PlantStage::Germinated, PotSize::None, "0", "0", "1", "0", 1},
      {PlantStage::Unplanted, PotSize::None, "0", "na", "1", "0", 1},
  };
  for (const auto& c : cases) {
    testing::TestGame g;
    Main1& main1 = g.game.windows.Get<Main1>();
    Data& data = g.game.windows.Get<Data>();
    main1.status[1].caption = c.stage;
    main1.ppot[1].caption = c.pot;
    main1.pweight[1].caption = c.weight;
    data.veg[1] = c.vegDays;
    data.ppercent[1] = c.percent;
    data.previousnum[1] = c.picture;
    UpdateGrowthBlockers(g.game);
    EXPECT_EQ(data.blocker[1].get(), c.blocked)
        << c.stage << " " << c.pot << " " << c.vegDays << " " << c.percent << "% n" << c.picture
        << " " << c.weight << "g";
    // Slot 0 is never filled in, so every row also checks that an empty slot ends up blocked.
    EXPECT_EQ(data.blocker[0].get(), 1);  // an empty slot
  }
}

TEST_F(GrowthPicturesTest, TheLowestPlantInASmallPotIsToldToTransplant) {
  const std::string warning = "You need to transplant your Haze to a bigger pot.";
  const struct {
    Difficulty difficulty;
    const char* stage;
    const char* pot;
    const char* vegDays;
    // The warning may replace only the two routine texts, "Updating..." and "Update Complete". Any
    // other advice, such as "Earlier", stays, so a more specific message from the same step is not
    // lost.
    const char* adviceBefore;
    // The medium pot at 55 days gets no warning although UpdateGrowthBlockers would block that
    // plant: only small pots are warned about.
    std::string advice;
  } cases[] = {
      {Difficulty::Expert, PlantStage::Vegetating, PotSize::Small, "20", "Updating...", warning},
      {Difficulty::Expert, PlantStage::Flowering, PotSize::Small, "25", "Update Complete", warning},
      {Difficulty::Novice, PlantStage::Vegetating, PotSize::Small, "20", "Updating...",
       warning + " Do this from the compost and pots section."},
      {Difficulty::Expert, PlantStage::Vegetating, PotSize::Small, "19.5", "Updating...",
       "Updating..."},
      {Difficulty::Expert, PlantStage::Vegetating, PotSize::Medium, "55", "Updating...",
       "Updating..."},
      {Difficulty::Expert, PlantStage::Vegetating, PotSize::Small, "20", "Earlier", "Earlier"},
  };
  for (const auto& c : cases) {
    testing::TestGame g;
    g.game.windows.Get<Level>().novice = c.difficulty == Difficulty::Novice;
    g.game.windows.Get<Level>().expert = c.difficulty == Difficulty::Expert;
    Main1& main1 = g.game.windows.Get<Main1>();
    Data& data = g.game.windows.Get<Data>();
    main1.pname[0].caption = "Haze";
    main1.status[0].caption = c.stage;
    main1.ppot[0].caption = c.pot;
    data.veg[0] = c.vegDays;
    main1.info.caption = c.adviceBefore;
    WarnTransplant(g.game);
    EXPECT_EQ(main1.info.caption.get(), c.advice) << c.stage << " " << c.pot << " " << c.vegDays;
  }
}

TEST_F(GrowthPicturesTest, OfTwoPlantsInSmallPotsOnlyTheLowerSlotIsWarned) {
  t.game.windows.Get<Level>().expert = true;
  Place(1, PlantStage::Vegetating, PotSize::Small, "30");
  Place(2, PlantStage::Vegetating, PotSize::Small, "30");
  main1().info.caption = "Updating...";
  WarnTransplant(t.game);
  EXPECT_EQ(main1().info.caption.get(), "You need to transplant your Skunk to a bigger pot.");
  // Both plants were called Skunk in the first call, so its text could not tell the slots apart.
  // After the rename, Skunk can only mean slot 1.
  main1().pname[2].caption = "Kaya";
  // The warning just given is itself not a routine text, so the line is reset to let the rule
  // write again.
  main1().info.caption = "Update Complete";
  WarnTransplant(t.game);
  EXPECT_EQ(main1().info.caption.get(), "You need to transplant your Skunk to a bigger pot.");
}

TEST_F(GrowthPicturesTest, ASmallPotStopsThePictureAtDayTwentyAndWarnsEachStep) {
  t.game.windows.Get<Level>().intermediate = true;
  Place(0, PlantStage::Vegetating, PotSize::Small, "19.5");
  data().previousnum[0] = "20";
  // The order matters: the blocker must be worked out for the new day before the pictures read it.
  // The advice is reset as well, so a warning seen afterwards was given in this step and is not
  // left over from the last.
  const auto step = [&](const char* vegDays) {
    data().veg[0] = vegDays;
    main1().info.caption = "Updating...";
    UpdateGrowthBlockers(t.game);
    WarnTransplant(t.game);
    AdvanceGrowthPictures(t.game);
  };
  // At 19.5 days the pot is still big enough, so picture 20 moves on to 21, where the following
  // steps hold it.
  step("19.5");
  EXPECT_EQ(Number(0), "21");
  EXPECT_EQ(main1().info.caption.get(), "Updating...");
  for (const char* vegDays : {"20", "20.5", "21"}) {
    step(vegDays);
    EXPECT_EQ(Number(0), "21") << vegDays;
    EXPECT_EQ(data().blocker[0].get(), 1) << vegDays;
    EXPECT_EQ(main1().info.caption.get(), "You need to transplant your Haze to a bigger pot.");
  }
}

// What one step leaves behind, kept as a pair because a strong lamp shows picture 2 while storing
// 3. The defaulted comparison lets whole vectors be compared, and the stream operator makes
// googletest print a mismatch readably.
struct Step {
  std::string picture;
  std::string number;
  bool operator==(const Step&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Step& s) {
  return os << s.picture << " n" << s.number;
}

TEST_F(GrowthPicturesTest, PictureSequences) {
  const auto file = [](int k) { return "\\images\\growth\\15\\" + std::to_string(k) + ".bmp"; };
  const struct {
    const char* name;
    const char* stage;
    const char* number;
    int blocked;
    // One entry per step, written to oddeven: 0 is an even step and 1 an odd one. Free plants
    // advance on even steps only; a blocked flowering plant below 70 moves two pictures on either.
    std::vector<int> parities;
    const char* lamp;
    // The small-plant catch-up goes by this label and not by the stored days, which are 30 in
    // every row. At picture 10, "Day 20" moves the number by two to 12, while "Day 19" moves it by
    // one to 11.
    const char* dayLabel;
    // Where the number rises by two, the file shown can be the one in between: from 1 under a
    // 1000w lamp the steps show 2, 4 and 6 and store 3, 5 and 7. At the end of flowering the
    // number runs on to 152 while the file stays at 151.
    std::vector<Step> steps;
  } cases[] = {
      {"blocked flowering catches up",
       PlantStage::Flowering,
       "40",
       1,
       {0, 1, 0},
       "None",
       "Day 30",
       {{file(42), "42"}, {file(44), "44"}, {file(46), "46"}}},
      {"catching up ends at 70",
       PlantStage::Flowering,
       "68",
       1,
       {0, 1},
       "None",
       "Day 30",
       {{file(70), "70"}, {file(70), "70"}}},
      {"free flowering on even steps",
       PlantStage::Flowering,
       "69",
       0,
       {0, 1, 0},
       "None",
       "Day 30",
       {{file(70), "70"}, {file(70), "70"}, {file(71), "71"}}},
      {"the last picture stays",
       PlantStage::Flowering,
       "150",
       0,
       {0, 0},
       "None",
       "Day 30",
       {{file(151), "151"}, {file(151), "152"}}},
      {"vegetating on even steps",
       PlantStage::Vegetating,
       "0",
       0,
       {0, 1, 0},
       "400w HPS",
       "Day 1",
       {{file(1), "1"}, {file(1), "1"}, {file(2), "2"}}},
      {"a strong lamp skips every other picture",
       PlantStage::Vegetating,
       "1",
       0,
       {0, 0, 0},
       "1000w HPS",
       "Day 1",
       {{file(2), "3"}, {file(4), "5"}, {file(6), "7"}}},
      {"an old small plant catches up",
       PlantStage::Vegetating,
       "10",
       0,
       {0, 0},
       "400w HPS",
       "Day 20",
       {{file(11), "12"}, {file(13), "14"}}},
      {"a young small plant does not",
       PlantStage::Vegetating,
       "10",
       0,
       {0},
       "400w HPS",
       "Day 19",
       {{file(11), "11"}}},
      {"the lamp carries 73 to the hold",
       PlantStage::Vegetating,
       "73",
       0,
       {0, 0},
       "600w MH",
       "Day 40",
       {{file(74), "75"}, {file(74), "75"}}},
      {"a blocked plant holds",
       PlantStage::Vegetating,
       "30",
       1,
       {0},
       "400w HPS",
       "Day 30",
       {{"", "30"}}},
  };
  for (const auto& c : cases) {
    testing::TestGame g;
    Main1& main1 = g.game.windows.Get<Main1>();
    Data& data = g.game.windows.Get<Data>();
    main1.status[2].caption = c.stage;
    main1.coverme[2] = c.lamp;
    main1.pdays[2].caption = c.dayLabel;
    // Cleared so that a held vegetating plant can be recognised: its file is still empty
    // afterwards.
    main1.pplant[2].file = "";
    data.imageletter[2] = "15";
    data.previousnum[2] = c.number;
    data.phealth[2] = "99";
    data.veg[2] = "30";
    data.blocker[2] = c.blocked;
    std::vector<Step> seen;
    for (int parity : c.parities) {
      data.oddeven = parity;
      AdvanceGrowthPictures(g.game);
      seen.push_back({main1.pplant[2].file, data.previousnum[2].get()});
    }
    // Comparing the whole sequence at once prints every step on a failure, not just the first
    // wrong one.
    EXPECT_EQ(seen, c.steps) << c.name;
  }
}

TEST_F(GrowthPicturesTest, VegetativePicturesStopAtSixtyDays) {
  Place(0, PlantStage::Vegetating, PotSize::ThreeGallon, "60");
  data().previousnum[0] = "40";
  AdvanceGrowthPictures(t.game);
  EXPECT_EQ(Number(0), "40");
  // Only the days change between the two calls, so the age alone explains why picture 40 first
  // stays and then moves to 41.
  data().veg[0] = "59.5";
  AdvanceGrowthPictures(t.game);
  EXPECT_EQ(Picture(0), "\\images\\growth\\15\\41.bmp");
}

TEST_F(GrowthPicturesTest, SexPicturesFollowTheRevealedSex) {
  const char* sexes[] = {"n/a", "Male", "Female"};
  for (int slot = 0; slot < 3; ++slot) main1().psex[slot].caption = sexes[slot];
  ShowSexPictures(t.game);
  EXPECT_EQ(main1().seximg[0].file, "\\images\\malefemale.bmp");
  EXPECT_EQ(main1().seximg[1].file, "\\images\\male.bmp");
  EXPECT_EQ(main1().seximg[2].file, "\\images\\female.bmp");
  // A text that is none of the three known ones leaves the image as it was, so the female picture
  // from the first call remains.
  main1().psex[2].caption = "unknown";
  ShowSexPictures(t.game);
  EXPECT_EQ(main1().seximg[2].file, "\\images\\female.bmp");
}

}  // namespace
}  // namespace tamsel

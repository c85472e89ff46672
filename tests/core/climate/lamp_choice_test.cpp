/*
 * Checks how a lamp text is turned into a power class from 1 to 6, and what picking a lamp for one
 * plant slot does to all three slots. The pick tests fill in the shown lamp, cycle and light
 * distance, fire the click handler of one lamp list and read the window state back. The lamp texts
 * tie the slots together: a pick that matches another slot's lamp sends the cycle one way and
 * brings the distance back the other.
 */
#include "climate/lamp_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

TEST(WattageCodeOfLamp, GivesThePowerClassWhateverTheFamily) {
  // The match is exact: a power without its family, a capital W or a power outside the table gives
  // no class, not a nearest one.
  const std::vector<std::pair<std::string, std::optional<int>>> cases = {
      {"70w HPS", 1},
      {"70w MH", 1},
      {"150w HPS", 2},
      {"250w MH", 3},
      {"400w HPS", 4},
      {"400w MH", 4},
      {"600w MH", 5},
      {"1000w HPS", 6},
      {"1000w MH", 6},
      {"", std::nullopt},
      {"400w", std::nullopt},
      {"400W HPS", std::nullopt},
      {"100w HPS", std::nullopt}};
  for (const auto& [lamp, code] : cases) EXPECT_EQ(WattageCodeOfLamp(lamp), code) << lamp;
}

// Three slots of plants whose lamp lists show what each test gives them.
class LampPick : public ::testing::Test {
 protected:
  void Give(int slot, const std::string& lamp, const std::string& cycle, int distance) {
    main1.psource[slot].text = lamp;
    main1.pcycle[slot].text = cycle;
    main1.plight[slot].value = distance;
  }
  // The text is set before the handler runs, since the handler works from the texts shown in the
  // slots and not just from its arguments.
  void Pick(int slot, const std::string& lamp) {
    main1.psource[slot].text = lamp;
    main1.psource_ItemClick(slot, lamp, 1);
  }

  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
};

TEST_F(LampPick, SetsThePowerClassOfEverySlotShowingALamp) {
  Give(1, "1000w HPS", "", 0);
  Give(2, "Sun lamp", "", 0);
  main1.item2[2] = "3";
  Pick(0, "400w MH");
  EXPECT_EQ(main1.item2[0].get(), "4");
  EXPECT_EQ(main1.item2[1].get(), "6");
  EXPECT_EQ(main1.item2[2].get(), "3");  // not a lamp sold: the class stays
  EXPECT_EQ(main1.coverme[0].get(), "400w MH");
  EXPECT_EQ(main1.coverme[1].get(), "None");  // only the chosen slot's lamp name changes
}

TEST_F(LampPick, OpensTheControlsWithTheRowsOfTheStage) {
  struct Case {
    const char* stage;
    size_t rows;
    std::string first;
  };
  const std::vector<Case> cases = {{PlantStage::Germinated, 25, "24/00"},
                                   {PlantStage::Vegetating, 25, "24/00"},
                                   {PlantStage::Unplanted, 25, "24/00"},
                                   {PlantStage::Flowering, 13, "12/12"},
                                   {"Harvested", 1, "kept"}};
  // One game serves all rows, so the list and both enabled flags are put back each time; otherwise
  // the Harvested row would find the 13 rows of Flowering instead of "kept".
  for (const Case& c : cases) {
    main1.status[1].caption = c.stage;
    main1.pcycle[1].list = {"kept"};
    main1.pcycle[1].text = "13/11";
    main1.pcycle[1].enabled = false;
    main1.plight[1].enabled = false;
    Pick(1, "250w HPS");
    ASSERT_EQ(main1.pcycle[1].list.size(), c.rows) << c.stage;
    EXPECT_EQ(main1.pcycle[1].list.front(), c.first) << c.stage;
    EXPECT_EQ(main1.pcycle[1].text, "13/11") << c.stage;  // shown even where it is no row
    EXPECT_TRUE(main1.pcycle[1].enabled) << c.stage;
    EXPECT_TRUE(main1.plight[1].enabled) << c.stage;
  }
}

TEST_F(LampPick, OpensTheControlsOfEverySlotWithALampTextOnly) {
  ClearPlantSlot(t.game, 2);
  Give(2, "70w HPS", "", 0);  // a cleared slot keeps its lamp text
  Pick(0, "600w HPS");
  EXPECT_TRUE(main1.pcycle[2].enabled);
  EXPECT_TRUE(main1.plight[2].enabled);
  EXPECT_EQ(main1.pcycle[2].list.size(), 25u);
  // Slot 1 never got a lamp text, so the pick in slot 0 must leave its controls shut and its list
  // empty.
  EXPECT_FALSE(main1.pcycle[1].enabled);
  EXPECT_FALSE(main1.plight[1].enabled);
  EXPECT_TRUE(main1.pcycle[1].list.empty());
}

TEST_F(LampPick, JoiningALampPassesTheCycleOnAndTakesTheDistance) {
  Give(0, "400w HPS", "18/06", 5);
  main1.coverme2[0] = "18/06";
  main1.item[0] = "8";
  Give(1, "", "", 0);
  Give(2, "70w MH", "20/04", 2);
  // Slot 1 joins slot 0 under one lamp: its empty cycle replaces 18/06 there, and it takes over
  // the distance 5. Slot 2 has another lamp and keeps both values.
  Pick(1, "400w HPS");
  EXPECT_EQ(main1.pcycle[0].text, "");
  EXPECT_EQ(main1.coverme2[0].get(), "");
  EXPECT_EQ(main1.plight[1].value.get(), 5);
  EXPECT_EQ(main1.item[0].get(), "8");  // codes wait for the next cycle pick
  EXPECT_EQ(main1.pcycle[2].text, "20/04");
  EXPECT_EQ(main1.plight[2].value.get(), 2);
}

TEST_F(LampPick, UnderALampAllShareTheChosenSlotEndsWithTheSecondOthersDistance) {
  Give(0, "600w MH", "16/08", 3);
  Give(1, "600w MH", "18/06", 7);
  Give(2, "600w MH", "12/12", 4);
  // Slot 0 takes 7 from slot 1 and then 4 from slot 2, so the last one read stays. The cycle 16/08
  // goes the other way, to both others.
  Pick(0, "600w MH");
  EXPECT_EQ(main1.plight[0].value.get(), 4);
  EXPECT_EQ(main1.plight[1].value.get(), 7);
  for (int slot = 1; slot < 3; ++slot) {
    EXPECT_EQ(main1.pcycle[slot].text, "16/08");
    EXPECT_EQ(main1.coverme2[slot].get(), "16/08");
  }
}

TEST_F(LampPick, ALampNoOtherSlotHoldsLeavesTheOthersAlone) {
  Give(1, "150w HPS", "18/06", 6);
  Give(2, "250w HPS", "20/04", 8);
  Give(0, "", "12/12", 1);
  Pick(0, "1000w MH");
  EXPECT_EQ(main1.pcycle[1].text, "18/06");
  EXPECT_EQ(main1.pcycle[2].text, "20/04");
  EXPECT_EQ(main1.plight[0].value.get(), 1);
  EXPECT_EQ(main1.plight[1].value.get(), 6);
}

}  // namespace
}  // namespace tamsel

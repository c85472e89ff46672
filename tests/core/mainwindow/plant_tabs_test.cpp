/*
 * Checks the plant tabs' titles, the water lines, the stash total and the select ticks that the
 * main window derives from its labels and the game data. A title depends on whether its tab is in
 * front: the front one tells the plant's age, the others their strain. Titles are also copied into
 * header labels on every tab page, so the cases read both places. Some results follow from setting
 * a value alone, others need the refresh function called after the data is in place.
 */
#include "mainwindow/plant_tabs.h"

#include <gtest/gtest.h>

#include "fake_ports.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "mainwindow/plant_readouts.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

class PlantTabsTest : public ::testing::Test {
 protected:
  void Plant(int slot, const char* strain, const char* dayLabel) {
    main1.pname[slot].caption = strain;
    main1.pdays[slot].caption = dayLabel;
  }

  // Declared first because members are built in order, and the two references below are taken from
  // its windows.
  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  Data& data = t.game.windows.Get<Data>();
};

TEST_F(PlantTabsTest, TheTabInFrontShowsTheAgeTheOthersTheirStrain) {
  const struct {
    const char* strain;
    const char* dayLabel;
    const char* phase;
    const char* caption;
  } cases[] = {
      {kNoStrainLoaded, "", "Day", "Space Empty"},
      {kNoStrainLoaded, "Day 3", "Day", "Space Empty"},  // the empty test wins
      {"Haze", "", "Day", "0 Days Growth"},
      {"Haze", "Day 12", "Night", "Day 12 (Night)"},
  };
  for (const auto& c : cases) {
    Plant(1, c.strain, c.dayLabel);
    data.AMPM = c.phase;
    // Brought to the front explicitly, since the age and the phase of day appear only on the front
    // tab.
    main1.plants.Tab = 1;
    RefreshPlantTabCaptions(t.game);
    EXPECT_EQ(main1.plants.captions[1], c.caption) << c.caption;
    // A tab behind shows its strain label as it stands, even when that is the text for no strain;
    // the wording for an empty space is for the front tab, as the last check shows.
    EXPECT_EQ(main1.plants.captions[0], kNoStrainLoaded);
    EXPECT_EQ(main1.tab3data[1].caption.get(), c.caption);  // every page copies the titles
  }
  main1.plants.Tab = 0;  // switching gives the old tab its strain name
  EXPECT_EQ(main1.plants.captions[1], "Haze");
  EXPECT_EQ(main1.plants.captions[0], "Space Empty");
}

TEST_F(PlantTabsTest, ClickingATitleSelectsItsTabAndCopiesTheHeaders) {
  Plant(2, "Skunk", "Day 4");
  // A stale header set by hand: the strain name read below can then only come from the click
  // copying the titles again.
  main1.tab1data[2].caption = "Plant Removed";
  main1.SelectPlantTab(0);  // already in front: no caption changes
  EXPECT_EQ(main1.plants.Tab.get(), 0);
  EXPECT_EQ(main1.tab1data[2].caption.get(), "Skunk");
  // One sound, for the click; the planting above made none.
  ASSERT_EQ(t.desktop.sound.played.size(), 1u);
  EXPECT_EQ(t.desktop.sound.played[0].filename(), "tabchange.wav");
  main1.SelectPlantTab(2);
  EXPECT_EQ(main1.plants.captions[2], "Day 4 (Day)");
}

TEST_F(PlantTabsTest, ANewStrainComesToTheFront) {
  Plant(2, "Skunk", "");
  // Setting the strain caption is enough to move the tab, with no click or refresh called here.
  EXPECT_EQ(main1.plants.Tab.get(), 2);
  EXPECT_EQ(main1.plants.captions[2], "0 Days Growth");
  EXPECT_EQ(main1.tab2data[2].caption.get(), "0 Days Growth");
}

TEST_F(PlantTabsTest, WaterLinesInEachForm) {
  main1.pwater[0].caption = "36";
  main1.pmoist[0].caption = "451.5";
  // The stored level and the moisture label differ on purpose, 452 against 451.5, so each form
  // shows which of them it reads. For slot 1 only the level is set: the label form gives 0, while
  // the whole-number form rounds 999.5 up to 1,000 with a separator. Slot 2 stays dry.
  data.waterlevel[0] = "452";
  data.waterlevel[1] = "999.5";
  t.game.windows.Discard<Watering>();  // its bars take the moisture when it is created
  const struct {
    WaterLinesForm form;
    const char* slot0;
    const char* slot1;
    const char* dry;
  } cases[] = {
      {WaterLinesForm::ThreeDecimals, "452.000ml soil moisture.", "999.500ml soil moisture.",
       "0ml soil moisture."},
      {WaterLinesForm::TwoDecimals, "452.00ml soil moisture.", "999.50ml soil moisture.",
       "0.00ml soil moisture."},
      {WaterLinesForm::WholeNumbers, "452ml soil moisture.", "1,000ml soil moisture.",
       "0ml soil moisture."},
      {WaterLinesForm::MoistureLabel, "451.5ml soil moisture.", "0ml soil moisture.",
       "0ml soil moisture."},
  };
  for (const auto& c : cases) {
    RefreshWaterInfoLines(t.game, c.form);
    // The whole list is compared in each round, so a refresh that added to the old lines instead
    // of replacing them would fail from the second form on.
    EXPECT_EQ(main1.infolist[0].items,
              (std::vector<std::string>{"Lasted added water 36 hours ago.", c.slot0}));
    EXPECT_EQ(main1.infolist[1].items[1], c.slot1);
    EXPECT_EQ(main1.infolist[2].items[1], c.dry);
  }
}

TEST_F(PlantTabsTest, TheStashTotalAddsTheRowsExceptInSimulationGames) {
  Stashharvest& stash = t.game.windows.Get<Stashharvest>();
  stash.sweight[0].caption = "12";
  stash.sweight[4].caption = "0.5";
  stash.sweight[9].caption = "junk";
  // The row that is not a number counts as nothing: 12 + 0.5 = 12.5. One label takes the bare
  // number, the other adds the unit.
  UpdateStashTotal(t.game);
  EXPECT_EQ(main1.stash.caption.get(), "12.5");
  EXPECT_EQ(main1.stashshow.caption.get(), "12.5g");
  data.gametype = "sim";
  stash.sweight[1].caption = "100";
  UpdateStashTotal(t.game);
  // Counting the new row would give 112.5; in a simulation game the call leaves the earlier total
  // standing.
  EXPECT_EQ(main1.stashshow.caption.get(), "12.5g");
}

TEST_F(PlantTabsTest, TheSelectTickIsMirroredOnTheWateringWindow) {
  Watering& watering = t.game.windows.Get<Watering>();
  // Enabled before it is ticked, unlike slot 2 below, whose tick does not last on the watering
  // window.
  main1.pselect[1].enabled = true;
  main1.pselect[1].value = 1;
  EXPECT_EQ(watering.pselect[1].value.get(), 1);
  watering.pselect[1].value = 0;  // and back from the watering window
  EXPECT_EQ(main1.pselect[1].value.get(), 0);
  main1.pselect[2].value = 1;  // a tick that may not be set does not stay there
  EXPECT_EQ(watering.pselect[2].value.get(), 0);
}

}  // namespace
}  // namespace tamsel

/*
 * Checks when a growing plant turns to flowering, and what the light cycle box shows afterwards.
 * Two rules are covered: a short light cycle on a plant that is tall and old enough, and a forced
 * switch at 90 days under whatever light. The switch gives the box new rows and the text "12/12",
 * while the former cycle is kept in storelight. For the short light rule Timer1 puts that cycle
 * back a second later, so the tests depend on moving the fake clock in exact steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "climate/light_cycles.h"
#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// The defaults describe a plant that qualifies for the short light switch. A case names just the
// fields it changes, so a refusal can be put down to them.
struct Plant {
  std::string height = "31";
  std::string vegDays = "25";
  std::string code = "14";
  std::string cycle = "12/12";
  std::string sex = "Female";
  std::string stage = PlantStage::Vegetating;
};

class FloweringSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    // A loaded main window starts its own one-second tick, which would otherwise write to slot 0's
    // box in the middle of a test.
    t.desktop.clock.Advance(1000);  // the tick that follows the window's load is over
  }
  // Lamps differ per slot so the codes stay apart.
  void Place(int slot, const Plant& plant) {
    main1.psource[slot].text = "lamp " + std::to_string(slot);
    main1.pheight[slot].caption = plant.height;
    data.veg[slot] = plant.vegDays;
    // The code and the text describe the same choice and must be set together: 8 is 18/06, 13 is
    // 13/11, 14 is 12/12, 15 is 11/13 and 26 is OFF.
    main1.item[slot] = plant.code;
    // One odd row stands in for the old list, so a list of 14 rows afterwards proves that the
    // switch ran. Without it, a plant placed as already flowering could not be told from one just
    // switched.
    main1.pcycle[slot].list = {"veg rows"};
    main1.pcycle[slot].text = plant.cycle;
    main1.psex[slot].caption = plant.sex;
    main1.status[slot].caption = plant.stage;
  }
  bool Flowering(int slot) { return main1.status[slot].caption.get() == PlantStage::Flowering; }
  // The switch leaves its own rows behind; Place() gives the slot one other row.
  bool Switched(int slot) { return Flowering(slot) && main1.pcycle[slot].list.size() == 14; }

  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  Data& data = t.game.windows.Get<Data>();
};

// The rows sit on both sides of the limits: a height of 30 is refused and 30.5 passes, 24.5 days
// are refused and 25 pass, code 12 is refused and 13 passes. Code 26, lights off, also counts as
// short light.
TEST_F(FloweringSwitch, ShortLightSwitchesATallFemaleOldEnough) {
  struct Case {
    const char* name;
    Plant plant;
    bool switches;
  };
  const std::vector<Case> cases = {
      {"qualifies", {}, true},
      {"30 high", {.height = "30"}, false},
      {"30.5 high", {.height = "30.5"}, true},
      {"height not a number", {.height = "tall"}, false},
      {"24.5 days", {.vegDays = "24.5"}, false},
      {"14/10", {.code = "12", .cycle = "14/10"}, false},
      {"13/11", {.code = "13", .cycle = "13/11"}, true},
      {"OFF", {.code = "26", .cycle = "OFF"}, true},
      {"no cycle", {.code = "1", .cycle = ""}, false},
      {"never chosen", {.code = "0", .cycle = ""}, false},
      {"sex unknown", {.sex = "n/a"}, false},
      {"already flowering", {.stage = PlantStage::Flowering}, false},
      {"germinated", {.stage = PlantStage::Germinated}, false},
  };
  for (const Case& c : cases) {
    Place(1, c.plant);
    StartFloweringOnShortLight(t.game);
    EXPECT_EQ(Switched(1), c.switches) << c.name;
    // The timer runs exactly when a switch took place, since it has a cycle to put back.
    EXPECT_EQ(main1.Timer1.Enabled(), c.switches) << c.name;
    // Stopped by hand, so that a switch in one case does not make the next case look as if it had
    // started the timer.
    main1.Timer1.SetEnabled(false);
  }
}

TEST_F(FloweringSwitch, ShortLightShowsTheSwitchRowsThenTheChosenCycleASecondLater) {
  Place(2, {.code = "15", .cycle = "11/13"});
  StartFloweringOnShortLight(t.game);
  EXPECT_EQ(main1.pcycle[2].text, "12/12");
  EXPECT_EQ(main1.pcycle[2].list.size(), 14u);
  EXPECT_EQ(main1.pcycle[2].list.front(), "13/11");
  EXPECT_EQ(data.storelight.get(), "11/13");

  // One millisecond short of the second the box must still read 12/12; the next one brings the
  // chosen cycle back.
  t.desktop.clock.Advance(999);
  EXPECT_EQ(main1.pcycle[2].text, "12/12");
  t.desktop.clock.Advance(1);
  EXPECT_EQ(main1.pcycle[2].text, "11/13");
  EXPECT_FALSE(main1.Timer1.Enabled());
  // The code stays at 15 throughout. The 12/12 on show for a second is display text and does not
  // change the light the plant gets.
  EXPECT_EQ(main1.item[2].get(), "15");
}

TEST_F(FloweringSwitch, APickOfAShortCycleSwitchesAtOnce) {
  Place(0, {.code = "8", .cycle = "18/06"});
  // The box already holds the picked text when the click handler runs, so the test sets it first.
  main1.pcycle[0].text = "11/13";
  main1.pcycle_ItemClick(0, "11/13", 15);
  EXPECT_TRUE(Flowering(0));
  EXPECT_EQ(main1.pcycle[0].text, "12/12");
  EXPECT_EQ(main1.item[0].get(), "15");
  t.desktop.clock.Advance(1000);
  EXPECT_EQ(main1.pcycle[0].text, "11/13");
  EXPECT_EQ(main1.item[0].get(), "15");
}

// There is one storelight for all slots. Slot 0 stores 13/11, slot 2 then overwrites it with OFF,
// and the timer restores slot 2, leaving slot 0 showing 12/12.
TEST_F(FloweringSwitch, OnlyTheLastSlotSwitchedGetsItsCycleBack) {
  Place(0, {.code = "13", .cycle = "13/11"});
  Place(2, {.code = "26", .cycle = "OFF"});
  StartFloweringOnShortLight(t.game);
  EXPECT_TRUE(Flowering(0));
  EXPECT_TRUE(Flowering(2));
  EXPECT_EQ(data.storelight.get(), "OFF");
  t.desktop.clock.Advance(1000);
  EXPECT_EQ(main1.pcycle[0].text, "12/12");
  EXPECT_EQ(main1.pcycle[2].text, "OFF");
}

// Age replaces the light condition but not the others: a plant 30 high is refused even at 120
// days, and so is one of unknown sex.
TEST_F(FloweringSwitch, ForceSwitchesAt90DaysWhateverTheLight) {
  struct Case {
    Plant plant;
    bool switches;
  };
  const std::vector<Case> cases = {
      {{.vegDays = "90", .code = "8", .cycle = "18/06"}, true},
      {{.vegDays = "89.5", .code = "8", .cycle = "18/06"}, false},
      {{.height = "30", .vegDays = "120", .code = "8"}, false},
      {{.vegDays = "90", .sex = "n/a"}, false},
  };
  for (const Case& c : cases) {
    Place(0, c.plant);
    ForceFlowering(t.game);
    EXPECT_EQ(Switched(0), c.switches) << c.plant.vegDays;
  }
  // The last case in the loop was refused, so slot 0 is set up again with the first one before the
  // box is examined.
  Place(0, cases[0].plant);
  ForceFlowering(t.game);
  EXPECT_EQ(main1.pcycle[0].text, "12/12");
  EXPECT_EQ(main1.pcycle[0].list.size(), 14u);
  EXPECT_EQ(data.storelight.get(), "18/06");
  EXPECT_EQ(main1.item[0].get(), "8");
  // No timer is started here, so the box goes on showing 12/12 however far the clock moves,
  // although storelight holds 18/06.
  EXPECT_FALSE(main1.Timer1.Enabled());
  t.desktop.clock.Advance(5000);
  EXPECT_EQ(main1.pcycle[0].text, "12/12");
}

// The load starts the timer without a switch having happened, and the stored cycle then goes to
// slot 0.
TEST_F(FloweringSwitch, ALoadedMainWindowShowsTheStoredCycleInSlotZeroASecondLater) {
  data.storelight = "12/12";
  Main1& loaded = t.ReloadMainWindow();
  EXPECT_EQ(loaded.pcycle[0].text, "");
  t.desktop.clock.Advance(1000);
  EXPECT_EQ(loaded.pcycle[0].text, "12/12");
  EXPECT_FALSE(loaded.Timer1.Enabled());
}

}  // namespace
}  // namespace tamsel

/*
 * Checks how lamps, heater and fan set the room temperature, first through the two rules called
 * directly and then through the main window's 12-hour step. The lamp rule replaces the stored
 * value with one worked out from the three slots; the fan and heater rule then adds to or takes
 * from that value, so the order of the two matters. Both read their input from window objects,
 * Main1 for the lamps and Blank for the equipment, and leave the result in Main1's temp. The step
 * tests show that plants feel the old value before the new one is computed.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// A slot's lamp as the room-temperature rule reads it.
struct Lamp {
  std::string name;       // the lamp list's shown text
  std::string cycleCode;  // "2" is "24/00" .. "25" is "01/23", "26" "OFF"
  std::string wattageCode;
  std::string cycleText;
};

// An empty slot differs from a hung lamp by name, yet it must earn neither heat nor a bonus.
const Lamp kNone{"", "0", "0", ""};

// Writes the slot's four fields directly, with no click in between, so a test can hang
// combinations such as a lamp whose cycle is not chosen yet.
void Hang(Main1& main1, int slot, const Lamp& lamp) {
  main1.psource[slot].text = lamp.name;
  main1.item[slot] = lamp.cycleCode;
  main1.item2[slot] = lamp.wattageCode;
  main1.coverme2[slot] = lamp.cycleText;
}

// A lamp's heat is its wattage code times 27 minus its cycle code: hps600 gives 5 x (27 - 8) = 95.
// The heats of the distinct lamps are summed, divided by ten, rounded half up and capped at 15;
// the bonuses for differing pairs are added after that cap. Cycle codes 0, 1 and 26 give no heat.
TEST(RoomTemperature, ComesFromTheDistinctLampsAndTheirLightHours) {
  const Lamp hps600{"600w HPS", "8", "5", "18/06"};   // 5 x 19 = 95
  const Lamp mh250{"250w MH", "14", "3", "12/12"};    // 3 x 13 = 39
  const Lamp mh1000{"1000w MH", "2", "6", "24/00"};   // 6 x 25 = 150
  const Lamp hps400{"400w HPS", "8", "4", "18/06"};   // 4 x 19 = 76
  const Lamp hps150{"150w HPS", "16", "2", "10/14"};  // 2 x 11 = 22
  const Lamp off{"600w MH", "26", "5", "OFF"};
  const Lamp noCycle{"70w HPS", "1", "1", "00/00"};
  const Lamp unchosenCycle{"70w HPS", "0", "1", ""};
  // Slots 0 and 1 differing earn 2, slots 1 and 2 earn 2, slots 0 and 2 earn 1, so three different
  // lamps reach 15 + 5 = 20. A shared lamp counts once: 95 + 39 = 134 gives 13, where counting it
  // twice would hit the cap.
  const struct {
    const char* name;
    std::array<Lamp, 3> lamps;
    int temperature;
  } cases[] = {
      {"no lamp anywhere", {kNone, kNone, kNone}, 0},
      {"one lamp, empty slots earn no bonus", {hps600, kNone, kNone}, 10},
      {"two slots share a lamp, one other", {hps600, hps600, mh250}, 13 + 2 + 1},
      {"one lamp over all three", {mh1000, mh1000, mh1000}, 15},
      {"sum 155 rounds to 16, capped at 15",
       {mh1000, Lamp{"70w MH", "22", "1", "5/19"}, kNone},  // 150 + 5
       15 + 2},
      {"sum 145 rounds half up to 15",
       {Lamp{"600w MH", "2", "5", "24/00"}, Lamp{"70w MH", "7", "1", "19/05"}, kNone},  // 125+20
       15 + 2},
      {"sum 125 rounds half up to 13", {Lamp{"600w MH", "2", "5", "24/00"}, kNone, kNone}, 13},
      {"three lamps: 15 at most, and every bonus", {mh1000, hps400, hps150}, 20},
      {"slots 0 and 2 share, 1 differs", {hps400, hps150, hps400}, 10 + 2 + 2},
      {"slot 2 differs from 0 only", {hps400, hps150, hps150}, 10 + 2 + 1},
      {"a lamp switched off adds nothing and blocks its pairs", {hps400, off, hps150}, 10 + 1},
      {"no cycle adds no heat but keeps the bonus", {hps400, noCycle, kNone}, 8 + 2},
      {"no cycle chosen yet likewise", {unchosenCycle, hps150, kNone}, 2 + 2},
      {"names differ by case: two lamps",
       {hps400, Lamp{"400W HPS", "8", "4", "18/06"}, kNone},
       15 + 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestGame t;
    Main1& main1 = t.game.windows.Get<Main1>();
    main1.temp.value = 7;  // last step's value is replaced, not added to
    for (int slot = 0; slot < 3; ++slot) Hang(main1, slot, c.lamps[slot]);
    ComputeRoomTemperature(t.game);
    EXPECT_EQ(main1.temp.value.get(), c.temperature);
  }
}

TEST(RoomTemperature, AClearedSlotsLampGoesOnWarmingTheRoom) {
  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  Hang(main1, 0, {"400w HPS", "8", "4", "18/06"});
  Hang(main1, 1, {"250w MH", "14", "3", "12/12"});
  // Clearing leaves the lamp fields that the rule reads: 76 + 39 = 115, which is 11.5 and rounds
  // up to 12.
  ClearPlantSlot(t.game, 1);
  ComputeRoomTemperature(t.game);
  EXPECT_EQ(main1.temp.value.get(), 12 + 2);  // 76 + 39, and the pair still counts
}

using Item = bool Blank::*;

// Heaters 1 to 4 add 2, 4, 6 and 8; fans 1 to 5 take 2, 3, 4, 7 and 9. Both changes are summed
// before the result is held between 0 and 20. From 20, heater 5 with fan 5 still ends at 20;
// capping before the fan acts would give 20 - 9 = 11.
TEST(RoomTemperature, TheHeaterRaisesAndTheFanLowersItWhenOwned) {
  const struct {
    const char* name;
    int before;
    bool heaterOwned;
    // A null item means that no setting is picked for that device.
    Item heater;
    bool fanOwned;
    Item fan;
    int after;
  } cases[] = {
      {"nothing owned", 9, false, nullptr, false, nullptr, 9},
      {"settings of equipment not owned count nothing", 9, false, &Blank::heater5Enabled, false,
       &Blank::fan5Enabled, 9},
      {"heater 1", 9, true, &Blank::heater1Enabled, false, nullptr, 11},
      {"heater 2", 9, true, &Blank::heater2Enabled, false, nullptr, 13},
      {"heater 3", 9, true, &Blank::heater30Enabled, false, nullptr, 15},
      {"heater 4", 9, true, &Blank::heater40Enabled, false, nullptr, 17},
      {"heater 5 from 15 caps at 20", 15, true, &Blank::heater5Enabled, false, nullptr, 20},
      {"heater off", 9, true, nullptr, false, nullptr, 9},
      {"fan 1", 9, false, nullptr, true, &Blank::fan1Enabled, 7},
      {"fan 2", 9, false, nullptr, true, &Blank::fan2Enabled, 6},
      {"fan 3", 9, false, nullptr, true, &Blank::fan3Enabled, 5},
      {"fan 4", 9, false, nullptr, true, &Blank::fan4Enabled, 2},
      {"fan 5 from 4 stops at 0", 4, false, nullptr, true, &Blank::fan5Enabled, 0},
      {"fan off", 9, false, nullptr, true, nullptr, 9},
      {"heater 3 and fan 2 add 3", 9, true, &Blank::heater30Enabled, true, &Blank::fan2Enabled, 12},
      {"heater 5 and fan 5 from 20: the fan acts before the cap", 20, true, &Blank::heater5Enabled,
       true, &Blank::fan5Enabled, 20},
      {"heater 1 and fan 5 from 18", 18, true, &Blank::heater1Enabled, true, &Blank::fan5Enabled,
       11},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestGame t;
    Blank& blank = t.game.windows.Get<Blank>();
    // Chosen while owned, then possibly never bought: the items alone do not count.
    blank.fanEnabled = blank.heaterEnabled = true;
    if (c.heater) blank.SelectClimateSetting(c.heater);
    if (c.fan) blank.SelectClimateSetting(c.fan);
    blank.heaterEnabled = c.heaterOwned;
    blank.fanEnabled = c.fanOwned;
    Main1& main1 = t.game.windows.Get<Main1>();
    main1.temp.value = c.before;
    ApplyFanAndHeaterSettings(t.game);
    EXPECT_EQ(main1.temp.value.get(), c.after);
  }
}

class RoomTemperatureStep : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  // Runs a whole 12-hour step, with the plant and temperature rules in their real order.
  void Press() { main1().add12time_Click(); }

  testing::SeededTestGame t;
};

TEST_F(RoomTemperatureStep, AFanChosenBetweenStepsActsOnlyAtTheNextStep) {
  main1().pname[0].caption = "Haze";
  main1().status[0].caption = PlantStage::Germinating;
  Hang(main1(), 0, {"1000w MH", "8", "6", "18/06"});  // 114: 11
  Press();
  EXPECT_EQ(main1().temp.value.get(), 11);

  Blank& blank = t.game.windows.Get<Blank>();
  blank.fanEnabled = true;
  blank.SelectClimateSetting(&Blank::fan3Enabled);
  // Choosing a setting changes nothing by itself; the next press works out 11 from the lamp again
  // and then takes 4 for fan 3.
  EXPECT_EQ(main1().temp.value.get(), 11);
  Press();
  EXPECT_EQ(main1().temp.value.get(), 7);
}

TEST_F(RoomTemperatureStep, AStepWithoutPlantsLeavesTheTemperature) {
  Hang(main1(), 0, {"1000w MH", "8", "6", "18/06"});
  // The lamp would give 11, so a 4 that survives the press shows that the temperature was not
  // recomputed.
  main1().temp.value = 4;
  Press();
  EXPECT_EQ(main1().temp.value.get(), 4);
}

// The plants feel the temperature the previous step left before it is recomputed.
TEST_F(RoomTemperatureStep, PlantsReactToLastStepsTemperature) {
  main1().pname[0].caption = "Haze";
  main1().status[0].caption = PlantStage::Germinating;
  t.game.windows.Get<Data>().veg[0] = "20";
  main1().temp.value = 20;
  Press();
  // The count rises from the 20 set above although the same press leaves 0 behind, so the plant
  // rule must run before the lamp rule.
  EXPECT_EQ(t.game.windows.Get<Data>().heatstresscount[0].get(), "1");
  EXPECT_EQ(main1().temp.value.get(), 0) << "no lamp anywhere";
}

}  // namespace
}  // namespace tamsel

/*
 * Checks the counter and flag that record heat stress in each slot. A pass sets the room
 * temperature and runs the update once, so the results depend on the order and number of passes.
 * From 12 up the counter rises for plants at least 14 days in growth, at 11 nothing moves, and at
 * 10 or below it falls towards 0.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

// Counter and flag are compared as a pair, so one expectation covers both and a mismatch in either
// fails it.
struct Stress {
  std::string count;
  int flag;
  bool operator==(const Stress&) const = default;
};

class HeatStress : public ::testing::Test {
 protected:
  Data& data() { return t.game.windows.Get<Data>(); }
  void Pass(int temperature) {
    t.game.windows.Get<Main1>().temp.value = temperature;
    UpdateHeatStress(t.game);
  }
  Stress Slot(int slot) {
    return {data().heatstresscount[slot].get(), data().heatstress[slot].get()};
  }

  testing::TestGame t;
};

// Slot 1's pass sets a counter that has just reached 5 back to 4, its own and slot 2's.
TEST_F(HeatStress, TheThreeSlotsCountAHotSpellAndACoolOneEachInTheirOwnWay) {
  // 14 days is the lowest age that counts up, so a hot pass reaches all three slots.
  for (int slot = 0; slot < 3; ++slot) data().veg[slot] = "14";
  // On the sixth pass slot 0 goes on to 6. Slot 1 rises to 5 and is set back to 4, and slot 2
  // drops from 5 to 4 and then counts up to 5 again. In the cool passes the flag holds at 4 and
  // clears at 3.
  const struct {
    int temperature;
    std::array<Stress, 3> after;
  } passes[] = {
      {12, {{{"1", 0}, {"1", 0}, {"1", 0}}}}, {12, {{{"2", 0}, {"2", 0}, {"2", 0}}}},
      {20, {{{"3", 0}, {"3", 0}, {"3", 0}}}}, {12, {{{"4", 0}, {"4", 0}, {"4", 0}}}},
      {12, {{{"5", 1}, {"4", 1}, {"5", 1}}}}, {12, {{{"6", 1}, {"4", 1}, {"5", 1}}}},
      {12, {{{"7", 1}, {"4", 1}, {"5", 1}}}}, {12, {{{"8", 1}, {"4", 1}, {"5", 1}}}},
      {11, {{{"8", 1}, {"4", 1}, {"5", 1}}}}, {10, {{{"7", 1}, {"3", 0}, {"4", 1}}}},
      {0, {{{"6", 1}, {"2", 0}, {"3", 0}}}},  {10, {{{"5", 1}, {"1", 0}, {"2", 0}}}},
      {10, {{{"4", 1}, {"0", 0}, {"1", 0}}}}, {10, {{{"3", 0}, {"0", 0}, {"0", 0}}}},
  };
  int number = 0;
  for (const auto& pass : passes) {
    SCOPED_TRACE("pass " + std::to_string(++number) + " at " + std::to_string(pass.temperature));
    Pass(pass.temperature);
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Slot(slot), pass.after[slot]) << slot;
  }
}

// The flag follows the counter and not the age: a plant of 0 days standing at 5 gets it in a hot
// pass without counting further.
TEST_F(HeatStress, OnlyVegetativeAgeCountsUpAndOnlyTheCounterCountsDown) {
  const struct {
    const char* name;
    const char* vegDays;
    int temperature;
    Stress before, after;
  } cases[] = {
      {"13.5 days in a hot room", "13.5", 20, {"0", 0}, {"0", 0}},
      {"14 days at 12", "14", 12, {"0", 0}, {"1", 0}},
      {"11 changes nothing", "30", 11, {"3", 1}, {"3", 1}},
      {"a cool room lowers any counter", "0", 10, {"4", 1}, {"3", 0}},
      {"not below 0", "0", 10, {"0", 0}, {"0", 0}},
      {"reaching 5 raises the flag", "14", 12, {"4", 0}, {"5", 1}},
      {"standing at 5 raises it too", "0", 12, {"5", 0}, {"5", 1}},
      {"above 3 the flag stays", "0", 10, {"6", 1}, {"5", 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    data().veg[0] = c.vegDays;
    // Counter and flag are written afresh for each case, so no case depends on the one before it.
    data().heatstresscount[0] = c.before.count;
    data().heatstress[0] = c.before.flag;
    Pass(c.temperature);
    EXPECT_EQ(Slot(0), c.after);
  }
}

}  // namespace
}  // namespace tamsel

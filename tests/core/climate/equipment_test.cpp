/*
 * Checks what the game reads as owned, switched on and set for the humidifier, fan and heater. The
 * state lives in the menu bar's enabled flags: within a group of settings, the disabled item is
 * the current one, and the fan and heater readings follow from it. The tests change the menu
 * through its own handlers or through GiveHumidifier, then read it back with the free functions
 * and look at the main window's sliders.
 */
#include "climate/equipment.h"

#include <gtest/gtest.h>

#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "shell/blank.h"

namespace tamsel {
namespace {

using Item = bool Blank::*;

// The windows are looked up at each use and not held as references, because a test here discards
// the menu bar and reads it again.
class EquipmentTest : public ::testing::Test {
 protected:
  Blank& blank() { return t.game.windows.Get<Blank>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }

  testing::TestGame t;
};

// The humidifier reads as on before it is owned, so being on says nothing about ownership; the
// locked humidity slider shows that it cannot be used yet.
TEST_F(EquipmentTest, ANewMenuBarOwnsNothingWithTheHumidifierOnAndFanAndHeaterOff) {
  EXPECT_FALSE(HumidifierOwned(t.game));
  EXPECT_FALSE(FanOwned(t.game));
  EXPECT_FALSE(HeaterOwned(t.game));
  EXPECT_TRUE(HumidifierOn(t.game));
  EXPECT_EQ(FanSpeed(t.game), 0);
  EXPECT_EQ(HeaterPower(t.game), 0);
  EXPECT_FALSE(main1().humidity.enabled);
  EXPECT_FALSE(main1().temp.enabled);

  blank().fanEnabled = true;  // bought: the speed stays Off until one is chosen
  EXPECT_EQ(FanSpeed(t.game), 0);
  // Ownership goes with the menu bar: once it is discarded, the next read finds a new one without
  // the fan.
  t.game.windows.Discard<Blank>();
  EXPECT_FALSE(FanOwned(t.game)) << "a new game's menu bar starts afresh";
}

// Choices are given as pointers to the menu flags and applied in order, so a later choice in a
// group replaces the earlier one. With fan 5 and then off, the fan 5 item is free again and the
// speed reads 0.
TEST(EquipmentSettings, AChosenSettingBecomesTheGroupsOneDisabledItem) {
  const struct {
    const char* name;
    std::vector<Item> choices;
    int fan, heater;
  } cases[] = {
      {"fan 3", {&Blank::fan3Enabled}, 3, 0},
      {"fan 5 then off", {&Blank::fan5Enabled, &Blank::fanoffEnabled}, 0, 0},
      {"heater items 30 and 40 are powers 3 and 4", {&Blank::heater30Enabled}, 0, 3},
      {"heater 40", {&Blank::heater40Enabled}, 0, 4},
      {"groups are independent",
       {&Blank::heater5Enabled, &Blank::fan1Enabled, &Blank::heater2Enabled},
       1,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestGame t;
    Blank& blank = t.game.windows.Get<Blank>();
    // Both must be owned first, since a setting of equipment not owned is refused.
    blank.fanEnabled = blank.heaterEnabled = true;
    for (Item item : c.choices) blank.SelectClimateSetting(item);
    EXPECT_EQ(FanSpeed(t.game), c.fan);
    EXPECT_EQ(HeaterPower(t.game), c.heater);
    const Item fan[] = {&Blank::fan1Enabled, &Blank::fan2Enabled, &Blank::fan3Enabled,
                        &Blank::fan4Enabled, &Blank::fan5Enabled, &Blank::fanoffEnabled};
    const Item heater[] = {&Blank::heater1Enabled,  &Blank::heater2Enabled,
                           &Blank::heater30Enabled, &Blank::heater40Enabled,
                           &Blank::heater5Enabled,  &Blank::heateroffEnabled};
    int disabled = 0;
    // A cleared flag adds 1. The fan and heater groups have one current item each, so the sum is
    // 2, even when a group was never touched and still stands at off.
    for (Item item : fan) disabled += !(blank.*item);
    for (Item item : heater) disabled += !(blank.*item);
    EXPECT_EQ(disabled, 2) << "one current setting per group";
    EXPECT_TRUE(t.game.windows.IsShowing<Main1>());
  }
}

// A refused choice has no side effect either: the main window, which an accepted choice brings up,
// stays closed.
TEST_F(EquipmentTest, SettingsOfEquipmentNotOwnedCannotBeChosen) {
  blank().SelectClimateSetting(&Blank::fan4Enabled);
  blank().SelectClimateSetting(&Blank::heater5Enabled);
  blank().humidoff_Click();
  EXPECT_EQ(FanSpeed(t.game), 0);
  EXPECT_EQ(HeaterPower(t.game), 0);
  EXPECT_TRUE(HumidifierOn(t.game));
  EXPECT_FALSE(t.game.windows.IsShowing<Main1>());
}

TEST_F(EquipmentTest, TheHumidifierSwitchFreesAndLocksTheSliderKeepingItsValue) {
  GiveHumidifier(t.game);
  EXPECT_TRUE(HumidifierOwned(t.game));
  EXPECT_TRUE(HumidifierOn(t.game));
  EXPECT_TRUE(main1().humidity.enabled);
  // A value chosen by hand, so that the checks below can tell a kept slider from a reset one.
  main1().humidity.value = 55;

  blank().humidoff_Click();
  EXPECT_FALSE(HumidifierOn(t.game));
  // The enabled item is the one that can be chosen next, so after switching off it is the "on"
  // item that is free.
  EXPECT_TRUE(blank().humidonEnabled);
  EXPECT_FALSE(blank().humidoffEnabled);
  EXPECT_FALSE(main1().humidity.enabled);
  EXPECT_EQ(main1().humidity.value.get(), 55);
  EXPECT_TRUE(t.game.windows.IsShowing<Main1>());

  blank().humidon_Click();
  EXPECT_TRUE(HumidifierOn(t.game));
  EXPECT_TRUE(main1().humidity.enabled);
  EXPECT_EQ(main1().humidity.value.get(), 55);
}

// Giving the humidifier a second time puts the switch back to on. The menu pair and the slider
// must change with it, or the menu would offer the state already in force.
TEST_F(EquipmentTest, AHumidifierGivenAgainAfterOffReadsOnWithItsSlider) {
  GiveHumidifier(t.game);
  blank().humidoff_Click();
  GiveHumidifier(t.game);
  EXPECT_TRUE(HumidifierOn(t.game));
  EXPECT_FALSE(blank().humidonEnabled);
  EXPECT_TRUE(blank().humidoffEnabled);
  EXPECT_TRUE(main1().humidity.enabled);
}

}  // namespace
}  // namespace tamsel

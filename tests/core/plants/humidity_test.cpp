/*
 * Checks how the humidity rule moves a plant's health and rating, which advice it writes and when
 * it takes random draws. The fixture puts one plant in slot 1 at 50 for both values and sets the
 * clock past the hour at which the rule starts. A test picks a humidifier setting with
 * OwnHumidifierAt, or leaves the humidifier out, and calls Run, which queues the draws, applies
 * the rule and checks that none are left. Tests that loop over rows share one game, so they must
 * reset what the previous row changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// The tables hold these same pointers, which lets a test compare addresses to see whether advice
// is expected.
constexpr const char* kUpdating = "Updating...";
constexpr const char* kIncrease =
    "It is recommended that you increase the humidity of your grow room.";
constexpr const char* kDecrease =
    "It is recommended that you decrease the humidity of your grow room.";
constexpr const char* kBuyOne =
    "It is recommended that you buy a humidifier to control the humidity of your grow room.";
constexpr double kNoTip = 0.9;  // a tip number of 45: no growing tip follows

class HumidityTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }

  // A plant in slot 1 (still germinating, so no tip reads it); slots 0 and 2 stay empty.
  HumidityTest() {
    data().time = "372";
    main1().pname[1].caption = "Haze";
    main1().status[1].caption = PlantStage::Germinating;
    data().phealth[1] = "50";
    data().rating[1] = "50";
    main1().info.caption = kUpdating;
  }
  // Two windows are involved: Blank holds the flag that a humidifier is there, and Main1 holds its
  // setting. A test that sets only the second still runs the rule without a humidifier.
  void OwnHumidifierAt(int setting) {
    t.game.windows.Get<Blank>().humidifierEnabled = true;
    main1().humidity.value = setting;
  }
  // One tip draw is queued for each of the three slots. Draws that a test pushes itself come out
  // before these, so a draw for the rule must be pushed before calling Run. Pass false when no
  // tips are due or the test has already queued their draws.
  void Run(bool tipsDraw = true) {
    if (tipsDraw) t.desktop.random.Push({kNoTip, kNoTip, kNoTip});
    ApplyHumidity(t.game);
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
  }

  testing::TestGame t;
};

// Health changes by -0.1 up to 10, by -0.05 from 11 to 29, by -0.03 at 71 and 89 and by -0.08 from
// 90. The edges 30 and 70 take both a penalty and the 0.05 gain: 50 - 0.05 + 0.05 is 50, and 50 -
// 0.03 + 0.05 is 50.02. Rating only rises, from 30 to 70.
TEST_F(HumidityTest, TheSettingsBandsMoveHealthAndRating) {
  const struct {
    int setting;
    const char* health;
    const char* rating;
    const char* advice;
  } cases[] = {
      {0, "49.9", "50", kIncrease},      {5, "49.9", "50", kIncrease},
      {10, "49.9", "50", kIncrease},     {11, "49.95", "50", kUpdating},
      {29, "49.95", "50", kUpdating},    {30, "50", "50.05", kUpdating},
      {50, "50.05", "50.05", kUpdating}, {70, "50.02", "50.05", kUpdating},
      {71, "49.97", "50", kUpdating},    {89, "49.97", "50", kUpdating},
      {90, "49.92", "50", kDecrease},    {95, "49.92", "50", kDecrease},
      {100, "49.92", "50", kDecrease},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    // All rows run in one game. Without this reset the second row would start from 49.9, and the
    // row for 11 would still show the advice and button picture left by 10.
    data().phealth[1] = "50";
    data().rating[1] = "50";
    main1().info.caption = kUpdating;
    main1().buttons.file = "\\skin\\buttonsinfo.bmp";
    OwnHumidifierAt(c.setting);
    Run();
    EXPECT_EQ(data().phealth[1].get(), c.health);
    EXPECT_EQ(data().rating[1].get(), c.rating);
    EXPECT_EQ(main1().info.caption.get(), c.advice);
    EXPECT_EQ(main1().buttons.file,
              c.advice == kUpdating ? "\\skin\\buttonsinfo.bmp" : "\\skin\\buttonsinfo3.bmp");
  }
}

// Each change is its own write, so the store clamps between them.
TEST_F(HumidityTest, TheStoreClampsAfterEachChange) {
  const struct {
    int setting;
    const char* before;
    const char* after;
  } cases[] = {
      {30, "0", "0.05"},  // the penalty stops at 0, then the gain applies
      {5, "0.05", "0"},
      {50, "99", "99"},
      {70, "99", "99"},  // 99 - 0.03 + 0.05 would pass 99
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    data().phealth[1] = c.before;
    OwnHumidifierAt(c.setting);
    Run();
    EXPECT_EQ(data().phealth[1].get(), c.after);
  }
}

// The setting 50 adds 0.05 to a plant at 50, so a rule that forgot to skip empty slots would show
// here as a value other than 0.
TEST_F(HumidityTest, EmptySlotsAreNeverTouched) {
  OwnHumidifierAt(50);
  Run();
  for (int slot : {0, 2}) {
    EXPECT_EQ(data().phealth[slot].get(), "0");
    EXPECT_EQ(data().rating[slot].get(), "0");
  }
}

TEST_F(HumidityTest, ASwitchedOffHumidifierKeepsActingWithItsLastSetting) {
  OwnHumidifierAt(50);
  main1().humidity.enabled = false;
  Run();
  EXPECT_EQ(data().phealth[1].get(), "50.05");
  EXPECT_EQ(data().rating[1].get(), "50.05");
}

// The limit itself is still too early: at exactly 360 neither health nor advice changes. The last
// part moves the same game to 372, where the setting 5 costs its 0.1, so the quiet result before
// comes from the clock.
TEST_F(HumidityTest, NothingHappensUntilTheClockPasses360Hours) {
  for (bool humidifier : {false, true}) {
    SCOPED_TRACE(humidifier);
    data().time = "360";
    t.game.windows.Get<Blank>().humidifierEnabled = humidifier;
    Run(/*tipsDraw=*/false);  // neither the humidifier advice nor the tips draw
    EXPECT_EQ(data().phealth[1].get(), "50");
    EXPECT_EQ(main1().info.caption.get(), kUpdating);
  }
  data().time = "372";
  OwnHumidifierAt(5);
  Run();
  EXPECT_EQ(data().phealth[1].get(), "49.9");
}

// The draw is multiplied by 8 and rounded, and 0 brings the advice. 0.0626 gives 0.5008, which
// rounds to 1, so only draws up to 0.0625 count, one sixteenth of the range.
TEST_F(HumidityTest, WithoutAHumidifierOneDrawInSixteenAdvisesBuyingOne) {
  const struct {
    double draw;
    const char* advice;
  } cases[] = {
      {0.0, kBuyOne},
      {0.0625, kBuyOne},  // 0.5 goes to the even neighbour, 0
      {0.0626, kUpdating},
      {0.99, kUpdating},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw);
    main1().info.caption = kUpdating;
    // This draw must be queued before Run adds its three, because the humidifier advice draws
    // ahead of the tips.
    t.desktop.random.Push(c.draw);
    Run();
    EXPECT_EQ(main1().info.caption.get(), c.advice);
    EXPECT_EQ(data().phealth[1].get(), "50");
    EXPECT_EQ(data().rating[1].get(), "50");
  }
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
}

// The setting 95 first writes the advice to lower the humidity, then the tip for slot 0 overwrites
// it, although that slot is empty. The health loss of 0.08 stays. Finding the text at position 0
// means that the caption starts with it.
TEST_F(HumidityTest, TheGrowingTipsFollowAndMayReplaceTheAdvice) {
  OwnHumidifierAt(95);
  t.desktop.random.Push({4 / 50.0, kNoTip, kNoTip});  // slot 0 draws the fan tip
  Run(/*tipsDraw=*/false);
  EXPECT_EQ(main1().info.caption.get().rfind("Purchasing a fan", 0), 0u);
  EXPECT_EQ(data().phealth[1].get(), "49.92");
}

}  // namespace
}  // namespace tamsel

/*
 * Checks the rule that keeps a lamp far enough above its plant. The tests place plants and lamps
 * in the three slots, release a slider or run a step, and then compare three things: the distances
 * kept as text in ld, the sliders themselves and the plants' health. The text changes at once,
 * while the sliders follow when a short timer fires, so a test that reads a raised slider must
 * first advance the fake clock. A burn shows as one point of health lost, a message box and the
 * same message on the info line.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "fake_ports.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

// The full message expected for a lamp; it has to match both the box and the info line word for
// word.
std::string BurnText(const std::string& lamp) {
  return "Your " + lamp +
         " light was too close to the plant causing burn marks on the leaves. The light has "
         "been moved.";
}

// Main1 and Data are fetched once and held by reference, so these tests must not discard either
// window while they run.
class LampDistance : public ::testing::Test {
 protected:
  // A plant of the given height under a lamp hung at the given distance.
  void Place(int slot, const std::string& height, int distance, const std::string& lamp) {
    main1.pname[slot].caption = "Haze";
    main1.pheight[slot].caption = height;
    main1.psource[slot].text = lamp;
    // The lamp name goes into both psource and coverme, so the two agree on what hangs over the
    // slot.
    main1.coverme[slot] = lamp;
    main1.plight[slot].enabled = true;
    main1.plight[slot].value = distance;
    // Health starts at 50, so a single burn reads 49 and a second one would show as 48.
    data.phealth[slot] = "50";
  }
  std::array<std::string, 3> Copies() const {
    return {main1.ld[0].get(), main1.ld[1].get(), main1.ld[2].get()};
  }
  std::array<int, 3> Sliders() const {
    return {main1.plight[0].value.get(), main1.plight[1].value.get(), main1.plight[2].value.get()};
  }
  std::array<std::string, 3> Health() const {
    return {data.phealth[0].get(), data.phealth[1].get(), data.phealth[2].get()};
  }
  bool BoxShowing() { return t.game.windows.IsShowing<Omsgbox>(); }

  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  Data& data = t.game.windows.Get<Data>();
};

// The expected minimum is the height rounded to a whole number, then its full tens, with 10 as the
// limit. So 9.4 becomes 9 and needs 0, 9.5 becomes 10 and needs 1, 99.4 becomes 99 and needs 9,
// and 180 stops at 10.
TEST_F(LampDistance, ALampTooCloseForTheHeightIsMovedUpWithOneBurn) {
  struct Case {
    const char* height;
    int distance;
    const char* lamp;
    const char* copy;
    bool burnt;
  };
  // The rows also show that the minimum is a lower bound, since a lamp at 6 over a plant of 25
  // stays at 6, and that a slot with the lamp "None" is neither moved nor burnt.
  const std::vector<Case> cases = {
      {"9.4", 0, "400w HPS", "0", false},  {"9.5", 0, "400w HPS", "1", true},
      {"10.5", 0, "400w HPS", "1", true},  {"19.5", 1, "70w MH", "2", true},
      {"25", 0, "400w HPS", "2", true},    {"25", 2, "400w HPS", "2", false},
      {"25", 6, "400w HPS", "6", false},   {"99.4", 3, "1000w HPS", "9", true},
      {"180", 0, "1000w HPS", "10", true}, {"55", 0, "None", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.height) + " at " + std::to_string(c.distance) + " " + c.lamp);
    // A box left open by the case before would make BoxShowing() true for a lamp that did not
    // burn.
    t.game.windows.Hide<Omsgbox>();
    // A known text on the info line lets the cases without a burn prove that the line was left
    // alone.
    main1.info.caption = "Updating...";
    Place(1, c.height, c.distance, c.lamp);
    main1.plight_MouseUp(1, 0);

    EXPECT_EQ(main1.ld[1].get(), c.copy);
    EXPECT_EQ(data.phealth[1].get(), c.burnt ? "49" : "50");
    EXPECT_EQ(BoxShowing(), c.burnt);
    if (c.burnt) {
      EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), BurnText(c.lamp));
      EXPECT_EQ(main1.info.caption.get(), BurnText(c.lamp));
      EXPECT_EQ(main1.buttons.file, "\\skin\\buttonscross.bmp");
    } else {
      EXPECT_EQ(main1.info.caption.get(), "Updating...");
    }
  }
}

// Slot 0 needs 3 and slot 2 needs 4, so both lamps rise, but health falls in slot 0 alone and the
// box names its lamp. Slot 1 already hangs higher than its plant needs and keeps its 4.
TEST_F(LampDistance, OnlyTheFirstRaisedSlotBurnsAndTheOthersMoveSilently) {
  Place(0, "30", 0, "400w HPS");
  Place(1, "5", 4, "250w HPS");
  Place(2, "45", 1, "600w MH");
  main1.plight_MouseUp(1, 0);
  EXPECT_EQ(Copies(), (std::array<std::string, 3>{"3", "4", "4"}));
  EXPECT_EQ(Health(), (std::array<std::string, 3>{"49", "50", "50"}));
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), BurnText("400w HPS"));
}

// Sharing is settled before the minimum is applied. In the second case the released slider gives
// both sharers 7, then the plant of 85 needs 8, and both end at 8.
TEST_F(LampDistance, SlotsOnOneLampShareTheLargestDistance) {
  struct Case {
    const char* name;
    std::array<const char*, 3> lamps;
    std::array<const char*, 3> heights;
    std::array<int, 3> distances;
    int released;
    std::array<std::string, 3> copies;
  };
  // The pair 9 and 10 is there because the distances are kept as text: compared as strings, "9"
  // would come out above "10".
  const std::vector<Case> cases = {
      {"the sharer follows the released slider",
       {"400w HPS", "400w HPS", "600w MH"},
       {"5", "5", "5"},
       {2, 7, 3},
       1,
       {"7", "7", "3"}},
      {"then both rise to the taller plant's minimum",
       {"400w HPS", "400w HPS", "600w MH"},
       {"85", "5", "5"},
       {2, 7, 3},
       1,
       {"8", "8", "3"}},
      {"a plant needing 10 lifts its partner at 9",
       {"1000w MH", "1000w MH", "70w HPS"},
       {"100", "5", "5"},
       {9, 9, 0},
       2,
       {"10", "10", "0"}},
      {"unreleased sharers take the larger distance",
       {"250w HPS", "250w HPS", "600w MH"},
       {"5", "5", "5"},
       {3, 6, 2},
       2,
       {"6", "6", "2"}},
      {"ten is larger than nine",
       {"250w HPS", "600w MH", "250w HPS"},
       {"5", "5", "5"},
       {9, 1, 10},
       1,
       {"10", "1", "10"}},
      {"all three follow the released slider",
       {"400w MH", "400w MH", "400w MH"},
       {"5", "5", "5"},
       {8, 1, 4},
       2,
       {"4", "4", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int s = 0; s < 3; ++s) Place(s, c.heights[s], c.distances[s], c.lamps[s]);
    main1.plight_MouseUp(c.released, 0);
    EXPECT_EQ(main1.pchanged.get(), std::to_string(c.released));
    EXPECT_EQ(Copies(), c.copies);
    EXPECT_EQ(Sliders(), c.distances);  // the sliders wait for the timer
    // The timer behind pchange fires within these 100 milliseconds, copies the texts to the
    // sliders and switches itself off.
    t.desktop.clock.Advance(100);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(std::to_string(Sliders()[s]), c.copies[s]) << s;
    EXPECT_FALSE(main1.pchange.Enabled());
  }
}

// While changeinprogress is set, a run takes the slider values into ld and stops there. The plant
// of 50 under a lamp at 0 would otherwise be raised and burnt.
TEST_F(LampDistance, ANestedRunOnlyCopiesTheSlidersIn) {
  Place(0, "50", 0, "400w HPS");
  main1.changeinprogress = 1;
  ApplyLightDistances(t.game);
  EXPECT_EQ(Copies(), (std::array<std::string, 3>{"0", "0", "0"}));
  main1.plight[0].value = 3;
  ApplyLightDistances(t.game);
  EXPECT_EQ(main1.ld[0].get(), "3");
  EXPECT_EQ(data.phealth[0].get(), "50");
  EXPECT_FALSE(main1.pchange.Enabled());
  // The flag is still 1 afterwards: the nested run leaves it for whoever set it.
  EXPECT_EQ(main1.changeinprogress.get(), 1);
}

// The plant of 50 would need its lamp raised, so an index of 3 or -1 that got through would show
// in ld and in the health as well as in pchanged.
TEST_F(LampDistance, ASliderIndexOutsideTheThreeSlotsIsIgnored) {
  Place(0, "50", 0, "400w HPS");
  main1.plight_MouseUp(3, 0);
  main1.plight_MouseUp(-1, 0);
  EXPECT_EQ(main1.pchanged.get(), "0");
  EXPECT_EQ(main1.ld[0].get(), "0");
  EXPECT_EQ(data.phealth[0].get(), "50");
}

// Runs the rule as part of a whole time step, where a height of 42 calls for a distance of 4.
TEST(LampDistanceStep, TheStepRaisesTheLampAndItsBoxHoldsBackTheNextPress) {
  testing::SeededTestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  Data& data = t.game.windows.Get<Data>();
  main1.pname[0].caption = "Haze";
  main1.status[0].caption = "Flowering";
  main1.pheight[0].caption = "42";
  main1.psource[0].text = "600w HPS";
  main1.coverme[0] = "600w HPS";
  main1.plight[0].enabled = true;
  data.phealth[0] = "80";
  // The health is set in the store and on the main window's bar, so both start the step with the
  // same value.
  main1.phealth[0].value = 80;

  main1.add12time_Click();
  EXPECT_EQ(data.time.get(), "12");
  EXPECT_EQ(main1.ld[0].get(), "4");
  EXPECT_TRUE(t.game.windows.IsShowing<Omsgbox>());
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), BurnText("600w HPS"));
  t.desktop.clock.Advance(100);
  EXPECT_EQ(main1.plight[0].value.get(), 4);

  // The burn box is still open, so this press does nothing and the clock stays at 12.
  main1.add12time_Click();
  EXPECT_EQ(data.time.get(), "12");
}

}  // namespace
}  // namespace tamsel

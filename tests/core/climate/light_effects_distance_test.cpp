/*
 * Checks one step of the rule that lets lamp distance act on plants. A vegetating plant whose
 * distance slider is enabled takes one random draw and changes in health, rating or height by
 * distance and age, while a flowering plant reacts at distance 4 alone. Each test places its
 * plants, scripts exactly the draws the step will take, runs the rule and compares the stored
 * numbers and the message. The message line is shared by all slots, so a later plant's text
 * replaces an earlier one's.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "kernel/numbers.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

// Put into the message line before each run, so a step that says nothing can be told from one that
// writes a message.
constexpr const char* kUntouched = "Updating...";

std::string TooClose(const std::string& lamp, const std::string& strain) {
  return "Your " + lamp + " light is too close to your " + strain + " plant.";
}

class LightEffects : public ::testing::Test {
 protected:
  // A vegetating plant with health 50 shown as 50, rating 20 and height 10.
  void Place(int slot, const std::string& strain, const std::string& vegDays, int distance,
             const std::string& lamp = "400w HPS") {
    main1.pname[slot].caption = strain;
    main1.status[slot].caption = "Vegetating";
    main1.psource[slot].text = lamp;
    main1.coverme[slot] = lamp;
    main1.plight[slot].enabled = true;
    main1.plight[slot].value = distance;
    main1.pheight[slot].caption = "10";
    main1.phealth[slot].value = 50;
    data.veg[slot] = vegDays;
    data.phealth[slot] = "50";
    data.rating[slot] = "20";
  }
  // The difficulty must be selected before the rule runs, as it decides the size of some losses,
  // the wording of the advice and whether a box opens.
  void Run(Difficulty difficulty) {
    t.game.windows.Get<Level>().Select(difficulty);
    main1.info.caption = kUntouched;
    ApplyLightEffects(t.game);
  }
  double Health(int slot) const { return LeadingNumber(data.phealth[slot].get()); }
  double Rating(int slot) const { return LeadingNumber(data.rating[slot].get()); }
  double Height(int slot) const { return LeadingNumber(main1.pheight[slot].caption.get()); }
  bool BoxShowing() { return t.game.windows.IsShowing<Omsgbox>(); }

  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  Data& data = t.game.windows.Get<Data>();
};

TEST_F(LightEffects, AVegetatingPlantFeelsItsLampByDistanceAndAge) {
  struct Case {
    Difficulty difficulty;
    const char* vegDays;
    int distance;
    double health;
    double rating;
    bool advised;
    bool box;
  };
  // The rows stand on both sides of the age limits at 5, 10, 30 and 40 days. A seedling at
  // distance 1 gains 0.1 health and 1 rating; at 0 the lamp also costs an expert 10 and 5, so 50 +
  // 0.1 - 10 = 40.1 and 20 + 1 - 5 = 16. At distance 5 the gain of 0.1 is there at 30.5 and 39.5
  // days, but neither at 30 nor at 40.
  const std::vector<Case> cases = {
      {Difficulty::Novice, "5", 0, 45, 18.5, true, true},
      {Difficulty::Intermediate, "0", 0, 40.1, 16, true, false},
      {Difficulty::Expert, "5", 0, 40.1, 16, true, false},
      {Difficulty::Expert, "3", 1, 50.1, 21, false, false},
      {Difficulty::Novice, "5", 2, 50.1, 21, false, false},
      {Difficulty::Expert, "5.5", 1, 50, 20, false, false},
      {Difficulty::Expert, "9.5", 2, 50, 20, false, false},
      {Difficulty::Expert, "10", 1, 47, 19, true, false},
      {Difficulty::Novice, "10", 1, 47, 19.5, true, false},
      {Difficulty::Expert, "30", 3, 49.9, 20, false, false},
      {Difficulty::Expert, "30.5", 3, 50, 20, false, false},
      {Difficulty::Expert, "30", 4, 50.2, 20, false, false},
      {Difficulty::Expert, "30", 5, 50, 20, false, false},
      {Difficulty::Expert, "30.5", 5, 50.1, 20, false, false},
      {Difficulty::Expert, "39.5", 5, 50.1, 20, false, false},
      {Difficulty::Expert, "40", 5, 50, 20, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vegDays) + " days at " + std::to_string(c.distance));
    // The window outlives a row, so a box opened by the first row would still be showing in the
    // next ones.
    t.game.windows.Hide<Omsgbox>();
    Place(1, "Haze", c.vegDays, c.distance);
    t.desktop.random.Push(0.5);
    Run(c.difficulty);
    EXPECT_NEAR(Health(1), c.health, 1e-9);
    EXPECT_NEAR(Rating(1), c.rating, 1e-9);
    EXPECT_EQ(main1.info.caption.get(), c.advised ? TooClose("400w HPS", "Haze") : kUntouched);
    if (c.advised) {
      EXPECT_EQ(main1.buttons.file, "\\skin\\buttonsinfo3.bmp");
    }
    EXPECT_EQ(BoxShowing(), c.box);
    EXPECT_EQ(Height(1), 10);
    // The single scripted draw must be used up, even at distances where the plant does not
    // stretch.
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
  }
}

// With no lamp text the loss for closeness falls away and the gain of 0.1 health and 1 rating is
// left, which is the other part of the 40.1 and 16 in the table above.
TEST_F(LightEffects, ASeedlingWithoutALampTextOnlyGainsFromTheCloseLamp) {
  Place(0, "Haze", "2", 0, "");
  t.desktop.random.Push(0.5);
  Run(Difficulty::Expert);
  EXPECT_NEAR(Health(0), 50.1, 1e-9);
  EXPECT_NEAR(Rating(0), 21, 1e-9);
  EXPECT_EQ(main1.info.caption.get(), kUntouched);
}

TEST_F(LightEffects, OneBoxAStepNamesTheFirstNoviceSeedling) {
  Place(0, "Haze", "1", 0, "250w MH");
  Place(2, "Kaya", "4", 0, "600w HPS");
  t.desktop.random.Push({0.5, 0.5});
  Run(Difficulty::Novice);
  // Both seedlings are too close. The box keeps the text of slot 0, while the message line ends
  // with slot 2, which is treated last.
  EXPECT_TRUE(BoxShowing());
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), TooClose("250w MH", "Haze"));
  EXPECT_EQ(main1.info.caption.get(), TooClose("600w HPS", "Kaya"));
  for (int slot : {0, 2}) {
    EXPECT_NEAR(Health(slot), 45, 1e-9) << slot;
    EXPECT_NEAR(Rating(slot), 18.5, 1e-9) << slot;
  }
}

TEST_F(LightEffects, AFarLampStretchesThePlantAndCostsHealthFromTheBar) {
  struct Case {
    int distance;
    double draw;
    bool blocked;
    double height;
    double bar;
    double health;
  };
  // Stretch grows with distance, from 0.08 at 6 to 0.3 at 10, and stops at 5. A blocker prevents
  // the stretch at 9 but not the loss of 0.1 health, which starts at that distance.
  const std::vector<Case> cases = {
      {10, 0.75, false, 10.3, 50, 49.9}, {9, 0.1, false, 10.2, 60, 59.9},
      {9, 0.75, true, 10, 40, 39.9},     {8, 0.75, false, 10.15, 50, 50},
      {7, 0.75, false, 10.1, 50, 50},    {6, 0.8, false, 10.08, 50, 50},
      {5, 0.99, false, 10, 50, 50},      {2, 0.99, false, 10, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("distance " + std::to_string(c.distance) + " draw " + std::to_string(c.draw));
    Place(0, "Haze", "20", c.distance);
    data.blocker[0] = c.blocked ? 1 : 0;
    // The bar is changed after placing, while the stored health stays 50. A result of 59.9 from a
    // bar of 60 thus shows that the loss is taken from the bar and written to the store.
    main1.phealth[0].value = c.bar;
    t.desktop.random.Push(c.draw);
    Run(Difficulty::Expert);
    EXPECT_NEAR(Height(0), c.height, 1e-9);
    EXPECT_NEAR(Health(0), c.health, 1e-9);
  }
}

TEST_F(LightEffects, TheTooFarMessageExplainsStretchingToANovice) {
  const std::string expert = "Your 1000w MH light is too far away from your Haze plant.";
  for (auto [difficulty, text] : std::vector<std::pair<Difficulty, std::string>>{
           {Difficulty::Novice, expert + " This will cause the plant to stretch for the light."},
           {Difficulty::Intermediate, expert},
           {Difficulty::Expert, expert}}) {
    Place(1, "Haze", "50", 10, "1000w MH");
    // The message must name the lamp from the slot's stored lamp name and not from the text its
    // list shows, so the two are made to differ.
    main1.psource[1].text = "a lamp list showing another text";
    t.desktop.random.Push(0.5);
    Run(difficulty);
    EXPECT_EQ(main1.info.caption.get(), text);
    EXPECT_EQ(main1.buttons.file, "\\skin\\buttonsinfo3.bmp");
  }
}

TEST_F(LightEffects, ANonVegetatingOrUnlitSlotIsLeftAloneWithoutADraw) {
  Place(0, "Haze", "5", 0);
  // Each slot fails one condition: slot 0 has a disabled slider, slot 1 is only germinated and
  // slot 2 flowers at a distance other than 4.
  main1.plight[0].enabled = false;
  Place(1, "Kaya", "5", 10);
  main1.status[1].caption = "Germinated";
  Place(2, "Afghan", "30", 3);
  main1.status[2].caption = "Flowering";
  Run(Difficulty::Expert);  // no draw scripted: none may be taken
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(data.phealth[slot].get(), "50") << slot;
    EXPECT_EQ(data.rating[slot].get(), "20") << slot;
  }
  EXPECT_EQ(main1.info.caption.get(), kUntouched);
}

TEST_F(LightEffects, AFloweringPlantAtFourHasItsLampMovedToFive) {
  Place(2, "Haze", "60", 4, "600w MH");
  main1.status[2].caption = "Flowering";
  main1.plight[2].enabled = false;  // also without a lamp chosen since the last load
  main1.psource[2].text = "";
  main1.ld[2] = "4";
  Run(Difficulty::Novice);
  // The slider moves from 4 to 5 but its copy keeps 4. The plant pays 5 health and 3 rating, even
  // though its slider is disabled and its lamp list is empty.
  EXPECT_EQ(main1.plight[2].value.get(), 5);
  EXPECT_EQ(main1.ld[2].get(), "4");
  EXPECT_EQ(main1.info.caption.get(), TooClose("600w MH", "Haze"));
  EXPECT_EQ(main1.buttons.file, "\\skin\\buttonsinfo3.bmp");
  EXPECT_EQ(data.phealth[2].get(), "45");
  EXPECT_EQ(data.rating[2].get(), "17");

  // The distance rules' pending refresh brings the copy back onto the slider.
  main1.pchange.SetEnabled(true);
  t.desktop.clock.Advance(100);
  EXPECT_EQ(main1.plight[2].value.get(), 4);
}

TEST_F(LightEffects, AFloweringPlantAtOtherDistancesOrAnEmptySlotIsLeftAlone) {
  Place(0, "Haze", "60", 3);
  main1.status[0].caption = "Flowering";
  // This slot stands at 4, the distance that would move the lamp, so only the strain caption keeps
  // it out of the rule.
  Place(1, "No Strain Loaded", "0", 4);
  main1.status[1].caption = "Flowering";
  main1.plight[1].enabled = false;
  Run(Difficulty::Expert);
  EXPECT_EQ(main1.plight[0].value.get(), 3);
  EXPECT_EQ(main1.plight[1].value.get(), 4);
  EXPECT_EQ(data.phealth[0].get(), "50");
  EXPECT_EQ(data.phealth[1].get(), "50");
  EXPECT_EQ(main1.info.caption.get(), kUntouched);
}

}  // namespace
}  // namespace tamsel

/*
 * Checks how a plant's sex comes to light in a time step, how the result is announced and where
 * the plant ends up. Place writes a slot into the main window and the data store, Reveal scripts
 * the chance draws and runs RevealPlantSex, and the tests read back captions, message box, advice
 * line and lab. A female keeps her slot and is also listed in the lab and the harvest window; a
 * male leaves his. MarkFeminizedStrains rewrites the stored sex, so it has to run before the
 * reveal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_ports.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

constexpr const char* kNoticeIcon = "\\skin\\buttonsinfo2.bmp";

class SexRevealTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  // Fetched anew on each call, because the male test discards this window between cases and must
  // then write to the fresh one.
  Breedinglab& lab() { return t.game.windows.Get<Breedinglab>(); }
  std::string box() { return testing::LastOrdinaryText(t.game); }
  std::string advice() { return main1().info.caption.get(); }

  // data().psex holds the plant's real sex, main1().psex what the player sees. Putting the caption
  // back to "n/a" lets a table of cases reuse one slot: without it a "Female" from one case would
  // still stand in the next.
  void Place(int slot, const char* strain, const char* sex, const char* vegDays) {
    main1().pname[slot].caption = strain;
    main1().status[slot].caption = PlantStage::Vegetating;
    main1().psex[slot].caption = "n/a";
    data().psex[slot] = sex;
    data().veg[slot] = vegDays;
  }
  // One draw per slot, empty slots included.
  void Reveal(double slot0, double slot1 = 0, double slot2 = 0) {
    t.desktop.random.Push({slot0, slot1, slot2});
    RevealPlantSex(t.game);
    // A leftover draw would mean a slot was passed over without drawing, which would shift later
    // slots onto the wrong numbers.
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
  }

  testing::TestGame t;
};

TEST_F(SexRevealTest, TheSexShowsByChanceFrom27DaysAndSurelyFrom35) {
  struct Case {
    const char* vegDays;
    double draw;
    bool revealed;
  };
  // The draw is one of five equal values and the 5 reveals: 0.79 x 5 = 3.95 still lies in the
  // fourth fifth, while 0.8 x 5 = 4 opens the last.
  const Case cases[] = {
      {"26.5", 0.99, false},  // too young whatever the draw
      {"27", 0.79, false},    // 0.79 draws a 4
      {"27", 0.8, true},      // from 0.8 the draw is a 5
      {"34.5", 0.99, true},   //
      {"34.5", 0.5, false},   //
      {"35", 0.0, true},      // from 35 days it shows at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.vegDays) + " days, draw " + std::to_string(c.draw));
    Place(1, "Haze", "f", c.vegDays);
    Reveal(0, c.draw);
    EXPECT_EQ(main1().psex[1].caption.get(), c.revealed ? "Female" : "n/a");
  }
}

TEST_F(SexRevealTest, AFemaleIsAnnouncedAndOfferedToTheLabAndTheEarlyHarvest) {
  Place(2, "Haze", "f", "30");
  Reveal(0, 0, 0.9);
  const std::string text = "Your Haze plant is a female.";
  EXPECT_TRUE(t.game.windows.IsShowing<Omsgbox>());
  EXPECT_EQ(box(), text);
  EXPECT_EQ(advice(), text);
  EXPECT_EQ(main1().buttons.file, kNoticeIcon);
  EXPECT_EQ(t.game.windows.Get<Stashharvest>().femname[2].caption.get(), "Haze");
  EXPECT_EQ(lab().femnem[2].caption.get(), "Haze");
  EXPECT_TRUE(lab().pollinate[2].enabled);
  EXPECT_EQ(main1().psex[2].caption.get(), "Female");
  EXPECT_EQ(main1().pname[2].caption.get(), "Haze");

  Reveal(0, 0, 0.9);  // revealed once only
  EXPECT_EQ(main1().psex[2].caption.get(), "Female");
}

TEST_F(SexRevealTest, AMaleTakesTheFirstFreeMalePlaceOrIsRemovedWhenNoneIsFree) {
  struct Case {
    std::vector<const char*> placesBefore;
    std::vector<const char*> placesAfter;
    const char* box;
    const char* advice;
  };
  const char* moved =
      "Your Skunk plant is male, it will now be moved to the breeding lab so it does not "
      "unintentionally pollinate any females. To access the breeding lab select 'View' then "
      "'Breeding Lab' from the top menu.";
  const char* movedAdvice =
      "Your Skunk plant is male. So that it does not unintentionally pollinate any females it "
      "will now be moved to breeding room.";
  const char* removed =
      "Your Skunk plant is a male and will now be removed. This plant will not be moved to the "
      "breeding room as there is no more space.";
  const Case cases[] = {
      {{"Empty", "Empty", "Empty", "Empty", "Empty"},
       {"Skunk", "Empty", "Empty", "Empty", "Empty"},
       moved,
       movedAdvice},
      {{"Haze", "Empty", "Kush", "Empty", "Empty"},
       {"Haze", "Skunk", "Kush", "Empty", "Empty"},
       moved,
       movedAdvice},
      {{"Haze", "Kush", "Afghan", "Haze", "Kush"},
       {"Haze", "Kush", "Afghan", "Haze", "Kush"},
       removed,
       removed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placesBefore[1]);
    t.game.windows.Discard<Breedinglab>();
    for (int i = 0; i < 5; ++i) lab().pname[i].caption = c.placesBefore[i];
    // Filled again for every case, because the reveal empties the slot whether the male is moved
    // or removed. At 35 days the draw has no say, so a 0 will do.
    Place(0, "Skunk", "m", "35");
    Reveal(0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(lab().pname[i].caption.get(), c.placesAfter[i]);
    EXPECT_TRUE(t.game.windows.IsShowing<Omsgbox>());
    EXPECT_EQ(box(), c.box);
    EXPECT_EQ(advice(), c.advice);
    EXPECT_EQ(main1().buttons.file, kNoticeIcon);
    EXPECT_EQ(main1().pname[0].caption.get(), kNoStrainLoaded);
    EXPECT_EQ(lab().femnem[0].caption.get(), "Empty");
  }
}

// Slots are handled in ascending order and share one advice line, so the male's text from slot 1
// replaces the female's from slot 0, while both plants keep their own outcome.
TEST_F(SexRevealTest, TwoRevealsInOneStepLeaveTheLaterSlotsTexts) {
  Place(0, "Haze", "f", "35");
  Place(1, "Skunk", "m", "35");
  Reveal(0, 0);
  EXPECT_EQ(main1().psex[0].caption.get(), "Female");
  EXPECT_EQ(main1().pname[1].caption.get(), kNoStrainLoaded);
  EXPECT_EQ(lab().pname[0].caption.get(), "Skunk");
  EXPECT_EQ(advice(),
            "Your Skunk plant is male. So that it does not unintentionally pollinate any females "
            "it will now be moved to breeding room.");
}

TEST_F(SexRevealTest, AnUnknownGenotypeRevealsNothing) {
  Place(0, "Haze", "", "35");
  Reveal(0);
  EXPECT_EQ(main1().psex[0].caption.get(), "n/a");
  EXPECT_EQ(main1().pname[0].caption.get(), "Haze");
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
}

TEST_F(SexRevealTest, FeminizedStrainsAndSuperstrainsAreMadeFemale) {
  struct Case {
    const char* strain;
    const char* sexAfter;
  };
  // Case matters: "Kaya" is made female but "kaya" is not. Capital "STR" counts at the start of a
  // name or inside it, as in "STR8" and "MySTRain", while "Str8" stays male.
  const Case cases[] = {
      {"Venus", "f"},      {"Kaya", "f"}, {"Northern Bright", "f"}, {"PPP", "f"},
      {"Snow White", "f"}, {"STR8", "f"}, {"MySTRain", "f"},        {"Str8", "m"},
      {"kaya", "m"},       {"Haze", "m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strain);
    Place(2, c.strain, "m", "10");
    Place(0, "Haze", "m", "10");
    MarkFeminizedStrains(t.game);
    EXPECT_EQ(data().psex[2].get(), c.sexAfter);
    EXPECT_EQ(data().psex[0].get(), "m");
  }
}

TEST_F(SexRevealTest, AFeminizedSeedDrawnMaleEndsFemale) {
  Place(1, "Kaya", "m", "10");
  MarkFeminizedStrains(t.game);
  // The stored sex is "f" by now. Were the reveal to run before the marking, the plant would be
  // taken for a male and moved out of its slot.
  data().veg[1] = "35";
  Reveal(0, 0);
  EXPECT_EQ(main1().psex[1].caption.get(), "Female");
  EXPECT_EQ(lab().femnem[1].caption.get(), "Kaya");
}

}  // namespace
}  // namespace tamsel

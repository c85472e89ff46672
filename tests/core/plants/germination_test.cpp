/*
 * Follows a seed from sowing to sprouting, to its removal as a dud, or to its death when it stays
 * unpotted. Some tests press the twelve-hour button and so run the whole step; the others call a
 * single rule on prepared slots. The game hour in Data is compared with the due hour in pgerm,
 * while dudcount and unplant count the steps of a dud and of an unpotted sprout. Results show up
 * in the slot's status and name, the message box and the advice line.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_ports.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/compost.h"

namespace tamsel {
namespace {

// The advice is compared in full, so a change of wording in the game has to be made here as well.
constexpr const char* kNoviceHint =
    "It has been 12 hours since you started germinating. Any seeds that germinate will need to be "
    "placed in soil immediately, to buy soil click on the fourth option button at the top. Keep "
    "clicking '+ 12:00' to germinate the seed.";
constexpr const char* kExpertHint =
    "It has been 12 hours since you started germinating. Any seeds that gerimate will need to be "
    "placed in the growing medium immediately.";
constexpr const char* kNoviceGerminated =
    "Your Haze has germinated. You can buy soil by clicking on the pot button option, then 'Buy "
    "Compost/Pots'. Once you have bought compost select a strain on the plant tab, click the pot "
    "option again, select your compost and click 'ok' to plant.";

class GerminationTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  Level& level() { return t.game.windows.Get<Level>(); }
  // Reads the caption whether or not the box is on screen. Check BoxShowing as well where a step
  // must have raised the message.
  std::string Box() { return t.game.windows.Get<Omsgbox>().otext.caption.get(); }
  bool BoxShowing() { return t.game.windows.IsShowing<Omsgbox>(); }

  // Takes the due hour as text because pgerm holds either an hour or the word DUD.
  void Sow(int slot, const char* strain, const char* dueHour) {
    main1().pname[slot].caption = strain;
    main1().status[slot].caption = PlantStage::Germinating;
    main1().pselect[slot].enabled = true;
    data().pgerm[slot] = dueHour;
  }
  // One whole step; the box is closed first, as the player would.
  void Press() {
    t.game.windows.Hide<Omsgbox>();
    // Runs the same handler as the button, so the clock and the other step rules move along with
    // the germination rules.
    main1().add12time_Click();
  }

  testing::SeededTestGame t;
};

TEST_F(GerminationTest, ANoviceSeedSproutsAndDiesUnpotted) {
  level().novice = true;
  data().gametype = "sim";
  // The clock gains 12 hours per press, so a seed due at 36 sprouts in the third one.
  Sow(0, "Haze", "36");

  Press();
  EXPECT_EQ(main1().info.caption.get(), kNoviceHint);
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
  Press();
  EXPECT_EQ(data().time.get(), "24");
  // The twelve-hour hint has given way to the general advice, since hour 24 is neither hour 12 nor
  // the due hour.
  EXPECT_EQ(main1().info.caption.get(), "Keep clicking '+ 12:00' to germinate your seed.");
  EXPECT_FALSE(t.game.windows.IsShowing<Compost>());

  Press();
  EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Germinated);
  EXPECT_TRUE(t.game.windows.IsShowing<Compost>());
  EXPECT_TRUE(BoxShowing());
  EXPECT_EQ(Box(), "Your Haze has germinated, it now needs to be planted in compost.");
  EXPECT_EQ(main1().info.caption.get(), kNoviceGerminated);
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo2.bmp");
  EXPECT_EQ(main1().pselect[0].value.get(), 1);
  // The sprouting step already counts as the first unpotted one.
  EXPECT_EQ(data().unplant[0].get(), "1");

  // These six presses raise the count from 1 to 7, which the seedling survives. The next one, at
  // hour 120, is the eighth and kills it.
  for (const char* hours : {"48", "60", "72", "84", "96", "108"}) {
    Press();
    EXPECT_EQ(data().time.get(), hours);
    EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Germinated) << hours;
  }
  Press();
  EXPECT_EQ(data().time.get(), "120");
  EXPECT_EQ(main1().pname[0].caption.get(), kNoStrainLoaded);
  EXPECT_TRUE(BoxShowing());
  EXPECT_EQ(Box(), "Your Haze seed was not placed in soil early enough and is now dead.");
  // The count goes back to 0 with the emptied slot, so a later seed there does not inherit it.
  EXPECT_EQ(data().unplant[0].get(), "0");
}

TEST_F(GerminationTest, ADudSeedIsRemovedInTheEighthStep) {
  data().gametype = "sim";
  Sow(1, "Haze", "DUD");
  // A dud looks like any other germinating seed for seven steps, and no message gives it away. The
  // eighth step, at hour 96, empties the slot and clears its counter.
  for (int step = 1; step <= 7; ++step) {
    Press();
    EXPECT_EQ(main1().status[1].caption.get(), PlantStage::Germinating) << step;
  }
  EXPECT_EQ(data().dudcount[1].get(), "7");
  EXPECT_FALSE(BoxShowing());
  Press();
  EXPECT_EQ(data().time.get(), "96");
  EXPECT_EQ(main1().pname[1].caption.get(), kNoStrainLoaded);
  EXPECT_EQ(data().dudcount[1].get(), "0");
  EXPECT_EQ(Box(),
            "Your Haze seed has failed to germinate. It will now be removed from the plant tab.");
}

TEST_F(GerminationTest, TheTwelveHourHintIsWordedByDifficultyAndOnlyAtHourTwelve) {
  const struct {
    Difficulty difficulty;
    const char* hours;
    const char* stage0;
    const char* advice;
  } cases[] = {
      {Difficulty::Novice, "12", PlantStage::Germinating, kNoviceHint},
      {Difficulty::Intermediate, "12", PlantStage::Germinating, kNoviceHint},
      {Difficulty::Expert, "12", PlantStage::Germinating, kExpertHint},
      {Difficulty::Novice, "24", PlantStage::Germinating, "Updating..."},
      {Difficulty::Novice, "12", PlantStage::Unplanted, "Updating..."},  // slot 0 only
  };
  for (const auto& c : cases) {
    // Each row gets its own game, so no advice or difficulty flag carries over. The local main1
    // and level hide the fixture's accessors of the same name.
    testing::TestGame g;
    Level& level = g.game.windows.Get<Level>();
    level.novice = c.difficulty == Difficulty::Novice;
    level.intermediate = c.difficulty == Difficulty::Intermediate;
    level.expert = c.difficulty == Difficulty::Expert;
    Main1& main1 = g.game.windows.Get<Main1>();
    main1.info.caption = "Updating...";
    main1.status[0].caption = c.stage0;
    // Slot 1 germinates in every row. The last row still gets no hint, which shows that only slot
    // 0 is looked at.
    main1.status[1].caption = PlantStage::Germinating;
    g.game.windows.Get<Data>().time = c.hours;
    HintTwelveHoursGerminating(g.game);
    EXPECT_EQ(main1.info.caption.get(), c.advice) << c.hours << " " << c.stage0;
  }
}

TEST_F(GerminationTest, SeedsSproutingTogetherShareOnePromptAndAreSelected) {
  level().expert = true;
  data().time = "48";
  Sow(0, "Haze", "48");
  Sow(2, "Skunk", "48");
  main1().pname[1].caption = "Kaya";
  main1().status[1].caption = PlantStage::Vegetating;
  // Selected beforehand to show that sprouting takes the selection away from a plant that is
  // already growing.
  main1().pselect[1].value = 1;

  CompleteGermination(t.game);
  // The two messages name different plants: the box keeps the first sprout, Haze in slot 0, while
  // the advice line is overwritten by the last, Skunk in slot 2.
  EXPECT_EQ(Box(), "Your Haze has germinated, it now needs to be planted in compost.");
  EXPECT_EQ(main1().info.caption.get(), "Your Skunk has germinated.");
  for (int slot : {0, 2}) {
    EXPECT_EQ(main1().status[slot].caption.get(), PlantStage::Germinated) << slot;
    EXPECT_EQ(main1().pselect[slot].value.get(), 1) << slot;
  }
  EXPECT_EQ(main1().pselect[1].value.get(), 0);
}

TEST_F(GerminationTest, OnlyTheExactDueHourSprouts) {
  const struct {
    const char* due;
    const char* stage;
    // At hour 48 a seed due at 36 stays as it is, because the hours must be equal. A due hour that
    // has been passed would never match again, which is why ExtendOverdueGermination moves it.
    const char* after;
  } cases[] = {
      {"48", PlantStage::Germinating, PlantStage::Germinated},
      {"36", PlantStage::Germinating, PlantStage::Germinating},
      {"DUD", PlantStage::Germinating, PlantStage::Germinating},
      {"48", PlantStage::Vegetating, PlantStage::Vegetating},
  };
  for (const auto& c : cases) {
    testing::TestGame g;
    Main1& main1 = g.game.windows.Get<Main1>();
    Data& data = g.game.windows.Get<Data>();
    data.time = "48";
    main1.pname[0].caption = "Haze";
    main1.status[0].caption = c.stage;
    data.pgerm[0] = c.due;
    CompleteGermination(g.game);
    EXPECT_EQ(main1.status[0].caption.get(), c.after) << c.due << " " << c.stage;
    // The compost window must open exactly when the stage changed. Making one side a std::string
    // compares the text and not the two pointers.
    EXPECT_EQ(g.game.windows.IsShowing<Compost>(), std::string(c.after) != c.stage) << c.due;
  }
}

TEST_F(GerminationTest, AnOverdueDueHourIsPutOffByADay) {
  const struct {
    const char* stage;
    const char* due;
    // The new due hour is counted from the present and not from the missed hour: 72 + 24 = 96, not
    // 60 + 24 = 84. A seed due right now is left alone so that it can still sprout in this step.
    const char* after;
  } cases[] = {
      {PlantStage::Germinating, "60", "96"},  // a game loaded at 48 and moved to 72
      {PlantStage::Germinating, "72", "72"},   {PlantStage::Germinating, "84", "84"},
      {PlantStage::Germinating, "DUD", "DUD"}, {PlantStage::Germinated, "60", "60"},
  };
  for (const auto& c : cases) {
    testing::TestGame g;
    Data& data = g.game.windows.Get<Data>();
    data.time = "72";
    g.game.windows.Get<Main1>().status[2].caption = c.stage;
    data.pgerm[2] = c.due;
    ExtendOverdueGermination(g.game);
    EXPECT_EQ(data.pgerm[2].get(), c.after) << c.stage << " " << c.due;
  }
}

TEST_F(GerminationTest, LateGameHoursDoNotOverflowTheDueHour) {
  // Both hours lie above 32767, the limit of a signed 16-bit number, so the sum 40000 + 24 must be
  // done in a wider type.
  data().time = "40000";
  main1().status[0].caption = PlantStage::Germinating;
  data().pgerm[0] = "39000";
  ExtendOverdueGermination(t.game);
  EXPECT_EQ(data().pgerm[0].get(), "40024");
}

TEST_F(GerminationTest, UnpottedSeedlingsDieInTheirEighthCountedStep) {
  Sow(0, "Haze", "0");
  Sow(1, "Skunk", "0");
  // Sow leaves the seeds germinating, so the stage is set afterwards; only the name and the stage
  // it prepares matter to this rule.
  main1().status[0].caption = PlantStage::Germinated;
  main1().status[1].caption = PlantStage::Germinated;
  // One step apart on purpose: 6 becomes 7 and lives, 7 becomes 8 and dies.
  data().unplant[0] = "6";
  data().unplant[1] = "7";
  KillUnplantedGerminated(t.game);
  EXPECT_EQ(data().unplant[0].get(), "7");
  EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Germinated);
  EXPECT_EQ(main1().pname[1].caption.get(), kNoStrainLoaded);
  EXPECT_EQ(Box(), "Your Skunk seed was not placed in soil early enough and is now dead.");
}

}  // namespace
}  // namespace tamsel

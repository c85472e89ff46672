/*
 * Checks the scientist who first introduces himself and later offers superstrain seeds.
 * OfferSuperstrain looks at the hour, the completed grows, the objective count, the room in the
 * seed stock and the cooldown, and only then rolls for an offer; accepting puts seeds in the
 * stock, closing starts the cooldown. The offer's value, the grow in progress and the cooldown
 * live in the Scientist window and outlast its closing, until a new game resets them. The scripted
 * random source throws when empty, so a roll made too early fails the test.
 */
#include "economy/scientist.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/objectives.h"
#include "fake_ports.h"
#include "mainwindow/driver.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

class ScientistTest : public ::testing::Test {
 protected:
  // Meets the conditions on hour and completed grows, so a test only has to set the objective
  // count to get offers.
  ScientistTest() {
    data().username = "Sam";
    data().growcomp = 1;
    data().time = "4000";
  }
  Data& data() { return t.game.windows.Get<Data>(); }
  Scientist& scientist() { return t.game.windows.Get<Scientist>(); }
  Seedstock& seeds() { return t.game.windows.Get<Seedstock>(); }
  // Writes the count that a check of the objectives would have stored, without achieving any.
  void Achieved(const char* count) { t.game.windows.Get<Objectives>().calc = count; }
  void FillSeedRows(int rows) {
    for (int row = 0; row < rows; ++row) seeds().strain[row] = "Haze";
  }
  bool Showing() { return t.game.windows.IsShowing<Scientist>(); }
  std::string Message() { return t.game.windows.Get<Omsgbox>().otext.caption.get(); }

  testing::TestGame t;
};

constexpr double kOfferRoll = 0.1;  // times ten, rounds to 1

// The limit itself is too early: hour 3320 shows nothing, and the next step, 3332, does. With
// fewer than three objectives there is nothing to accept yet, hence the hidden button.
TEST_F(ScientistTest, TheIntroductionComesOnceAfterHour3320) {
  data().time = "3320";
  OfferSuperstrain(t.game);
  EXPECT_FALSE(Showing());
  data().time = "3332";
  OfferSuperstrain(t.game);
  ASSERT_TRUE(Showing());
  EXPECT_EQ(scientist().otext.caption.get(),
            "Hi Sam, we're developing high-potency superstrains which we'd like you to grow. "
            "Demonstrate your growing skills by completing three of the objectives first.");
  EXPECT_FALSE(scientist().accept.visible);
  scientist().Hide();
  OfferSuperstrain(t.game);
  EXPECT_FALSE(Showing());
}

// None of these may draw: the scripted source throws when it runs dry.
TEST_F(ScientistTest, NothingHappensWithoutRoomOrWithTwoObjectives) {
  const struct {
    const char* why;
    const char* achieved;
    int rowsTaken;
    const char* cooldown;
    int grown;
  } cases[] = {
      {"two objectives", "2", 0, "0", 1},
      {"rows 0-8 taken", "3", 9, "0", 1},
      {"rows 0-8 taken, before the introduction", "0", 9, "0", 1},
      {"cooling down", "3", 0, "1", 1},
      {"no grow completed", "3", 0, "0", 0},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    WindowRegistry& w = fresh.game.windows;
    w.Get<Data>().time = "4000";
    w.Get<Data>().growcomp = c.grown;
    w.Get<Objectives>().calc = c.achieved;
    for (int row = 0; row < c.rowsTaken; ++row) w.Get<Seedstock>().strain[row] = "Haze";
    w.Get<Scientist>().countbuffer = c.cooldown;
    OfferSuperstrain(fresh.game);
    EXPECT_FALSE(w.IsShowing<Scientist>()) << c.why;
  }
}

TEST_F(ScientistTest, TheFirstOfferAndItsAccept) {
  Achieved("3");
  FillSeedRows(2);
  t.desktop.random.Push(0.16);  // rounds to 2: no offer
  OfferSuperstrain(t.game);
  EXPECT_FALSE(Showing());
  t.desktop.random.Push(kOfferRoll);
  OfferSuperstrain(t.game);
  ASSERT_TRUE(Showing());
  EXPECT_TRUE(scientist().accept.visible);
  EXPECT_EQ(scientist().otext.caption.get(),
            "Hi Sam, we've had samples of strains you've grown and we'd like you to test growing "
            "our new superstrain that is being developed, the STR8. The '8' value represents the "
            "potential potency of the strain, although its strength will depend upon your "
            "growing abilities. When you complete the grow we'll pay you the value of the potency "
            "per gram.");
  EXPECT_EQ(scientist().STRVALUE.get(), "8");

  scientist().accept_Click();
  // Rows 0 and 1 are taken, so the seeds go into the first free one.
  EXPECT_EQ(seeds().strain[2].get(), "STR8");
  EXPECT_EQ(seeds().quantity[2].get(), "3");
  EXPECT_TRUE(seeds().check[2].enabled);
  EXPECT_EQ(Message(), "Three STR8 seeds have been added to your seed stock.");
  EXPECT_FALSE(Showing());
  EXPECT_EQ(scientist().inprogress.get(), 1);
  EXPECT_EQ(scientist().countbuffer.get(), "0");

  t.desktop.random.Push(kOfferRoll);  // rolled, but an accepted grow is under way
  OfferSuperstrain(t.game);
  EXPECT_FALSE(Showing());
  // Proves that the roll was really taken, so the offer was held back by the grow in progress and
  // not by an earlier condition.
  EXPECT_EQ(t.desktop.random.Remaining(), 0U);
}

// The cooldown counts updates, not hours: 120 of them at twelve hours each make 60 days.
TEST_F(ScientistTest, CloseStartsTheCooldownThatEachStepCountsDown) {
  Achieved("3");
  t.desktop.random.Push(kOfferRoll);
  OfferSuperstrain(t.game);
  scientist().optionclose_Click();
  EXPECT_FALSE(Showing());
  EXPECT_EQ(scientist().countbuffer.get(), "120");
  EXPECT_TRUE(scientist().accept.visible);
  RunTwelveHourUpdate(t.game);  // no plants: only the start and the end part run
  EXPECT_EQ(scientist().countbuffer.get(), "119");
  RunTwelveHourUpdate(t.game);
  EXPECT_EQ(scientist().countbuffer.get(), "118");
  // Two updates from 1 must end at 0, since a count below zero would no longer read as "0".
  scientist().countbuffer = "1";
  RunTwelveHourUpdate(t.game);
  RunTwelveHourUpdate(t.game);
  EXPECT_EQ(scientist().countbuffer.get(), "0");
}

// The second draw is the increment: 8.1 and 0.57 make 8.67, and 0.999 rounds to 1.00 and makes
// 9.1. A draw of 0.1 adds 0.2, not 0.1.
TEST_F(ScientistTest, FurtherOffersRaiseTheValueByTheRoundedIncrement) {
  const struct {
    const char* from;
    double increment;
    const char* to;
  } cases[] = {
      {"8.1", 0.57, "8.67"},
      {"8.1", 0.1, "8.3"},
      {"8.1", 0.999, "9.1"},
      {"8.67", 0.8, "9.47"},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    WindowRegistry& w = fresh.game.windows;
    w.Get<Data>().growcomp = 1;
    w.Get<Data>().username = "Sam";
    w.Get<Objectives>().calc = "3";
    // A value other than the starting 8 makes this a further offer, which needs the second draw.
    w.Get<Scientist>().STRVALUE = c.from;
    fresh.desktop.random.Push({kOfferRoll, c.increment});
    OfferSuperstrain(fresh.game);
    EXPECT_EQ(w.Get<Scientist>().STRVALUE.get(), c.to) << c.from << " + " << c.increment;
    EXPECT_TRUE(w.IsShowing<Scientist>());
  }
  Achieved("3");
  scientist().STRVALUE = "8.1";
  t.desktop.random.Push({kOfferRoll, 0.57});
  OfferSuperstrain(t.game);
  EXPECT_EQ(scientist().otext.caption.get(),
            "Hi Sam, we've been developing the STR strain range. The new 'STR8.67' will reach its "
            "potential potency of 8.67 depending upon your growing abilities. Once you have "
            "completed the grow we'll pay you the value of the potency per gram harvested.");
  scientist().accept_Click();
  EXPECT_EQ(seeds().strain[0].get(), "STR8.67");
}

// Accepting may use row 9 although an offer needs a free row among 0 to 8, because the stock can
// fill up while the offer is open. A refusal leaves the window open and no grow in progress, so
// the player can make room and try again.
TEST_F(ScientistTest, AcceptUsesTheLastRowAndRefusesWhenAllAreTaken) {
  scientist().STRVALUE = "8.3";
  scientist().Show();
  FillSeedRows(9);
  scientist().accept_Click();
  EXPECT_EQ(seeds().strain[9].get(), "STR8.3");

  // Clears the first accept, so the 0 checked at the end shows that the refused one did not set
  // it.
  scientist().inprogress = 0;
  scientist().Show();
  t.game.windows.BeginEvent();  // the second click, once the first's message was read
  scientist().accept_Click();
  EXPECT_EQ(Message(), "You do not have any space left in your seed stock.");
  EXPECT_TRUE(Showing());
  EXPECT_EQ(scientist().inprogress.get(), 0);
}

// Starts from values that differ from the fresh ones, so each check below proves a reset.
TEST_F(ScientistTest, TheNewGameButtonStartsTheScientistAfresh) {
  scientist().STRVALUE = "9.47";
  scientist().inprogress = 1;
  scientist().toldme = 1;
  scientist().countbuffer = "50";
  t.PushSteadyDrift();
  // The new game draws twice for each stock strain besides the drift, and would throw on an empty
  // source.
  for (int draw = 0; draw < 2 * kStockStrainCount; ++draw) t.desktop.random.Push(0.5);
  t.game.windows.Get<Newgame>().newgameb_Click();
  EXPECT_EQ(scientist().STRVALUE.get(), "8");
  EXPECT_EQ(scientist().inprogress.get(), 0);
  EXPECT_EQ(scientist().toldme.get(), 0);
  EXPECT_EQ(scientist().countbuffer.get(), "0");
}

}  // namespace
}  // namespace tamsel

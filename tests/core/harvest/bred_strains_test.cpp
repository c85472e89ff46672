/*
 * Follows a bred strain from a typed name to a growing plant: a place showing "Input" is clicked,
 * typed into and named, and the named place can then be germinated into one grow slot after
 * another. The tests drive the lab's click handlers on a place the fixture has opened, then read
 * the outcome from the lab, the main window and the last message. Order matters: naming works on
 * the place picked by the click before it, and a place still waiting for its name does not
 * germinate.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/objectives.h"
#include "economy/scientist.h"
#include "fake_ports.h"
#include "harvest/breedinglab.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

// Germination's draws: sex, picture set, picture folder, delay.
constexpr double kMale = 0.2, kSetOne = 0.1, kPlainFolder = 0.2, kNoDelay = 0.0;

// GoogleTest builds a new fixture for each test, so names, locks and objectives do not carry over
// from one to the next.
class BredStrainsTest : public ::testing::Test {
 protected:
  // Place 1 starts as a cross leaves it once its seeds are ready: "Input" in an unlocked box. The
  // other places stay as a new game has them, so a test that needs a second one opens it itself.
  BredStrainsTest() {
    lab().newname[1] = "Input";
    lab().newnameLocked[1] = false;
    lab().nnamemix[1].caption = "Haze x Afghan";
  }
  Breedinglab& lab() { return t.game.windows.Get<Breedinglab>(); }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  // The player clicks the waiting box, types and presses the name button.
  void Name(const std::string& typed) {
    // The click has to come first, because it chooses the place setname_Click acts on and empties
    // the box.
    lab().newname_Click(1);
    lab().newname[1] = typed;
    lab().setname_Click();
  }
  bool BredObjective() {
    return t.game.windows.Get<Objectives>().objBold[static_cast<int>(ObjectiveId::BreedOwnStrain)];
  }
  // Queues one plant's four draws just before the press, in the order of the constants above.
  // Left-over draws would shift the results of the next plant.
  void Germinate() {
    t.desktop.random.Push({kMale, kSetOne, kPlainFolder, kNoDelay});
    lab().germinate_Click();
  }

  testing::TestGame t;
};

// The core keeps a typed name to what the box takes, whoever types it.
TEST_F(BredStrainsTest, ANameKeepsTheBoxsTenLetters) {
  lab().newname[1] = "Abcdefghijklmnop";
  EXPECT_EQ(lab().newname[1].get(), "Abcdefghij");
  lab().newname[1] = std::string(10'000, 'x');
  EXPECT_EQ(lab().newname[1].get(), std::string(kBredNameLength, 'x'));
  // Exactly ten letters, the longest name that passes uncut.
  Name("Tenletters");
  EXPECT_EQ(Box(), "Your strain has been named Tenletters. You can now germinate this strain.");
}

TEST_F(BredStrainsTest, ReservedAndEmptyNamesAreRefusedOtherCapitalsAreNot) {
  const std::string refused = "You cannot give your new strain this name, please enter a new one.";
  // A refusal leaves the place unnamed and unlocked, which is why the loop can go on trying names
  // on the same place.
  for (const char* name : {"Input", "input", "Haze", "Afghan", "PPP", "Kaya", ""}) {
    SCOPED_TRACE(name);
    Name(name);
    EXPECT_EQ(Box(), refused);
    EXPECT_EQ(lab().beenamed[1].value.get(), 0);
    EXPECT_FALSE(lab().newnameLocked[1]);
  }
  Name("Big Bud");  // loses its blank and is then no catalogue name
  EXPECT_EQ(Box(), "Your strain has been named BigBud. You can now germinate this strain.");
  // Place 1 is named and locked by now, so the next spelling needs another open place. "Input" and
  // "input" are reserved, but "INPUT" passes.
  lab().newname[2] = "Input";
  lab().newnameLocked[2] = false;
  lab().newname_Click(2);
  lab().newname[2] = "INPUT";
  lab().setname_Click();
  EXPECT_EQ(lab().beenamed[2].value.get(), 1);
}

TEST_F(BredStrainsTest, TypingKeepsLettersOnlyAndTheClearWordFreesThePlace) {
  lab().newname_Click(1);
  EXPECT_EQ(lab().newname[1].get(), "");
  EXPECT_EQ(lab().ChosenBredPlace(), 1);
  // Filtering happens on assignment, before the name button is pressed, and keeps the capitals.
  lab().newname[1] = "My STR";
  EXPECT_EQ(lab().newname[1].get(), "MySTR");
  lab().newname[1] = "Big Bud 42!";
  EXPECT_EQ(lab().newname[1].get(), "BigBud");
  lab().newname[1] = kClearBredNameWord;
  EXPECT_EQ(lab().newname[1].get(), "None");
}

TEST_F(BredStrainsTest, AnStrNameIsRefusedByTheScientist) {
  // The blank is dropped first, so the name that is judged is "MySTR", with the capitals STR in
  // it.
  Name("My STR");
  // Asked directly as well, since the refusal itself tells who speaks: the scientist's window
  // opens here and the ordinary box stays away.
  const auto refusal = NamingRefusal(lab(), 1);
  ASSERT_TRUE(refusal);
  EXPECT_TRUE(refusal->byScientist);
  EXPECT_EQ(refusal->text,
            "Your strain name conflicts with superstrains we are developing, please select a new "
            "name.");
  EXPECT_TRUE(t.game.windows.IsShowing<Scientist>());
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
  EXPECT_EQ(lab().beenamed[1].value.get(), 0);

  // The refused place is still open, so it can be named again. Lower-case "str" is no conflict.
  Name("Mystr");
  EXPECT_EQ(lab().beenamed[1].value.get(), 1);
}

TEST_F(BredStrainsTest, AGoodNameIsConfirmedLockedAndMarksTheObjective) {
  // The digit is lost on typing, so the box, the message and later the plant read "Purple".
  Name("Purple1");
  EXPECT_EQ(lab().newname[1].get(), "Purple");
  EXPECT_EQ(Box(), "Your strain has been named Purple. You can now germinate this strain.");
  EXPECT_EQ(lab().beenamed[1].value.get(), 1);
  EXPECT_TRUE(lab().newnameLocked[1]);
  EXPECT_TRUE(BredObjective());

  lab().newname_Click(1);  // locked: the click changes nothing
  EXPECT_EQ(lab().newname[1].get(), "Purple");
  lab().setname_Click();
  EXPECT_EQ(Box(), "You have already named this strain.");
}

// The fixture opened place 1 but clicked nothing. Both buttons fall back to place 0, which has no
// strain, and each has its own message for that.
TEST_F(BredStrainsTest, WithNoPlaceChosenTheButtonsActOnPlaceZero) {
  lab().setname_Click();
  EXPECT_EQ(Box(), "This strain is not yet available.");
  lab().germinate_Click();
  EXPECT_EQ(Box(), "This strain is not yet available to germinate.");
  EXPECT_FALSE(BredObjective());
}

TEST_F(BredStrainsTest, APlaceWaitingForItsNameDoesNotGerminate) {
  // Picks place 1 while it still reads "Input". Germinating then does nothing and says nothing,
  // unlike on a place with no strain.
  lab().newstrains_Click(1);
  lab().germinate_Click();
  EXPECT_EQ(main1().pname[0].caption.get(), "No Strain Loaded");
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
}

TEST_F(BredStrainsTest, ANamedStrainFillsTheSlotsInOrderUntilNoneIsFree) {
  Name("Purple1");
  data().time = "1200";
  t.game.windows.Get<Seedstock>().available = "3";
  // The tests mark a slot as taken by its caption and its enabled select button together, and free
  // it again by resetting both.
  main1().pname[0].caption = "Haze";  // slot 0 is taken
  main1().pselect[0].enabled = true;

  Germinate();
  EXPECT_EQ(main1().pname[1].caption.get(), "Purple");
  EXPECT_EQ(main1().plants.captions[1], "Purple");
  EXPECT_EQ(main1().status[1].caption.get(), "Germinating");
  EXPECT_EQ(main1().info.caption.get(), "Your Purple is now germinating.");
  EXPECT_EQ(main1().buttons.file, "\\skin\\buttonsinfo1.bmp");
  EXPECT_EQ(data().pstart[1].get(), "1200");
  EXPECT_EQ(data().pgerm[1].get(), "1200");  // no delay is no dud for a bred seed
  EXPECT_EQ(t.game.windows.Get<Seedstock>().available.get(), "2");

  Germinate();
  EXPECT_EQ(main1().pname[2].caption.get(), "Purple");
  // With slots 1 and 2 filled, freeing slot 0 shows that the search starts from the lowest slot
  // each time and does not carry on from the last one used.
  main1().pname[0].caption = "No Strain Loaded";
  main1().pselect[0].enabled = false;
  Germinate();
  EXPECT_EQ(main1().pname[0].caption.get(), "Purple");
  EXPECT_EQ(lab().newname[1].get(), "Purple");  // the place stays for more

  // Pressed without queued draws, as the three slots are full and no plant is started.
  lab().germinate_Click();
  EXPECT_EQ(Box(), "You don't have any more available spaces to grow!");
}

TEST_F(BredStrainsTest, LampListsFillOnlyWhileTheFirstLampPlaceIsInUse) {
  Name("Purple");
  Lightstock& lamps = t.game.windows.Get<Lightstock>();
  lamps.light[0] = "400w HPS";  // back from a saved game: not in use
  Germinate();
  EXPECT_TRUE(main1().psource[0].list.empty());
  EXPECT_TRUE(main1().pcycle[0].list.empty());

  // The second plant goes to slot 1 because the first still holds slot 0, hence the change of
  // index in the checks below. A lamp name alone was not enough; the enabled lselect[0] makes the
  // lists fill.
  lamps.lselect[0].enabled = true;
  Germinate();
  EXPECT_EQ(main1().psource[1].list, std::vector<std::string>{"400w HPS"});
  EXPECT_TRUE(main1().psource[1].enabled);
  EXPECT_EQ(main1().pcycle[1].list.size(), 25u);
}

}  // namespace
}  // namespace tamsel

/*
 * Covers the breeding lab from the choice of a male to the seeds of a cross. A pollination first
 * passes a row of checks; if none objects, the cross is written to the plant's data and to a lab
 * place, and the step counter then runs until a name box opens for it. Lab and Data share this
 * state, so the tests check both. The male must be chosen before the pollinate button is pressed,
 * and the counter moves only for a slot with a recorded cross.
 */
#include "harvest/breedinglab.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/scientist.h"
#include "fake_ports.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/step_rules.h"
#include "store/data.h"

namespace tamsel {
namespace {

class BreedinglabTest : public ::testing::Test {
 protected:
  Breedinglab& lab() { return t.game.windows.Get<Breedinglab>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  std::string Box() { return testing::LastOrdinaryText(t.game); }
  // A female in slot 0 and the chosen male in place 2, as the sex reveal leaves them.
  void HazeAndAfghan() {
    // Females are indexed by grow slot and males by lab place. The two differ here, 0 and 2, so a
    // mix-up of the indexes would show.
    lab().femnem[0].caption = "Haze";
    lab().pname[2].caption = "Afghan";
    lab().selecta_Click(2);
  }
  // Runs the counter alone, without the rest of a game step. One call adds 0.5 to the count of a
  // pollinated slot.
  void Steps(int count) {
    for (int step = 0; step < count; ++step) AdvancePollinationCounters(t.game);
  }

  testing::TestGame t;
};

TEST_F(BreedinglabTest, PollinationChecksRunInOrderAndTheFirstFailureSpeaks) {
  const std::string fullLab = "You do not have any more space to breed your own strains.";
  const std::string noFemale =
      "This space is currently empty. Female plants will be added in this area as they are being "
      "grown.";
  const std::string noChoice =
      "You need to select a male plant to pollinate the female plant with.";
  const std::string noMale =
      "This space is currently empty. To breed two strains you first need to add a male plant to "
      "the breeding lab.";
  const std::string sameStrain =
      "To create your strain own you need to breed two different varieties.";
  struct Case {
    const char *female, *male;
    bool chosen, labFull;
    std::string box;
  };
  // The rows follow the order of the checks: full lab, no female, no male chosen, chosen place
  // empty, same strain twice. The first and third rows fail several checks at once and so prove
  // which one speaks first.
  const Case cases[] = {
      {"Empty", "Afghan", true, true, fullLab},  // a full lab speaks before an empty place
      {"Haze", "Afghan", true, true, fullLab},    {"Empty", "Empty", false, false, noFemale},
      {"Haze", "Afghan", false, false, noChoice}, {"Haze", "Empty", true, false, noMale},
      {"Haze", "Haze", true, false, sameStrain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + " " + c.female + "/" + c.male);
    // Gives the case a new lab without choices or crosses. Data is kept, which works because a
    // refused pollination writes nothing to it.
    t.game.windows.Discard<Breedinglab>();
    lab().femnem[1].caption = c.female;
    lab().pname[0].caption = c.male;
    if (c.chosen) lab().selecta_Click(0);
    // The lab counts as full when no nnamemix place is left free.
    if (c.labFull)
      for (Label& place : lab().nnamemix) place.caption = "Kaya x Venus";
    // Neighbouring cases can expect the same text, so the old one is wiped to keep it from passing
    // for a new message.
    t.game.windows.Get<Omsgbox>().otext.caption = "";

    lab().pollinate_Click(1);

    EXPECT_EQ(Box(), c.box);
    // After a refusal the button stays usable and no cross is recorded, so the player can put
    // things right and try again.
    EXPECT_TRUE(lab().pollinate[1].enabled);
    EXPECT_EQ(data().fem[1].get(), "");
    EXPECT_EQ(data().beenpoll[1], 0);
  }
}

TEST_F(BreedinglabTest, ASuperstrainFemaleIsTurnedAwayByTheScientistBeforeAnyOtherCheck) {
  // Also fails the full-lab and the no-choice check, yet the scientist's refusal wins over both.
  lab().femnem[0].caption = "STR8";  // no male chosen, and the lab is full
  for (Label& place : lab().nnamemix) place.caption = "Kaya x Venus";
  const auto refusal = PollinationRefusal(lab(), 0);
  ASSERT_TRUE(refusal);
  EXPECT_TRUE(refusal->byScientist);
  EXPECT_EQ(refusal->text,
            "Breeding our superstrains strains is forbidden. Please complete the grow.");

  lab().pollinate_Click(0);
  EXPECT_TRUE(t.game.windows.IsShowing<Scientist>());
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());

  // The lab is still full, so a refusal does come back and can be dereferenced; it just no longer
  // comes from the scientist.
  lab().femnem[0].caption = "Mystr";  // lower case is no superstrain
  EXPECT_FALSE(PollinationRefusal(lab(), 0)->byScientist);
}

TEST_F(BreedinglabTest, ACrossRecordsItsNameInTheLowestFreePlaceAndHalvesTheGains) {
  HazeAndAfghan();
  // Takes place 0, so the new cross has to go to place 1 although the female stands in slot 0.
  lab().nnamemix[0].caption = "Kaya x Venus";

  lab().pollinate_Click(0);

  EXPECT_EQ(Box(),
            "Your Haze has been pollinated. Once seeds can be collected you will be able to name "
            "and germinate this strain.");
  // The female's name comes first, then the male's.
  EXPECT_EQ(data().fem[0].get(), "Haze x Afghan");
  EXPECT_EQ(lab().nnamemix[1].caption.get(), "Haze x Afghan");
  EXPECT_EQ(lab().beenpoll[0].value.get(), 1);
  EXPECT_EQ(data().beenpoll[0], 1);
  EXPECT_FALSE(lab().pollinate[0].enabled);
  EXPECT_EQ(lab().newname[1].get(), "None");  // seeds come later

  // The male stays and can pollinate another female.
  lab().femnem[2].caption = "Kaya";
  // No second selecta_Click is needed: the choice of male survives a pollination. The next free
  // place is now 2.
  lab().pollinate_Click(2);
  EXPECT_EQ(lab().nnamemix[2].caption.get(), "Kaya x Afghan");
  EXPECT_EQ(lab().pname[2].caption.get(), "Afghan");
}

TEST_F(BreedinglabTest, SeedsOpenTheLowestNonePlaceAfterExactlyTwentyEightSteps) {
  HazeAndAfghan();
  // Pollinating must reset this count. Carried over, 6.5 would reach 14 after 15 steps instead of
  // 28.
  data().pcount[0] = "6.5";  // left by an earlier plant of the slot
  lab().pollinate_Click(0);
  lab().newname[0] = "Purple";  // named earlier; the cross opens the lowest "None"

  // 27 steps of 0.5 make 13.5, one step short of the 14 at which seeds come.
  Steps(27);
  EXPECT_EQ(data().pcount[0].get(), "13.5");
  EXPECT_EQ(lab().newname[1].get(), "None");
  EXPECT_TRUE(lab().newnameLocked[1]);

  // The 28th step reaches 14: the name box opens, and the count and the cross are cleared so that
  // the same cross cannot open a second place.
  Steps(1);
  EXPECT_EQ(lab().newname[1].get(), "Input");
  EXPECT_FALSE(lab().newnameLocked[1]);
  EXPECT_EQ(data().pcount[0].get(), "0");
  EXPECT_EQ(data().fem[0].get(), "");

  Steps(40);  // no cross, no count
  EXPECT_EQ(data().pcount[0].get(), "0");
  EXPECT_EQ(lab().newname[2].get(), "None");
}

TEST_F(BreedinglabTest, SeedsWithNoNonePlaceLeftOpenNothingAndTheCountGoesOn) {
  HazeAndAfghan();
  lab().pollinate_Click(0);
  // With every box on "Input" there is no "None" to open. The count passes 14 and reaches 14.5
  // after 29 steps, and the cross stays recorded.
  for (Text& name : lab().newname) name = "Input";
  Steps(29);
  EXPECT_EQ(data().pcount[0].get(), "14.5");
  EXPECT_EQ(data().fem[0].get(), "Haze x Afghan");
}

TEST_F(BreedinglabTest, RemovingEmptiesTheChosenMaleAndSaysSoWhenAlreadyEmpty) {
  // Without a chosen male the button is silent; the message is kept for a chosen place that is
  // empty.
  lab().remove_Click();  // nothing chosen
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());

  lab().pname[3].caption = "Haze";
  lab().selecta_Click(3);
  lab().remove_Click();
  EXPECT_EQ(lab().pname[3].caption.get(), "Empty");
  EXPECT_FALSE(t.game.windows.IsShowing<Omsgbox>());
  // The choice stays on the emptied place, so the second press meets the same place and gets the
  // message.
  EXPECT_EQ(lab().selecta[3].value.get(), 1);

  lab().remove_Click();
  EXPECT_EQ(Box(), "This space is already empty.");
}

TEST_F(BreedinglabTest, OpeningTheLabUnlocksOnlyNamesThatWaitForInput) {
  lab().newname[1] = "Input";
  lab().newname[2] = "Purple";
  // Opening the window works out the locks from the names: "Input" unlocks its box, while a given
  // name and an untouched place stay locked.
  ShowBreedingLab(t.game);
  EXPECT_TRUE(t.game.windows.IsShowing<Breedinglab>());
  EXPECT_FALSE(lab().newnameLocked[1]);
  EXPECT_TRUE(lab().newnameLocked[2]);
  EXPECT_TRUE(lab().newnameLocked[0]);
}

}  // namespace
}  // namespace tamsel

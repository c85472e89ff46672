/*
 * Checks the pass that writes growing advice and an icon into the main window. ShowGrowingTips
 * goes through three plant slots, and a random draw for each slot picks a tip, which writes only
 * if its condition holds. Soil warnings and a bred strain waiting for a name appear without a
 * matching draw. The fixture prepares a plant for which the tips apply, and Run scripts the draws,
 * starts the pass and checks that it took exactly those. Tests then change one setting at a time
 * and compare the advice and the icon.
 */
#include "mainwindow/growing_tips.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/objectives.h"
#include "economy/strainsgrown.h"
#include "fake_ports.h"
#include "harvest/breedinglab.h"
#include "mainwindow/main1.h"
#include "shell/blank.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

constexpr const char* kUpdating = "Updating...";
// Tips 0 to 6 and the soil warnings are expected with kNotice, tips 7 to 9 with kInformation, and
// a bred strain waiting for its name with kAdvice.
constexpr const char* kInformation = "\\skin\\buttonsinfo1.bmp";
constexpr const char* kNotice = "\\skin\\buttonsinfo2.bmp";
constexpr const char* kAdvice = "\\skin\\buttonsinfo3.bmp";
constexpr const char* kUpdatingIcon = "\\skin\\buttonsinfo.bmp";
constexpr double kNoTip = 0.9;  // tip number 45

// Turns a tip number into the draw that selects it: tip 9 needs 0.18, because 0.18 times 50 is 9.
double Tip(int number) { return number / 50.0; }

// Slot 0 holds a young vegetating Haze for which every tip's condition holds;
// slots 1 and 2 are empty. The advice line still reads "Updating...".
class GrowingTipsTest : public ::testing::Test {
 public:
  GrowingTipsTest() {
    PlaceHaze();
    // These values reappear in the expected texts: 6.10 is the Haze price in tip 9, calc is the 3
    // of "3 out of 7 objectives" in tip 7, and the two bold entries are the "2 strains" grown.
    data().strain[5] = "6.10";
    t.game.windows.Get<Objectives>().calc = "3";
    t.game.windows.Get<Strainsgrown>().bold[0] = true;
    t.game.windows.Get<Strainsgrown>().bold[7] = true;
  }
  // Puts slot 0 and the game's settings back where every tip of slot 0 shows.
  void PlaceHaze() {
    // Each setting that a row's setUp changes must be put back here, or it would leak into the
    // rows after it. Changes to other slots, the breeding lab or the grown strains are not undone,
    // so tests make those just once.
    main1().pname[0].caption = "Haze";
    main1().status[0].caption = PlantStage::Vegetating;
    main1().phealth[0].value = 20;
    main1().item2[0] = "1";
    main1().item[0] = "10";
    main1().cash.caption = "100.00";
    data().veg[0] = "10";
    data().waterlevel[0] = "500";
    data().phtest = "no";
    data().gametype = "full";
    data().growcomp = 0;
    // The fan row switches fanEnabled on in this window. Discarding it makes the next Get build a
    // new one with its starting values.
    t.game.windows.Discard<Blank>();
    // Starting from the updating text and icon lets a test tell a tip that wrote nothing from one
    // that wrote.
    main1().info.caption = kUpdating;
    main1().buttons.file = kUpdatingIcon;
  }
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  std::string Advice() { return main1().info.caption.get(); }
  std::string Icon() { return main1().buttons.file; }

  // Every draw must be taken: running out throws, and leftovers fail.
  void Run(std::initializer_list<double> draws) {
    t.desktop.random.Push(draws);
    ShowGrowingTips(t.game);
    EXPECT_EQ(t.desktop.random.Remaining(), 0u);
  }

  testing::TestGame t;
};

TEST_F(GrowingTipsTest, EachTipShowsItsTextAndIcon) {
  // Tips 1 and 2 share one text. Numbers 10 and 50 lie beyond the last tip and must leave the
  // advice and the icon untouched.
  const struct {
    int tip;
    const char* advice;
    const char* icon;
  } cases[] = {
      {0,
       "Your Haze's health is low at 20%. Investing in a stronger light will assist your plants "
       "growth.",
       kNotice},
      {1, "Your Haze's health is very low at 20%.", kNotice},
      {2, "Your Haze's health is very low at 20%.", kNotice},
      {3,
       "You can afford to buy a stronger light for your Haze. This will help to increase the "
       "quality of your plant and harvest.",
       kNotice},
      {4,
       "Purchasing a fan will increase the health of your plants by circulating the air supply. A "
       "fan can also be used to control the temperature of your grow room.",
       kNotice},
      {5,
       "Purchasing a pH tester will display the pH of each growing plant on the plant tabs. The pH "
       "can then be controlled by adding calcium when watering.",
       kNotice},
      {6,
       "Giving your Haze plant the maximum amount of light (24/00) during vegetation will help it "
       "to grow.",
       kNotice},
      {7,
       "You have completed 3 out of 7 objectives. Go to 'View' > 'Objectives' from the menu to "
       "see your status.",
       kInformation},
      {8,
       "You can access the breeding lab by clicking 'View' > 'Breeding Lab' from the top menu. "
       "From here you can breed different strains to create your own.",
       kInformation},
      {9, "The market value for the Haze you are currently growing is 6.10 per gram.",
       kInformation},
      {10, kUpdating, kUpdatingIcon},
      {50, kUpdating, kUpdatingIcon},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip);
    PlaceHaze();
    // The empty slots 1 and 2 take a draw as well, so three are needed even though one plant
    // grows.
    Run({Tip(c.tip), kNoTip, kNoTip});
    EXPECT_EQ(Advice(), c.advice);
    EXPECT_EQ(Icon(), c.icon);
  }
}

TEST_F(GrowingTipsTest, TextVariants) {
  // The light advice in tip 0 depends on cash and lamp. 59.99 is too little, and "1,000.00" must
  // be read with its comma, since stopping there would give 1 and drop the advice.
  const struct {
    const char* name;
    int tip;
    // The functions reach the fixture through a reference to the base class, which is why its
    // members are public: a derived test class could not use protected ones this way.
    std::function<void(GrowingTipsTest&)> setUp;
    const char* advice;
  } cases[] = {
      {"little cash", 0, [](auto& f) { f.main1().cash.caption = "59.99"; },
       "Your Haze's health is low at 20%."},
      {"grouped cash", 0, [](auto& f) { f.main1().cash.caption = "1,000.00"; },
       "Your Haze's health is low at 20%. Investing in a stronger light will assist your plants "
       "growth."},
      {"strong lamp", 0, [](auto& f) { f.main1().item2[0] = "3"; },
       "Your Haze's health is low at 20%."},
      {"no lamp yet", 0, [](auto& f) { f.main1().item2[0] = "0"; },
       "Your Haze's health is low at 20%. Investing in a stronger light will assist your plants "
       "growth."},
      {"flowering", 1, [](auto& f) { f.main1().status[0].caption = PlantStage::Flowering; },
       "Your Haze's health is very low at 20%, you may need to harvest this plant early."},
      {"light off", 6, [](auto& f) { f.main1().item[0] = "26"; },
       "Giving your Haze plant the maximum amount of light (24/00) during vegetation will help it "
       "to grow."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceHaze();
    c.setUp(*this);
    Run({Tip(c.tip), kNoTip, kNoTip});
    EXPECT_EQ(Advice(), c.advice);
  }
}

TEST_F(GrowingTipsTest, ATipWhoseConditionFailsWritesNothing) {
  // Several rows sit exactly on a bound, which shows that the comparisons are strict: health must
  // be below 50 for tip 0 and below 25 for tip 1, cash must be above 60 for tip 3, and vegetative
  // days must be below 25 for tip 6.
  const struct {
    const char* name;
    int tip;
    std::function<void(GrowingTipsTest&)> setUp;
  } cases[] = {
      {"health bar at 50", 0, [](auto& f) { f.main1().phealth[0].value = 50; }},
      {"germinating", 0, [](auto& f) { f.main1().status[0].caption = PlantStage::Germinating; }},
      {"health bar at 25", 1, [](auto& f) { f.main1().phealth[0].value = 25; }},
      {"germinated", 2, [](auto& f) { f.main1().status[0].caption = PlantStage::Germinated; }},
      {"150 W lamp", 3, [](auto& f) { f.main1().item2[0] = "2"; }},
      {"cash exactly 60", 3, [](auto& f) { f.main1().cash.caption = "60.00"; }},
      {"unplanted", 3, [](auto& f) { f.main1().status[0].caption = PlantStage::Unplanted; }},
      {"fan owned", 4, [](auto& f) { f.t.game.windows.template Get<Blank>().fanEnabled = true; }},
      {"pH tester bought", 5, [](auto& f) { f.data().phtest = "yes"; }},
      {"25 vegetative days", 6, [](auto& f) { f.data().veg[0] = "25"; }},
      {"20 hours of light", 6, [](auto& f) { f.main1().item[0] = "5"; }},
      {"empty slot", 6,
       [](auto& f) {
         f.main1().pname[0].caption = kNoStrainLoaded;
         f.main1().status[0].caption = PlantStage::Unplanted;
       }},
      {"simulation", 7, [](auto& f) { f.data().gametype = "sim"; }},
      {"grow completed", 8, [](auto& f) { f.data().growcomp = 1; }},
      {"simulation", 9, [](auto& f) { f.data().gametype = "sim"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PlaceHaze();
    c.setUp(*this);
    Run({Tip(c.tip), kNoTip, kNoTip});
    EXPECT_EQ(Advice(), kUpdating);
    EXPECT_EQ(Icon(), kUpdatingIcon);
  }
}

TEST_F(GrowingTipsTest, LowAndDrySoilAreWarnedWithoutADraw) {
  // Moisture is rounded to three decimals before it is compared with 40, so 39.9996 becomes 40 and
  // gives no warning, while 12.34567 is shown as 12.346. Zero has its own text. Plants that are
  // not yet vegetating get no warning even when dry.
  const struct {
    const char* stage;
    const char* moisture;
    const char* advice;
  } cases[] = {
      {PlantStage::Vegetating, "40", kUpdating},
      {PlantStage::Vegetating, "39.9996", kUpdating},  // rounds to 40
      {PlantStage::Flowering, "39.5", "The water moisture for your Haze is low at 39.5ml."},
      {PlantStage::Vegetating, "12.34567", "The water moisture for your Haze is low at 12.346ml."},
      {PlantStage::Vegetating, "0", "The soil for your Haze plant is dry."},
      {PlantStage::Germinating, "0", kUpdating},
      {PlantStage::Germinated, "0", kUpdating},
      {PlantStage::Unplanted, "0", kUpdating},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moisture);
    // This loop does not call PlaceHaze, so it must reset the text and the icon itself, or a
    // warning from one row would remain for the next.
    main1().info.caption = kUpdating;
    main1().buttons.file = kUpdatingIcon;
    main1().status[0].caption = c.stage;
    data().waterlevel[0] = c.moisture;
    // With no tip drawn for any slot, whatever is written comes from the moisture check.
    Run({kNoTip, kNoTip, kNoTip});
    EXPECT_EQ(Advice(), c.advice);
    // The icon must change exactly when the text does, so its expected value follows from the
    // advice.
    EXPECT_EQ(Icon(), Advice() == kUpdating ? kUpdatingIcon : kNotice);
  }
}

TEST_F(GrowingTipsTest, TheLastBredStrainWaitingForANameShows) {
  auto& lab = t.game.windows.Get<Breedinglab>();
  // Entries 1 and 3 both wait for a name and the later one is shown. Entry 4 already has a name
  // and is passed over, although it comes last.
  lab.newname[1] = "Input";
  lab.nnamemix[1].caption = "Haze x Kaya";
  lab.newname[3] = "Input";
  lab.nnamemix[3].caption = "Venus x Top44";
  lab.newname[4] = "Skunky";
  Run({kNoTip, kNoTip, kNoTip});
  EXPECT_EQ(Advice(),
            "Seeds for your new strain mix of Venus x Top44 have been produced and are ready to "
            "name in the Breeding Lab.");
  EXPECT_EQ(Icon(), kAdvice);
}

TEST_F(GrowingTipsTest, ALaterSlotReplacesAnEarlierOne) {
  main1().pname[2].caption = "Kaya";
  main1().status[2].caption = PlantStage::Flowering;
  // Slot 0 draws the fan tip and slot 2 the market value. Both conditions hold, so the text that
  // remains shows the order of the slots.
  Run({Tip(4), kNoTip, Tip(9)});
  EXPECT_EQ(Advice(), "The market value for the Kaya you are currently growing is 5.70 per gram.");
}

TEST_F(GrowingTipsTest, TipNineOnAStrainOutsideTheCatalogueEndsThePass) {
  // Slot 1 is dry but is never looked at; only slot 0 draws.
  main1().pname[0].caption = kNoStrainLoaded;
  main1().pname[1].caption = "Kaya";
  main1().status[1].caption = PlantStage::Vegetating;
  // Just one draw is scripted: had slot 1 been reached, its draw would have thrown.
  Run({Tip(9)});
  EXPECT_EQ(Advice(),
            "You have grown 2 strains out of the 15 that need to be grown to complete one of the "
            "objectives.");
  EXPECT_EQ(Icon(), kInformation);
}

TEST_F(GrowingTipsTest, WithEveryStrainGrownTipNineOnABredStrainOnlyChangesTheIcon) {
  // With no strain left to grow there is no count to report, so the text stays while the icon
  // still changes.
  t.game.windows.Get<Strainsgrown>().bold.fill(true);
  main1().pname[0].caption = "Skunky";
  // The single draw shows that the pass ends here too, before slots 1 and 2.
  Run({Tip(9)});
  EXPECT_EQ(Advice(), kUpdating);
  EXPECT_EQ(Icon(), kInformation);
}

}  // namespace
}  // namespace tamsel

// A whole grow through the step, from a potted female to 100 % flowering. The
// plant is kept watered, fed and healthy so the other rules of the step stay
// quiet, and every draw of the step reads the same value, so the rules here
// see the same numbers however many draws the others take.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "fake_ports.h"
#include "harvest/breedinglab.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

// Reveals the sex (a 5), and gives 0.21 g, 0.63 % and 0.001 potency per draw.
constexpr double kDraw = 0.84;

class FloweringGrowTest : public ::testing::Test {
 protected:
  Main1& main1() { return t.game.windows.Get<Main1>(); }
  Data& data() { return t.game.windows.Get<Data>(); }
  double Read(const std::string& text) { return LeadingNumber(text); }

  void PlacePottedFemale() {
    data().gametype = "sim";
    main1().pname[0].caption = "Haze";
    main1().status[0].caption = PlantStage::Vegetating;
    main1().ppot[0].caption = PotSize::ThreeGallon;
    main1().coverme[0] = "1000w MH";
    main1().pcycle[0].text = "18/06";
    main1().plight[0].value = 10;  // hung high: no burn as the plant grows
    main1().pheight[0].caption = "30";
    main1().ppotency[0].caption = "0.3";
    data().psex[0] = "f";
    data().veg[0] = "26.5";
    data().imgnum[0] = "1";
    data().imageletter[0] = "1";
    data().previousnum[0] = "66";
    data().ph[0] = "6.5";
  }
  // What a careful grower does between steps.
  void Tend() {
    data().waterlevel[0] = "800";
    main1().pwater[0].caption = "0";
    data().phealth[0] = "99";
    data().rating[0] = "100";
    for (auto* level : {&data().nitadd, &data().phoadd, &data().potadd, &data().caladd})
      (*level)[0] = "1";
    for (auto* hours : {&data().nit, &data().pho, &data().pot, &data().cal}) (*hours)[0] = "0";
  }
  void Press() {
    Tend();
    main1().add12time_Click();
  }

  testing::TestGame t;
};

TEST_F(FloweringGrowTest, AFemaleFlowersToTheEndGainingDaysWeightPercentageAndPotency) {
  for (int i = 0; i < 20000; ++i) t.desktop.random.Push(kDraw);
  PlacePottedFemale();

  Press();
  EXPECT_EQ(main1().psex[0].caption.get(), "Female");
  EXPECT_EQ(t.game.windows.Get<Breedinglab>().femnem[0].caption.get(), "Haze");
  t.game.windows.Hide<Omsgbox>();

  // The short light days would do this; their rule belongs to the lamps.
  main1().status[0].caption = PlantStage::Flowering;
  int steps = 0;
  std::string picture;
  while (IsOccupied(main1(), 0)) {
    ASSERT_LT(++steps, 400) << "the plant never finished flowering";
    const double days = Read(data().daysflowering[0].get());
    const double weight = Read(main1().pweight[0].caption.get());
    const double percent = Read(data().ppercent[0].get());
    const double potency = Read(main1().ppotency[0].caption.get());
    const bool showing = Read(data().previousnum[0].get()) >= 65;

    Press();
    if (!IsOccupied(main1(), 0)) break;  // harvested on reaching 100 %
    ASSERT_FALSE(t.game.windows.IsShowing<Omsgbox>()) << "step " << steps;
    EXPECT_EQ(main1().status[0].caption.get(), PlantStage::Flowering);
    EXPECT_EQ(data().veg[0].get(), "27");  // frozen while flowering
    EXPECT_DOUBLE_EQ(Read(data().daysflowering[0].get()), days + 0.5);
    const bool gains = showing && days + 0.5 >= 3;
    EXPECT_NEAR(Read(main1().pweight[0].caption.get()), weight + (gains ? 0.88 : 0), 1e-9);
    EXPECT_NEAR(Read(data().ppercent[0].get()), percent + (gains ? 0.63 : 0), 1e-9);
    EXPECT_NEAR(Read(main1().ppotency[0].caption.get()), potency + 0.016, 1e-9);
    // The picture follows the flowering.
    picture = data().previousnum[0].get();
    EXPECT_EQ(main1().pplant[0].file, "\\images\\growth\\1\\" + picture + ".bmp");
  }
  // Flowering days 3 come with the sixth step; then 0.63 % a step to 100, where
  // the "sim" game harvests the last weight, 139.92 g, into the stash total.
  EXPECT_EQ(steps, 5 + 159);
  EXPECT_GT(Read(picture), 100);
  EXPECT_EQ(main1().stash.caption.get(), "139.92");
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(),
            "Your Haze has finished flowering. Its harvest weight will now be added to your "
            "stash. 699.6 has been added to your cash for your next grow.");
}

TEST_F(FloweringGrowTest, APollinatedFemaleGainsHalfAsMuchAndSeedsAfterTwentyEightSteps) {
  for (int i = 0; i < 2000; ++i) t.desktop.random.Push(kDraw);
  PlacePottedFemale();
  Press();
  t.game.windows.Hide<Omsgbox>();
  main1().status[0].caption = PlantStage::Flowering;
  Breedinglab& lab = t.game.windows.Get<Breedinglab>();
  lab.pname[0].caption = "Afghan";
  lab.selecta_Click(0);
  lab.pollinate_Click(0);
  ASSERT_EQ(lab.nnamemix[0].caption.get(), "Haze x Afghan");
  t.game.windows.Hide<Omsgbox>();  // the player reads the box; a showing box holds the step

  for (int step = 1; step <= 28; ++step) {
    const double weight = Read(main1().pweight[0].caption.get());
    EXPECT_EQ(lab.newname[0].get(), "None") << "step " << step;
    Press();
    ASSERT_FALSE(t.game.windows.IsShowing<Omsgbox>()) << "step " << step;
    const double gain = Read(main1().pweight[0].caption.get()) - weight;
    EXPECT_TRUE(std::abs(gain) < 1e-9 || std::abs(gain - 0.44) < 1e-9) << gain;
  }
  EXPECT_EQ(lab.newname[0].get(), "Input");
  EXPECT_GT(Read(main1().pweight[0].caption.get()), 0);
}

}  // namespace
}  // namespace tamsel

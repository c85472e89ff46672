// A whole grow played through the windows: a seed from the seed stock, a pot of
// compost, a lamp, water, flowers on short days, the harvest into the stash and
// its sale. Between the windows the clock and the plant are moved on in the core,
// so a few steps stand for the weeks a grow takes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "../widgets/combo_pointer.h"
#include "../widgets/slider_pointer.h"
#include "economy/objectives.h"
#include "harvest/stashharvest.h"
#include "kernel/currency.h"
#include "kernel/numbers.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"
#include "supplies/watering.h"
#include "widgets/element_slider.h"

namespace tamsel {
namespace {

// Every draw reads the same: a 72-hour germination, a female, steady health.
constexpr double kDraw = 0.84;

class WholeGrow {
 public:
  WholeGrow() {
    for (int i = 0; i < 20000; ++i) screen.t.desktop.random.Push(kDraw);
  }
  Game& game() { return screen.t.game; }
  Main1& main1() { return screen.main1(); }
  Data& data() { return game().windows.Get<Data>(); }
  template <class Model>
  View& ViewOf() {
    View* view = screen.host.ViewOf<Model>();
    EXPECT_NE(view, nullptr);
    EXPECT_TRUE(view && view->isVisible());
    return *view;
  }
  template <class Widget = QWidget>
  Widget& In(QWidget& window, const QString& name) {
    Widget* widget = window.findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return *widget;
  }
  // Ticks a plant unless it is ticked already.
  void Tick(QCheckBox& box) {
    if (!box.isChecked()) QTest::mouseClick(&box, Qt::LeftButton);
    EXPECT_TRUE(box.isChecked());
  }
  void SideButton(int button) {
    QTest::mouseClick(&screen.view->SideButtons().Spot(button), Qt::LeftButton);
  }
  // The player clicks away the messages, as the step waits for the ordinary box.
  void DismissMessages() {
    for (View* box : {screen.host.ViewOf<Imsgbox>(), screen.host.ViewOf<Omsgbox>()})
      if (box && box->isVisible()) QTest::mouseClick(box, Qt::LeftButton);
  }
  void PressTwelveHours() {
    DismissMessages();
    QTest::mouseClick(&screen.view->StepButton(), Qt::LeftButton);
  }
  // Moves the plant on in the core, as tending it well for days would.
  void Tend(const std::function<void(Data&, Main1&)>& change = {}) {
    screen.host.Run([&] {
      data().phealth[0] = "99";
      data().rating[0] = "100";
      data().waterlevel[0] = "800";
      main1().pwater[0].caption = "0";
      for (auto* level : {&data().nitadd, &data().phoadd, &data().potadd, &data().caladd})
        (*level)[0] = "1";
      for (auto* hours : {&data().nit, &data().pho, &data().pot, &data().cal}) (*hours)[0] = "0";
      if (change) change(data(), main1());
    });
  }
  void Snapshot(QWidget& window, const char* name) { testing::SaveSnapshot(window, name); }

  testing::MainWindowOnScreen screen;
};

TEST(WholeGrowView, FromASeedToTheSaleOfItsHarvest) {
  WholeGrow grow;
  // What the shops sold beforehand: Haze seeds, compost and a pot, and a lamp.
  grow.screen.host.Run([&] {
    Seedstock& seeds = grow.game().windows.Get<Seedstock>();
    seeds.strain[0] = "Haze";
    seeds.quantity[0] = "5";
    seeds.check[0].enabled = true;
    Compost& compost = grow.game().windows.Get<Compost>();
    compost.stype[0] = "Organic Compost";
    compost.typen[0] = "50";
    compost.sph[0] = "6.5";
    compost.soilleft[0] = "20";
    compost.numpots[2] = "1";
    AddOwnedLamp(grow.game(), "400w HPS");
    grow.main1().cash.caption = "100.00";
  });

  // The seed: chosen and germinated in the seed stock.
  grow.SideButton(1);
  View& seeds = grow.ViewOf<Seedstock>();
  QTest::mouseClick(&grow.In(seeds, "check0"), Qt::LeftButton);
  QTest::mouseClick(&grow.In(seeds, "germclick"), Qt::LeftButton);
  ASSERT_EQ(grow.main1().pname[0].caption.get(), "Haze");
  EXPECT_EQ(grow.main1().status[0].caption.get(), PlantStage::Germinating);
  grow.Snapshot(seeds, "grow-1-seed");
  QTest::mouseClick(&grow.In(seeds, "close"), Qt::LeftButton);
  grow.Tend([](Data& data, Main1&) { data.pgerm[0] = "12"; });
  grow.PressTwelveHours();
  ASSERT_EQ(grow.main1().status[0].caption.get(), PlantStage::Germinated);

  // The pot: the seedling ticked on its page, planted in compost in a 1 gallon pot.
  grow.DismissMessages();
  grow.Tick(grow.In<QCheckBox>(*grow.screen.view, "pselect0"));
  grow.SideButton(4);
  View& compost = grow.ViewOf<Compost>();
  QTest::mouseClick(&grow.In(compost, "typeselect0"), Qt::LeftButton);
  QTest::mouseClick(&grow.In(compost, "potsizes2"), Qt::LeftButton);
  grow.Snapshot(compost, "grow-2-pot");
  QTest::mouseClick(&grow.In(compost, "okbutton"), Qt::LeftButton);
  ASSERT_EQ(grow.main1().status[0].caption.get(), PlantStage::Vegetating);
  EXPECT_EQ(grow.main1().ppot[0].caption.get(), "1GAL");

  // The lamp, chosen on the plant's page.
  testing::PickItem(testing::ComboNamed(*grow.screen.view, "psource0"), 1);
  EXPECT_EQ(grow.main1().coverme[0].get(), "400w HPS");
  grow.Snapshot(*grow.screen.view, "grow-3-lamp");

  // Water, from the watering dialog.
  grow.SideButton(6);
  View& watering = grow.ViewOf<Watering>();
  grow.Tick(grow.In<QCheckBox>(watering, "pselect0"));
  testing::ClickValue(grow.In<ElementSlider>(watering, "wateramount"), 250);
  grow.Snapshot(watering, "grow-4-water");
  const double dry = LeadingNumber(grow.data().waterlevel[0].get());
  QTest::mouseClick(&grow.In(watering, "okbutton"), Qt::LeftButton);
  EXPECT_GT(LeadingNumber(grow.data().waterlevel[0].get()), dry);

  // Weeks of growth later she shows as a female; short days then bring the flowers.
  grow.Tend([](Data& data, Main1& main1) {
    data.veg[0] = "26.5";
    main1.pheight[0].caption = "35";
  });
  grow.PressTwelveHours();
  ASSERT_EQ(grow.main1().psex[0].caption.get(), "Female");
  testing::PickItem(testing::ComboNamed(*grow.screen.view, "pcycle0"), 13);
  EXPECT_EQ(grow.main1().pcycle[0].text, "12/12");
  grow.Tend();
  grow.PressTwelveHours();
  ASSERT_EQ(grow.main1().status[0].caption.get(), PlantStage::Flowering);
  grow.Snapshot(*grow.screen.view, "grow-5-flowering");

  // Weeks of flowering later she is finished, and the step harvests her into the stash.
  grow.Tend([](Data& data, Main1& main1) {
    data.ppercent[0] = "100";
    main1.pweight[0].caption = "48.00";
  });
  grow.PressTwelveHours();
  EXPECT_EQ(grow.main1().pname[0].caption.get(), kNoStrainLoaded);
  View& stash = grow.ViewOf<Stashharvest>();
  EXPECT_EQ(grow.In<QLineEdit>(stash, "strain0").text(), "Haze");
  EXPECT_EQ(grow.In<QLabel>(stash, "sweight0").text(), "48");
  EXPECT_EQ(grow.main1().stashshow.caption.get(), "48g");
  grow.Snapshot(*grow.screen.view, "grow-6-harvested");
  grow.Snapshot(stash, "grow-6-stash");

  // The sale, from the stash window.
  auto cash = [&] { return Currency::ParseOrZero(grow.main1().cash.caption.get()).ToDouble(); };
  const double before = cash();
  const double price = LeadingNumber(grow.data().strain[5].get());
  QTest::mouseClick(&grow.In<QRadioButton>(stash, "selectme0"), Qt::LeftButton);
  QTest::mouseClick(&grow.In(stash, "sell"), Qt::LeftButton);
  EXPECT_NEAR(cash(), before + 48 * price, 0.005);
  EXPECT_EQ(grow.In<QLineEdit>(stash, "strain0").text(), "");
  EXPECT_EQ(grow.main1().stashshow.caption.get(), "0g");
  EXPECT_TRUE(grow.game().windows.Get<Objectives>().objBold[0]);  // a grow completed and sold
  grow.Snapshot(stash, "grow-7-sold");
}

}  // namespace
}  // namespace tamsel

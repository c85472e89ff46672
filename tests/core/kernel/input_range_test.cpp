/*
 * Tests that handlers which take a number leave the game as it was when the number is out of
 * range, and that sliders pull a value into their range. RefusedCalls fills a game so that a
 * handler let through would have something to change. State writes everything such a handler could
 * touch as one text, and the main test compares that text before and after each call. For this to
 * work, the windows State reads must exist before its first call.
 */
#include "kernel/input_range.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "fake_ports.h"
#include "harvest/breedinglab.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/compost.h"
#include "supplies/seedstock.h"
#include "supplies/shopseeds.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// A range starts at first and has as many numbers as the array has elements, so three elements
// allow 0 to 2 or 1 to 3. The two extreme values are there because arithmetic on them, such as
// INT_MIN less one, does not fit an int.
TEST(InRange, CountsFromZeroOrOne) {
  const std::array<int, 3> three{};
  const struct {
    int number, first;
    bool inRange;
  } cases[] = {{0, 0, true},        {2, 0, true},       {3, 0, false}, {-1, 0, false},
               {1, 1, true},        {3, 1, true},       {0, 1, false}, {4, 1, false},
               {INT_MIN, 1, false}, {INT_MAX, 0, false}};
  for (const auto& c : cases)
    EXPECT_EQ(InRange(c.number, three, c.first), c.inRange) << c.number << " from " << c.first;
}

// Everything a refused call could reach, as text: the windows that exist and
// show, what the handlers write, and what the desktop was asked to do.
std::string State(testing::TestGame& t) {
  Game& game = t.game;
  std::vector<std::string> windows;
  game.windows.ForEach([&](Window& window) {
    // The serial number is part of the entry, so a window replaced by another of its own type does
    // not pass for the same one.
    windows.push_back(std::string(typeid(window).name()) + "#" + std::to_string(window.Serial()) +
                      (window.Visible() ? " shown" : " hidden"));
  });
  // Sorted, so that the text does not depend on the order in which ForEach visits the windows.
  std::sort(windows.begin(), windows.end());
  std::ostringstream out;
  for (const std::string& window : windows) out << window << "\n";

  // Get makes a window that does not exist yet, and the list of windows above has been taken by
  // now. A window first made from here on would be missing from this text and present in the next.
  Main1& m = game.windows.Get<Main1>();
  out << "tab " << m.plants.Tab.get() << " info " << m.info.caption.get() << " pchanged "
      << m.pchanged.get() << " pchange " << m.pchange.Enabled() << "\n";
  for (int slot = 0; slot < 3; ++slot)
    out << m.pname[slot].caption.get() << "|" << m.psource[slot].text << "|" << m.pcycle[slot].text
        << "|" << m.item[slot].get() << "|" << m.item2[slot].get() << "|" << m.coverme[slot].get()
        << "|" << m.coverme2[slot].get() << "|" << m.plight[slot].value.get() << "|"
        << m.plight[slot].enabled << "|" << m.ld[slot].get() << "|" << m.pselect[slot].value.get()
        << "\n";
  // The side buttons count from 1, unlike the plant slots above.
  for (int button = 1; button <= 7; ++button) out << m.SideButton(button).file << " ";
  for (const Check* box : {&m.box1, &m.box2, &m.box3, &m.box4, &m.box5, &m.box6, &m.box7})
    out << box->get();
  // A timer that a refused call started would change nothing else until it fires, so its running
  // is recorded too.
  for (const WindowTimer* timer :
       {&m.rtrans1, &m.rtrans2, &m.rtrans3, &m.rtrans4, &m.rtrans5, &m.rtrans6, &m.rtrans7})
    out << timer->Enabled();
  out << "\n";

  for (const CheckBox& tick : game.windows.Get<Watering>().pselect) out << tick.value.get();
  const Compost& compost = game.windows.Get<Compost>();
  for (int place = 0; place < kCompostBagPlaces; ++place)
    out << compost.stype[place].get() << "|" << compost.typen[place].get() << "|"
        << compost.soilleft[place].get() << "|" << compost.dislect[place].get() << "|"
        << compost.typeselect[place].enabled << compost.typeselect[place].value.get() << "|"
        << compost.contents[place].caption.get() << "\n";
  for (const CheckBox& row : game.windows.Get<Seedstock>().check) out << row.value.get();
  // The shop's text, its cover and its item are all written out, since a pick from the list could
  // reach any of them.
  const Shopseeds& shop = game.windows.Get<Shopseeds>();
  out << "\n" << shop.list.text << "|" << shop.coverup.get() << "|" << shop.item.get() << "|";
  for (const Picture& image : shop.shopimage) out << image.visible;
  const Breedinglab& lab = game.windows.Get<Breedinglab>();
  for (const Button& pollinate : lab.pollinate) out << pollinate.enabled;
  for (const Picture& pressed : lab.pollimage) out << pressed.visible;
  for (const CheckBox& male : lab.selecta) out << male.value.get();
  for (const CheckBox& bred : lab.newstrains) out << bred.value.get();
  for (const Text& name : lab.newname) out << name.get() << "|";
  // These catch a handler that changes no control and just plays a sound or puts up a message.
  out << "\nsounds " << t.desktop.sound.played.size() << " message "
      << game.windows.Get<Omsgbox>().otext.caption.get() << "\n";
  // One text makes the comparison a single check, and a failure prints both states for the reader
  // to compare.
  return out.str();
}

// A running game in which every handler has something to act on: lamps and
// ticks on the plant pages, a bag in every compost place, seeds in every row,
// the seed shop open.
class RefusedCalls : public ::testing::Test {
 protected:
  RefusedCalls() {
    Main1& m = main1();
    // Two of the three slots get a plant and the last stays as the window made it, so both kinds
    // are present when a call is refused.
    for (int slot = 0; slot < 2; ++slot) {
      m.pname[slot].caption = "Haze";
      m.status[slot].caption = PlantStage::Vegetating;
      m.psource[slot].text = "400w HPS";
      m.pcycle[slot].text = "18/06";
      m.pselect[slot].enabled = true;
      m.plight[slot].value = 4;
    }
    // One page is ticked and the other is not, so a click that reached either tick would show.
    m.pselect[0].value = 1;
    Compost& compost = t.game.windows.Get<Compost>();
    // A bag with soil left in every place gives a discard something to take away.
    for (int place = 0; place < kCompostBagPlaces; ++place) {
      compost.stype[place] = "Bio Mix";
      compost.typen[place] = "50";
      compost.soilleft[place] = "20";
    }
    Seedstock& stock = t.game.windows.Get<Seedstock>();
    for (int row = 0; row < kSeedRows; ++row) {
      stock.strain[row] = "Haze";
      stock.quantity[row] = "5";
      // The row is enabled by hand so that a refused click cannot be put down to a disabled row.
      stock.check[row].enabled = true;
    }
    t.game.windows.Show<Shopseeds>();
    // These three are made for State alone. If its first call had to make them, the second would
    // list more windows and every comparison would start out different.
    t.game.windows.Get<Breedinglab>();
    t.game.windows.Get<Watering>();
    t.game.windows.Get<Omsgbox>();
  }
  Main1& main1() { return t.game.windows.Get<Main1>(); }

  testing::TestGame t;
};

TEST_F(RefusedCalls, NumbersNoWindowCanSendChangeNothing) {
  // For slots 0 to 2 the list holds the nearest number on either side, some farther out and the
  // two ends of int. The lists below follow the same pattern for their own ranges.
  const std::vector<int> slots = {-1, 3, 5, 10, INT_MIN, INT_MAX};
  // With buttons 1 to 7, zero is out of range here although it is a valid slot.
  const std::vector<int> sideButtons = {-1, 0, 8, 10, INT_MIN, INT_MAX};
  // Five places, 0 to 4. The breeding lab's males, bred strains and names are tried with these
  // numbers as well.
  const std::vector<int> bagPlaces = {-1, 5, 10, INT_MIN, INT_MAX};
  const std::vector<int> seedRows = {-1, 10, 42, INT_MIN, INT_MAX};
  const std::vector<int> shopRows = {-1, 0, 18, INT_MIN, INT_MAX};  // the list counts 1..17
  using Call = std::function<void(Game&, int)>;
  auto main = [](Game& game) -> Main1& { return game.windows.Get<Main1>(); };
  const struct {
    const char* handler;
    // A reference to one of the lists above, which live until the test ends, so no case needs a
    // copy.
    const std::vector<int>& numbers;
    Call call;
  } cases[] = {
      {"main1.SelectPlantTab", slots, [&](Game& g, int n) { main(g).SelectPlantTab(n); }},
      {"main1.pname_Change", slots, [&](Game& g, int n) { main(g).pname_Change(n); }},
      {"main1.pselect_Click", slots, [&](Game& g, int n) { main(g).pselect_Click(n); }},
      {"main1.psource_ItemClick", slots,
       [&](Game& g, int n) { main(g).psource_ItemClick(n, "400w HPS", 1); }},
      {"main1.pcycle_ItemClick", slots,
       [&](Game& g, int n) { main(g).pcycle_ItemClick(n, "12/12", 1); }},
      {"main1.item_Change", slots, [&](Game& g, int n) { main(g).item_Change(n); }},
      {"main1.coverme2_Change", slots, [&](Game& g, int n) { main(g).coverme2_Change(n); }},
      {"main1.plight_MouseUp", slots, [&](Game& g, int n) { main(g).plight_MouseUp(n, 0); }},
      {"main1.infolist_KeyDown", slots,
       [&](Game& g, int n) { main(g).infolist_KeyDown(n, 112, 0); }},
      {"main1.trans_MouseMove", sideButtons, [&](Game& g, int n) { main(g).trans_MouseMove(n); }},
      {"main1.rtrans_Timer", sideButtons, [&](Game& g, int n) { main(g).rtrans_Timer(n); }},
      {"watering.pselect_Click", slots,
       [](Game& g, int n) { g.windows.Get<Watering>().pselect_Click(n); }},
      {"compost.dis_Click", bagPlaces,
       [](Game& g, int n) { g.windows.Get<Compost>().dis_Click(n); }},
      {"compost.stype_Change", bagPlaces,
       [](Game& g, int n) { g.windows.Get<Compost>().stype_Change(n); }},
      {"seedstock.check_Click", seedRows,
       [](Game& g, int n) { g.windows.Get<Seedstock>().check_Click(n); }},
      {"shopseeds.list_ItemClick", shopRows,
       [](Game& g, int n) { g.windows.Get<Shopseeds>().list_ItemClick("Afghan", n); }},
      {"shopseeds.shop_MouseDown", slots,
       [](Game& g, int n) { g.windows.Get<Shopseeds>().shop_MouseDown(n); }},
      {"shopseeds.shop_MouseUp", slots,
       [](Game& g, int n) { g.windows.Get<Shopseeds>().shop_MouseUp(n); }},
      {"breedinglab.femnem_Change", slots,
       [](Game& g, int n) { g.windows.Get<Breedinglab>().femnem_Change(n); }},
      {"breedinglab.pollinate_Click", slots,
       [](Game& g, int n) { g.windows.Get<Breedinglab>().pollinate_Click(n); }},
      {"breedinglab.pollinate_MouseDown", slots,
       [](Game& g, int n) { g.windows.Get<Breedinglab>().pollinate_MouseDown(n); }},
      {"breedinglab.selecta_Click", bagPlaces,
       [](Game& g, int n) { g.windows.Get<Breedinglab>().selecta_Click(n); }},
      {"breedinglab.newstrains_Click", bagPlaces,
       [](Game& g, int n) { g.windows.Get<Breedinglab>().newstrains_Click(n); }},
      {"breedinglab.newname_Click", bagPlaces,
       [](Game& g, int n) { g.windows.Get<Breedinglab>().newname_Click(n); }},
      {"breedinglab.newname_Change", bagPlaces,
       [](Game& g, int n) { g.windows.Get<Breedinglab>().newname_Change(n); }},
  };
  for (const auto& c : cases) {
    for (const int number : c.numbers) {
      // Taken afresh before each call, so a change is reported for the call that made it and not
      // again for those that follow.
      const std::string before = State(t);
      c.call(t.game, number);
      // Windows that the call discarded are cleared away first, so the second reading describes
      // the game once the call is fully over.
      t.game.windows.CollectDiscarded();
      EXPECT_EQ(State(t), before) << c.handler << "(" << number << ")";
    }
  }
}

TEST_F(RefusedCalls, SliderValuesAreBroughtIntoTheSlidersRange) {
  using Of = std::function<Slider&(Game&)>;
  // Each of these looks the slider up in the game it is given, so the table can name a slider
  // without holding on to the control itself.
  const Of water = [](Game& g) -> Slider& { return g.windows.Get<Watering>().wateramount; };
  const Of calcium = [](Game& g) -> Slider& { return g.windows.Get<Watering>().calcium; };
  const Of nitrogen = [](Game& g) -> Slider& { return g.windows.Get<Watering>().nitrogen; };
  const Of phosphorus = [](Game& g) -> Slider& { return g.windows.Get<Watering>().phosphours; };
  const Of potassium = [](Game& g) -> Slider& { return g.windows.Get<Watering>().potassium; };
  // The lamp of the slot that the fixture left without a plant, so the range is shown to hold
  // there too.
  const Of distance = [](Game& g) -> Slider& { return g.windows.Get<Main1>().plight[2]; };
  const Of humidity = [](Game& g) -> Slider& { return g.windows.Get<Main1>().humidity; };
  const Of temperature = [](Game& g) -> Slider& { return g.windows.Get<Main1>().temp; };
  const struct {
    const char* slider;
    const Of& of;
    // The value assigned and the value the slider must then hold. For the water amount, with a
    // range of 0 to 1000, -1 becomes 0, 1001 becomes 1000 and 250 stays. The nutrients end at 20,
    // the lamp distance at 10, the humidity at 100 and the temperature at 20.
    int written, read;
  } cases[] = {
      {"wateramount", water, -100000, 0},    {"wateramount", water, -1, 0},
      {"wateramount", water, 1000, 1000},    {"wateramount", water, 1001, 1000},
      {"wateramount", water, INT_MAX, 1000}, {"wateramount", water, 250, 250},
      {"calcium", calcium, 21, 20},          {"calcium", calcium, -5, 0},
      {"nitrogen", nitrogen, 100, 20},       {"phosphours", phosphorus, INT_MIN, 0},
      {"potassium", potassium, 13, 13},      {"plight", distance, -5, 0},
      {"plight", distance, 11, 10},          {"plight", distance, 7, 7},
      {"humidity", humidity, 150, 100},      {"humidity", humidity, -1, 0},
      {"humidity", humidity, 55, 55},        {"temp", temperature, 25, 20},
      {"temp", temperature, -3, 0},
  };
  for (const auto& c : cases) {
    Slider& slider = c.of(t.game);
    // No slider here can hold -1, and no case ends on 1, so a change rule that missed the second
    // write would be noticed.
    int seen = -1;
    slider.value.OnChange([&] { seen = slider.value.get(); });
    slider.value = 1;  // a value of the range the case moves away from
    slider.value = c.written;
    EXPECT_EQ(slider.value.get(), c.read) << c.slider << " = " << c.written;
    // The value must be brought into range before the rule runs. Checking the slider alone would
    // miss a rule that was first handed the raw number.
    EXPECT_EQ(seen, c.read) << c.slider << ": its change rule reads the value in range";
  }
}

// The slider turns -100000 into 0, and the OK button treats 0 as no amount chosen. The plant
// therefore keeps its 300, where adding the raw number would have taken water away.
TEST_F(RefusedCalls, ANegativeWaterAmountWatersNothing) {
  Data& data = t.game.windows.Get<Data>();
  // The level is set before the press so that any watering, up or down, would show against it.
  data.waterlevel[0] = "300";
  Watering& watering = t.game.windows.Get<Watering>();
  watering.wateramount.value = -100000;
  watering.okbutton_MouseDown();
  watering.okbutton_MouseUp();
  EXPECT_EQ(data.waterlevel[0].get(), "300");
  EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(),
            "You haven't selected an amount of water to add to the plants.");
}

}  // namespace
}  // namespace tamsel

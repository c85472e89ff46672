// One event that opens windows and raises a message, offer or notice: the strongest
// of those is on top and holds the keyboard, whatever window the handler asked the
// focus for. Offscreen the keyboard is checked; on a desktop, with or without a
// window manager, the stacking too.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "desktop_fixture.h"
#include "economy/market.h"
#include "economy/objectives.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "harvest/stash.h"
#include "harvest/stashharvest.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/step_rules.h"
#include "shell/blank.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

using testing::DesktopWindows;
using testing::GetsKeyboard;

void SimulationOnly(Game& game) { game.windows.Get<Data>().gametype = "sim"; }

// A female in slot 0 that finishes flowering in this step, big enough for an
// objective: the promotion comes, and the harvest opens the stash with its box.
void RipeFemale(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  Data& data = game.windows.Get<Data>();
  main1.pname[0].caption = "Haze";
  main1.status[0].caption = PlantStage::Flowering;
  main1.psex[0].caption = "Female";
  main1.pweight[0].caption = "130.00";
  main1.ppotency[0].caption = "8.1";
  data.ppercent[0] = "100";
  data.psex[0] = "f";
  game.windows.Get<Stashharvest>().femname[0].caption = "Haze";
}

struct BoxWithWindow {
  const char* name;
  std::function<void(Game&)> before;       // sets the game up, in an event of its own
  std::function<void(Game&)> event;        // opens windows and raises the box
  bool (*showing)(const WindowRegistry&);  // the box is up
  View* (*view)(const ViewHost&);          // and this is its window
};

template <class W>
constexpr bool Showing(const WindowRegistry& windows) {
  return windows.IsShowing<W>();
}
template <class W>
View* ViewOfBox(const ViewHost& host) {
  return host.ViewOf<W>();
}

void PrintTo(const BoxWithWindow& c, std::ostream* out) { *out << c.name; }

const auto kNothing = [](Game&) {};

const BoxWithWindow kCases[] = {
    {"stash side button, first visit", kNothing,
     [](Game& g) { g.windows.Get<Main1>().trans7_Click(); }, &Showing<Omsgbox>,
     &ViewOfBox<Omsgbox>},
    {"objectives side button, simulation", SimulationOnly,
     [](Game& g) { g.windows.Get<Main1>().trans5_Click(); }, &Showing<Omsgbox>,
     &ViewOfBox<Omsgbox>},
    {"stash side button, simulation", SimulationOnly,
     [](Game& g) { g.windows.Get<Main1>().trans7_Click(); }, &Showing<Omsgbox>,
     &ViewOfBox<Omsgbox>},
    {"View > Stash, simulation", SimulationOnly,
     [](Game& g) { g.windows.Get<Blank>().stash_Click(); }, &Showing<Omsgbox>, &ViewOfBox<Omsgbox>},
    {"View > Objectives, simulation", SimulationOnly,
     [](Game& g) { g.windows.Get<Blank>().objectives1_Click(); }, &Showing<Omsgbox>,
     &ViewOfBox<Omsgbox>},
    {"a step with the scientist's offer and the market notice", kNothing,
     [](Game& g) {
       g.windows.Show<Scientist>();
       g.windows.Show<Market>();
     },
     &Showing<Market>, &ViewOfBox<Market>},
    {"a step with the market notice and then the scientist's offer", kNothing,
     [](Game& g) {
       g.windows.Show<Market>();
       g.windows.Show<Scientist>();
     },
     &Showing<Market>, &ViewOfBox<Market>},
    {"a step with a harvest and a promotion", RipeFemale, [](Game& g) { CompleteHarvests(g); },
     &Showing<Imsgbox>, &ViewOfBox<Imsgbox>},
};

class BoxWithWindowTest : public DesktopWindows,
                          public ::testing::WithParamInterface<BoxWithWindow> {};

TEST_P(BoxWithWindowTest, TheStrongestBoxIsOnTopWithTheKeyboard) {
  const BoxWithWindow& c = GetParam();
  screen.host.Run([&] { c.before(screen.t.game); });
  screen.host.Run([&] { c.event(screen.t.game); });
  ASSERT_TRUE(c.showing(windows())) << "the box is not up";
  View* box = c.view(screen.host);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(GetsKeyboard(*box)) << "the keyboard is with "
                                  << (QGuiApplication::focusWindow()
                                          ? QGuiApplication::focusWindow()->title().toStdString()
                                          : "no window");
  ExpectOnTop(*box);
}

INSTANTIATE_TEST_SUITE_P(Events, BoxWithWindowTest, ::testing::ValuesIn(kCases));

// The harvest the friend bought for want of a stash row, in the step that
// promotes: the promotion is in front, and the friend's notice comes up after it.
TEST_F(DesktopWindows, TheFriendsNoticeComesUpOnceThePromotionBoxIsClickedAway) {
  screen.host.Run([this] {
    Stashharvest& stash = windows().Get<Stashharvest>();
    for (int row = 0; row < kStashRows; ++row) {
      stash.strain[row] = "Bred " + std::to_string(row);
      stash.sweight[row].caption = "10";
    }
    RipeFemale(screen.t.game);
  });
  screen.host.Run([this] { CompleteHarvests(screen.t.game); });
  ASSERT_TRUE(windows().IsShowing<Imsgbox>());
  ASSERT_FALSE(windows().IsShowing<Sellfriend>());
  // A harvest can earn several titles at once: each shows in turn before the notice.
  for (int promotions = 0; windows().IsShowing<Imsgbox>(); ++promotions) {
    ASSERT_LT(promotions, 5) << "a promotion box keeps coming back: "
                             << windows().Get<Imsgbox>().otext.caption.get();
    ASSERT_FALSE(windows().IsShowing<Sellfriend>());
    View* promotion = ActiveView<Imsgbox>();
    ASSERT_NE(promotion, nullptr);
    ExpectOnTop(*promotion);
    Click(promotion);
  }
  ASSERT_TRUE(windows().IsShowing<Sellfriend>());
  View* notice = ActiveView<Sellfriend>();
  ASSERT_NE(notice, nullptr);
  ExpectOnTop(*notice);
  EXPECT_EQ(windows().Get<Sellfriend>().otext.caption.get().rfind("You do not have any more", 0),
            0u);
}

}  // namespace
}  // namespace tamsel

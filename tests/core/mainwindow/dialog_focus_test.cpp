/*
 * Checks which dialog ends up with the focus when several show at once. FocusDesktop stands in for
 * the desktop: it runs the lost-focus rule of the showing windows that lack the focus, then grants
 * the focus request those rules left in the registry, and repeats until a round changes nothing.
 * The tests show some windows, run this loop and compare the focus and the windows still showing.
 * Only joined windows appear in that result.
 */
#include "mainwindow/dialog_focus.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "fake_ports.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/omsgbox.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// Plays the desktop: every window of the group that shows without the focus has
// lost it and runs its rule; a request for a showing window moves the focus.
// Returns the rounds it took for nothing to change any more.
struct FocusDesktop {
  // The name identifies the window in State and in focused, so each member needs its own.
  struct Member {
    std::string name;
    std::function<Window*()> find;
    std::function<void()> lostFocus;
  };

  template <class W>
  void Join(const char* name) {
    // Both functions look the window up on each call, because a discarded window may since have
    // been replaced. The second does not check for null, so callers must test find() first.
    members.push_back({name, [this] { return windows.Find<W>(); },
                       [this] { windows.Find<W>()->Form_LostFocus(); }});
  }

  // Names come in the order of joining, not of showing, and each ends with a comma: "focus:dealer
  // showing:dealer,".
  std::string State() const {
    std::string state = "focus:" + focused + " showing:";
    for (const Member& m : members)
      if (m.find() && m.find()->Visible()) state += m.name + ",";
    return state;
  }

  // A lone friend's offer takes two rounds: the first gives it the focus, the second finds nothing
  // changed and returns 2.
  int RunToFixedPoint() {
    for (int round = 1; round <= 10; ++round) {
      const std::string before = State();
      // Visibility is asked just before each rule, so a window hidden by an earlier member's rule
      // in the same round no longer runs its own.
      for (const Member& m : members)
        if (m.name != focused && m.find() && m.find()->Visible()) m.lostFocus();
      // A request moves the focus only to a joined window that still shows; otherwise the focus
      // stays where it was.
      if (Window* requested = windows.TakeFocusRequest())
        for (const Member& m : members)
          if (m.find() == requested && requested->Visible()) focused = m.name;
      if (State() == before) return round;
    }
    return -1;  // still moving: the windows pull the focus from each other
  }

  explicit FocusDesktop(Game& g) : game(g) {
    Join<Imsgbox>("imsgbox");
    Join<Omsgbox>("omsgbox");
    Join<Dealer>("dealer");
    Join<Market>("market");
    Join<Sellfriend>("sellfriend");
    Join<Scientist>("scientist");
  }

  Game& game;
  // Members are initialised in the order of their declaration, so game must stay above windows,
  // which reads it.
  WindowRegistry& windows = game.windows;
  std::vector<Member> members;
  std::string focused;
};

TEST(DialogFocus, APromotionOverTheFriendsOfferTakesTheFocusAndHidesTheOffer) {
  testing::TestGame t;
  WindowRegistry& windows = t.game.windows;
  FocusDesktop desktop(t.game);
  windows.Show<Sellfriend>();
  windows.Show<Scientist>();
  ShowImportantMessage(t.game, "Congratulations! You have been promoted to Learning Grower.");
  // Any positive round count passes; the value -1 means that the windows never settled.
  EXPECT_GT(desktop.RunToFixedPoint(), 0);
  EXPECT_EQ(desktop.focused, "imsgbox");
  EXPECT_FALSE(windows.IsShowing<Sellfriend>());
  EXPECT_FALSE(windows.IsShowing<Scientist>());
  EXPECT_TRUE(windows.IsShowing<Imsgbox>());
  ASSERT_NE(windows.Find<Sellfriend>(), nullptr);  // hidden, not discarded
}

// Whatever shows together, the strongest window ends up with the focus and is the
// only one of them still showing; beside the watering dialog or the loan window
// none is.
TEST(DialogFocus, TheStrongestShowingWindowKeepsTheFocus) {
  using Show = void (*)(WindowRegistry&);
  // The expected focus and list are written per row. Lambdas without captures convert to the plain
  // function pointer type Show.
  const struct {
    const char* showing;
    Show show;
    const char* focused;
    const char* left;
  } cases[] = {
      {"friend alone", [](WindowRegistry& w) { w.Show<Sellfriend>(); }, "sellfriend",
       "sellfriend,"},
      {"friend and scientist",
       [](WindowRegistry& w) {
         w.Show<Scientist>();
         w.Show<Sellfriend>();
       },
       "sellfriend", "sellfriend,"},
      {"ordinary box over both offers",
       [](WindowRegistry& w) {
         w.Show<Scientist>();
         w.Show<Sellfriend>();
         w.Show<Omsgbox>();
       },
       "omsgbox", "omsgbox,"},
      {"dealer over the friend",
       [](WindowRegistry& w) {
         w.Show<Sellfriend>();
         w.Show<Dealer>();
       },
       "dealer", "dealer,"},
      {"market notice alone", [](WindowRegistry& w) { w.Show<Market>(); }, "market", "market,"},
      {"dealer and market notice",
       [](WindowRegistry& w) {
         w.Show<Market>();
         w.Show<Dealer>();
       },
       "dealer", "dealer,"},
      {"market notice under the ordinary box",
       [](WindowRegistry& w) {
         w.Show<Market>();
         w.Show<Omsgbox>();
       },
       "omsgbox", "omsgbox,"},
      {"watering dialog",
       [](WindowRegistry& w) {
         // The watering dialog is not joined, so it cannot appear in the state. What the row
         // proves is that the scientist goes and no joined window takes the focus.
         w.Show<Watering>();
         w.Show<Scientist>();
       },
       "", ""},
      {"loan window",
       [](WindowRegistry& w) {
         w.Show<Payback>();
         w.Show<Sellfriend>();
       },
       "", ""},
      {"loan window and the notice",
       [](WindowRegistry& w) {
         w.Show<Payback>();
         w.Show<Market>();
       },
       "", ""},
  };
  for (const auto& c : cases) {
    testing::TestGame t;
    FocusDesktop desktop(t.game);
    c.show(t.game.windows);
    EXPECT_GT(desktop.RunToFixedPoint(), 0) << c.showing;
    EXPECT_EQ(desktop.focused, c.focused) << c.showing;
    // Comparing the whole state also catches a weaker window that lost the focus but still shows.
    EXPECT_EQ(desktop.State(), "focus:" + std::string(c.focused) + " showing:" + c.left)
        << c.showing;
  }
}

}  // namespace
}  // namespace tamsel

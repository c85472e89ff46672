// What waits behind a stronger message comes back however that one goes, with
// events marked as the desktop marks them and no help from it; only a game that
// replaces this one takes what waits away.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../savegames/fixed_game.h"
#include "../savegames/save_fixture.h"
#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "mainwindow/omsgbox.h"
#include "shell/advert.h"
#include "shell/file_menu.h"

namespace tamsel::testing {
namespace {

// A window that can wait behind a stronger one. `raisedFirst` is raised before the
// window in front, whose load rule sends it to wait; the others come after it, in
// the same event, and make way when the desktop tells them they lost the focus.
struct Waiter {
  const char* name;
  void (*raise)(Game&);
  bool (*waits)(const Game&);
  bool (*shows)(const Game&);
  const Window* (*find)(const Game&);
  bool raisedFirst = false;
};

template <class W>
bool Waits(const Game& g) {
  const W* window = g.windows.Find<W>();
  return window && window->Waiting() && !window->Visible();
}
template <class W>
bool Shows(const Game& g) {
  return g.windows.IsShowing<W>();
}
template <class W>
const Window* Find(const Game& g) {
  return g.windows.Find<W>();
}
template <class W>
constexpr Waiter WaiterOf(const char* name, bool raisedFirst = false) {
  return {name, [](Game& g) { g.windows.Show<W>(); }, Waits<W>, Shows<W>, Find<W>, raisedFirst};
}

constexpr const char* kSecondText = "Congratulations! You have been promoted.";

const Waiter kSecondImportant{
    "second important text", [](Game& g) { ShowImportantMessage(g, kSecondText); },
    [](const Game& g) {
      const Imsgbox* box = g.windows.Find<Imsgbox>();
      return box && box->Visible() && box->waitingTexts == std::deque<std::string>{kSecondText};
    },
    [](const Game& g) {
      const Imsgbox* box = g.windows.Find<Imsgbox>();
      return box && box->Visible() && box->otext.caption.get() == kSecondText;
    },
    Find<Imsgbox>};
const Waiter kOrdinary{"ordinary box", [](Game& g) { ShowOrdinaryMessage(g, "Bought."); },
                       Waits<Omsgbox>, Shows<Omsgbox>, Find<Omsgbox>};
const Waiter kLoan = WaiterOf<Payback>("loan window", true);
const Waiter kDealer = WaiterOf<Dealer>("dealer");
const Waiter kMarket = WaiterOf<Market>("market notice");
const Waiter kFriend = WaiterOf<Sellfriend>("friend");
const Waiter kScientist = WaiterOf<Scientist>("scientist");

enum class Outcome { Shows, Dropped };

// A way the window in front goes, and what can wait behind that window.
struct Route {
  const char* how;
  void (*raiseFront)(Game&);
  std::function<void(Game&)> takeAway;
  std::vector<Waiter> behind;
  Outcome outcome = Outcome::Shows;
};

void Important(Game& g) { ShowImportantMessage(g, "A payment is due TODAY."); }
void Ordinary(Game& g) { ShowOrdinaryMessage(g, "You need to buy a light."); }
template <class W>
void Raise(Game& g) {
  g.windows.Show<W>();
}
void Step(Game& g) { g.windows.Get<Main1>().add12time_Click(); }

class WaitingRuleTest : public SaveTestOf<SeededTestGame> {
 protected:
  WindowRegistry& windows() { return t.game.windows; }
  void Load() {
    Savingloading& w = window();
    w.Show();
    w.gamelist.SelectText("Alpha");
    w.load_Click();
  }
  // Event 1 raises the window in front and the one that waits behind it; the desktop
  // then tells the window that came up without the focus that it lost it.
  void RaiseBoth(const Route& route, const Waiter& waiter) {
    windows().BeginEvent();
    DiscardMessages(t.game);
    windows().Hide<Payback>();
    if (waiter.raisedFirst) waiter.raise(t.game);
    route.raiseFront(t.game);
    if (!waiter.raisedFirst) waiter.raise(t.game);
    KeepDialogFocus(t.game);
  }
  // The player puts away, one event each, what a step raised in front of the
  // window waited for, until it shows or nothing is left to put away.
  void PutAwayTheStepsOwnMessages(const Waiter& waiter) {
    for (int round = 0; round < 8 && !waiter.shows(t.game); ++round) {
      windows().BeginEvent();
      if (Imsgbox* box = windows().Find<Imsgbox>(); box && box->Visible())
        box->Form_Click();
      else if (Omsgbox* box = windows().Find<Omsgbox>(); box && box->Visible())
        box->Form_Click();
      else if (Payback* loan = windows().Find<Payback>(); loan && loan->Visible())
        loan->close_Click();
      else
        return;
    }
  }
};

TEST_F(WaitingRuleTest, WhatWaitsComesBackHoweverTheWindowInFrontGoes) {
  const std::vector<Waiter> behindImportant{kSecondImportant, kOrdinary, kLoan,     kDealer,
                                            kMarket,          kFriend,   kScientist};
  const std::vector<Waiter> behindOrdinary{kDealer, kMarket, kFriend, kScientist};
  const Route routes[] = {
      {"important box, click or Escape", Important,
       [](Game& g) { g.windows.Get<Imsgbox>().Form_Click(); }, behindImportant},
      {"important box, discarded by a rule",
       Important,
       [](Game& g) { g.windows.Discard<Imsgbox>(); },
       {kOrdinary, kLoan, kDealer, kMarket, kFriend, kScientist}},
      {"ordinary box, click or Escape", Ordinary,
       [](Game& g) { g.windows.Get<Omsgbox>().Form_Click(); }, behindOrdinary},
      {"ordinary box, after it refused a step", Ordinary,
       [](Game& g) {
         Step(g);
         ASSERT_TRUE(g.windows.IsShowing<Omsgbox>());
         g.windows.BeginEvent();
         g.windows.Get<Omsgbox>().Form_Click();
       },
       behindOrdinary},
      {"dealer, declined",
       Raise<Dealer>,
       [](Game& g) { g.windows.Get<Dealer>().option_Click(1); },
       {kMarket, kFriend, kScientist}},
      {"dealer, hidden by a step", Raise<Dealer>, Step, {kMarket, kFriend, kScientist}},
      {"market notice, clicked",
       Raise<Market>,
       [](Game& g) { g.windows.Get<Market>().Form_Click(); },
       {kFriend, kScientist}},
      {"market notice, discarded by a step", Raise<Market>, Step, {kFriend, kScientist}},
      {"friend, closed",
       Raise<Sellfriend>,
       [](Game& g) { g.windows.Get<Sellfriend>().optionclose_Click(); },
       {kScientist}},
      {"important box, a new game", Important,
       [](Game& g) { g.windows.Get<Newgame>().newgameb_Click(); }, behindImportant,
       Outcome::Dropped},
      {"ordinary box, a new game", Ordinary,
       [](Game& g) { g.windows.Get<Newgame>().newgameb_Click(); }, behindOrdinary,
       Outcome::Dropped},
      {"important box, the exit", Important, LeaveThroughAdvert, behindImportant, Outcome::Dropped},
      {"important box, a load", Important, [this](Game&) { Load(); }, behindImportant,
       Outcome::Dropped},
      {"ordinary box, a load", Ordinary, [this](Game&) { Load(); }, behindOrdinary,
       Outcome::Dropped},
  };
  SetUpFixedGame(t.game);
  SaveAs("Alpha");
  for (const Route& route : routes) {
    for (const Waiter& waiter : route.behind) {
      SCOPED_TRACE(std::string(route.how) + " / " + waiter.name);
      RaiseBoth(route, waiter);
      ASSERT_TRUE(waiter.waits(t.game));

      const std::uint64_t waited = waiter.find(t.game)->Serial();
      windows().BeginEvent();
      route.takeAway(t.game);
      if (route.outcome == Outcome::Dropped) {
        // The new game may bring a window of the same kind of its own.
        EXPECT_FALSE(waiter.waits(t.game));
        if (waiter.shows(t.game)) {
          EXPECT_NE(waiter.find(t.game)->Serial(), waited);
        }
        windows().Discard<Advert>();  // the program ends with it
        SetUpFixedGame(t.game);
        continue;
      }
      PutAwayTheStepsOwnMessages(waiter);
      EXPECT_TRUE(waiter.shows(t.game));
    }
  }
}

// The step that reaches a loan row shows the loan window. An offer raised in the
// same step, or an ordinary text, makes way for it unseen, at the desktop's next
// focus change or for an important text of that step, and comes back once the
// window in front of it has gone.
TEST_F(WaitingRuleTest, WhatAStepRaisesBesideTheLoanWindowWaitsForIt) {
  const struct {
    Waiter waiter;
    bool importantText;
  } cases[] = {{kFriend, false},
               {kScientist, false},
               {kFriend, true},
               {kScientist, true},
               {kOrdinary, true}};
  SetUpFixedGame(t.game);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.waiter.name) + (c.importantText ? ", important text" : ""));
    windows().BeginEvent();
    DiscardMessages(t.game);
    Raise<Payback>(t.game);
    c.waiter.raise(t.game);
    if (c.importantText) Important(t.game);
    windows().BeginEvent();  // the desktop moves the focus: the weaker ones lost it
    KeepDialogFocus(t.game);
    EXPECT_TRUE(c.waiter.waits(t.game));
    PutAwayTheStepsOwnMessages(c.waiter);
    EXPECT_TRUE(c.waiter.shows(t.game));
  }
}

// "+ 12:00" under the load's box, not yet clicked: the offer or notice the step
// raises never came on top, so when the click brings the step's ordinary text
// back, the offer waits behind that text rather than hiding.
TEST_F(WaitingRuleTest, WhatAStepRaisesUnderTheImportantBoxWaitsBehindItsOrdinaryText) {
  SetUpFixedGame(t.game);
  for (const Waiter& waiter : {kDealer, kMarket}) {
    SCOPED_TRACE(waiter.name);
    windows().BeginEvent();
    DiscardMessages(t.game);
    Important(t.game);
    windows().BeginEvent();  // "+ 12:00", with no focus change in between
    Step(t.game);
    waiter.raise(t.game);
    Ordinary(t.game);
    windows().BeginEvent();
    windows().Get<Imsgbox>().Form_Click();
    ASSERT_TRUE(windows().IsShowing<Omsgbox>());
    EXPECT_TRUE(waiter.waits(t.game));
    windows().BeginEvent();
    windows().Get<Omsgbox>().Form_Click();
    EXPECT_TRUE(waiter.shows(t.game));
  }
}

// File > Exit with an offer waiting behind the important box: the offer does not
// come back on its way out, and the advert keeps the keyboard it asked for.
TEST_F(WaitingRuleTest, TheExitAdvertKeepsItsFocusWhateverWaited) {
  SetUpFixedGame(t.game);
  for (const Waiter& waiter : {kFriend, kScientist, kOrdinary, kLoan}) {
    SCOPED_TRACE(waiter.name);
    RaiseBoth({"important box", Important, nullptr, {}}, waiter);
    ASSERT_TRUE(waiter.waits(t.game));
    windows().BeginEvent();
    LeaveThroughAdvert(t.game);
    EXPECT_EQ(windows().TakeFocusRequest(), windows().Find<Advert>());
    EXPECT_FALSE(waiter.waits(t.game));
    EXPECT_FALSE(waiter.shows(t.game));
    windows().Discard<Advert>();
    SetUpFixedGame(t.game);
  }
}

}  // namespace
}  // namespace tamsel::testing

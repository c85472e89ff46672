#include "mainwindow/message_boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "fake_ports.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "savegames/savingloading.h"
#include "store/data.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  Omsgbox& ordinary() { return windows.Get<Omsgbox>(); }
  Imsgbox& important() { return windows.Get<Imsgbox>(); }

  testing::TestGame t;
  WindowRegistry& windows = t.game.windows;
};

TEST_F(MessageBoxTest, AClickHidesTheOrdinaryBoxWhichKeepsItsText) {
  ShowOrdinaryMessage(t.game, "first");
  windows.BeginEvent();  // read: the next text takes its place
  ShowOrdinaryMessage(t.game, "second");
  EXPECT_EQ(ordinary().otext.caption.get(), "second");
  ordinary().Form_Click();
  EXPECT_FALSE(ordinary().Visible());
  EXPECT_EQ(ordinary().otext.caption.get(), "second");
  windows.Show<Omsgbox>();  // shown again without a new text
  EXPECT_EQ(ordinary().otext.caption.get(), "second");
  EXPECT_EQ(windows.Find<Payback>(), nullptr);
}

TEST_F(MessageBoxTest, ClickingTheLoanReminderBringsTheLoanWindowBack) {
  const struct {
    const char* text;
    bool loanShown;
  } cases[] = {{"You have not entered an amount to pay back.", true},
               {"You have not entered an amount to pay Back.", false}};
  for (const auto& c : cases) {
    testing::TestGame fresh;
    ShowOrdinaryMessage(fresh.game, c.text);
    fresh.game.windows.Get<Omsgbox>().otext_Click();
    EXPECT_FALSE(fresh.game.windows.IsShowing<Omsgbox>()) << c.text;
    EXPECT_EQ(fresh.game.windows.IsShowing<Payback>(), c.loanShown) << c.text;
  }
}

// The notice and the dealer's offer it closes are those the player has read; one
// not yet read waits behind the box and comes back once it is clicked away.
TEST_F(MessageBoxTest, CreatingTheImportantBoxClosesWhatItWouldHide) {
  for (const bool read : {false, true}) {
    SCOPED_TRACE(read ? "read" : "not yet read");
    windows.BeginEvent();
    windows.Show<Market>();
    if (read) windows.BeginEvent();
    windows.Show<Dealer>();
    if (read) windows.BeginEvent();
    ShowImportantMessage(t.game, "Promoted!");
    EXPECT_EQ(windows.Find<Market>() != nullptr, !read);
    EXPECT_EQ(windows.Find<Dealer>() != nullptr, !read);
    EXPECT_FALSE(windows.IsShowing<Market>());
    EXPECT_FALSE(windows.IsShowing<Dealer>());
    windows.BeginEvent();
    important().Form_Click();
    EXPECT_EQ(windows.IsShowing<Dealer>(), !read);
    EXPECT_EQ(windows.IsShowing<Market>(), false);  // behind the dealer's offer
    windows.Discard<Dealer, Market>();
  }

  windows.BeginEvent();
  windows.Show<Market>();
  windows.BeginEvent();
  windows.Show<Dealer>();
  windows.BeginEvent();
  windows.Show<Payback>();
  windows.Show<Watering>();
  ShowOrdinaryMessage(t.game, "ordinary");
  ShowImportantMessage(t.game, "Promoted!");
  EXPECT_EQ(windows.Find<Market>(), nullptr);
  EXPECT_EQ(windows.Find<Watering>(), nullptr);
  EXPECT_EQ(windows.Find<Dealer>(), nullptr);
  EXPECT_FALSE(windows.IsShowing<Payback>());
  EXPECT_FALSE(windows.IsShowing<Omsgbox>());
  EXPECT_TRUE(windows.IsShowing<Imsgbox>());

  windows.BeginEvent();
  windows.Show<Market>();  // a later message keeps the notice, which makes way
  ShowImportantMessage(t.game, "Promoted again!");
  ASSERT_NE(windows.Find<Market>(), nullptr);
  EXPECT_FALSE(windows.IsShowing<Market>());
  EXPECT_EQ(important().otext.caption.get(), "Promoted again!");

  important().Form_Click();
  EXPECT_EQ(windows.Find<Imsgbox>(), nullptr);
}

TEST_F(MessageBoxTest, AskingWhetherABoxShowsCreatesNothing) {
  ShowOrdinaryMessage(t.game, "hello");
  EXPECT_EQ(windows.Find<Imsgbox>(), nullptr);
  ordinary().Form_LostFocus();
  EXPECT_EQ(windows.Find<Imsgbox>(), nullptr);
  EXPECT_EQ(windows.Find<Market>(), nullptr);
  EXPECT_EQ(windows.Find<Scientist>(), nullptr);
}

// When the ordinary box loses the focus it gives way to these, else takes it back;
// the offer windows make way for it.
TEST_F(MessageBoxTest, TheOrdinaryBoxGivesWayOnlyToCertainWindows) {
  using Show = void (*)(WindowRegistry&);
  const struct {
    const char* showing;
    Show show;
    bool staysVisible;
    bool takesFocusBack;
  } cases[] = {
      {"nothing", [](WindowRegistry&) {}, true, true},
      {"important box", [](WindowRegistry& w) { w.Show<Imsgbox>(); }, false, false},
      {"market notice", [](WindowRegistry& w) { w.Show<Market>(); }, true, true},
      {"loan window", [](WindowRegistry& w) { w.Show<Payback>(); }, false, false},
      {"watering dialog", [](WindowRegistry& w) { w.Show<Watering>(); }, false, false},
      {"dealer", [](WindowRegistry& w) { w.Show<Dealer>(); }, true, true},
      {"scientist", [](WindowRegistry& w) { w.Show<Scientist>(); }, true, true},
      {"saved games", [](WindowRegistry& w) { w.Show<Savingloading>(); }, true, false},
      {"saved games and dealer",
       [](WindowRegistry& w) {
         w.Show<Savingloading>();
         w.Show<Dealer>();
       },
       true, false},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    WindowRegistry& w = fresh.game.windows;
    w.Get<Main1>();  // the main window's load re-creates the watering dialog
    c.show(w);
    w.Show<Omsgbox>();
    w.TakeFocusRequest();
    w.Get<Omsgbox>().Form_LostFocus();
    EXPECT_EQ(w.IsShowing<Omsgbox>(), c.staysVisible) << c.showing;
    EXPECT_EQ(w.TakeFocusRequest() == w.Find<Omsgbox>(), c.takesFocusBack) << c.showing;
  }
}

// An ordinary message that meets the important box waits behind it unseen, and
// comes up once the player dismisses the important box; only that click brings it.
TEST_F(MessageBoxTest, AnOrdinaryMessageWaitsForTheImportantBoxToBeDismissed) {
  const struct {
    const char* order;
    bool importantFirst;
  } cases[] = {{"ordinary message after the important one", true},
               {"ordinary box already up when the important one comes", false}};
  for (const auto& c : cases) {
    testing::TestGame fresh;
    WindowRegistry& w = fresh.game.windows;
    if (c.importantFirst) ShowImportantMessage(fresh.game, "Saved game 'A' has been loaded.");
    ShowOrdinaryMessage(fresh.game, "Your Haze needs watering.");
    if (!c.importantFirst) ShowImportantMessage(fresh.game, "Saved game 'A' has been loaded.");
    EXPECT_FALSE(w.IsShowing<Omsgbox>()) << c.order;
    EXPECT_TRUE(w.IsShowing<Imsgbox>()) << c.order;
    w.Get<Imsgbox>().Form_LostFocus();  // the important box keeps the focus
    EXPECT_EQ(w.TakeFocusRequest(), w.Find<Imsgbox>()) << c.order;

    w.Get<Imsgbox>().Form_Click();
    EXPECT_TRUE(w.IsShowing<Omsgbox>()) << c.order;
    EXPECT_EQ(w.Get<Omsgbox>().otext.caption.get(), "Your Haze needs watering.") << c.order;
    EXPECT_EQ(w.TakeFocusRequest(), w.Find<Omsgbox>()) << c.order;
  }
}

TEST_F(MessageBoxTest, ADismissedOrdinaryBoxNeverReturnsByItself) {
  ShowOrdinaryMessage(t.game, "This strain is not yet available.");
  ordinary().Form_Click();
  ShowImportantMessage(t.game, "Promoted!");
  important().Form_Click();
  EXPECT_FALSE(windows.IsShowing<Omsgbox>());
}

// What gives way to a stronger window raised in the same event waits behind it and
// comes back once the player dismisses that one; what the player saw in an earlier
// event only hides.
TEST_F(MessageBoxTest, OnlyWhatCameInTheSameEventWaits) {
  using Raise = void (*)(Game&);
  using Dismiss = void (*)(Game&);
  const Raise ordinary = [](Game& g) { ShowOrdinaryMessage(g, "Your Haze needs watering."); };
  const Raise important = [](Game& g) { ShowImportantMessage(g, "Promoted!"); };
  const Raise scientist = [](Game& g) { g.windows.Show<Scientist>(); };
  const Raise market = [](Game& g) { g.windows.Show<Market>(); };
  const Dismiss clickImportant = [](Game& g) { g.windows.Get<Imsgbox>().Form_Click(); };
  const Dismiss clickOrdinary = [](Game& g) { g.windows.Get<Omsgbox>().Form_Click(); };
  const Dismiss closeNotice = [](Game& g) { g.windows.Get<Market>().Form_Click(); };
  const struct {
    const char* name;
    Raise weaker, stronger;
    Dismiss dismiss;
    bool sameEvent;
    bool (*weakerShowing)(const WindowRegistry&);
  } cases[] = {
      {"ordinary, then important", ordinary, important, clickImportant, true,
       [](const WindowRegistry& w) { return w.IsShowing<Omsgbox>(); }},
      {"ordinary seen, important later", ordinary, important, clickImportant, false,
       [](const WindowRegistry& w) { return w.IsShowing<Omsgbox>(); }},
      {"scientist, then ordinary", scientist, ordinary, clickOrdinary, true,
       [](const WindowRegistry& w) { return w.IsShowing<Scientist>(); }},
      {"scientist seen, ordinary later", scientist, ordinary, clickOrdinary, false,
       [](const WindowRegistry& w) { return w.IsShowing<Scientist>(); }},
      {"scientist, then market notice", scientist, market, closeNotice, true,
       [](const WindowRegistry& w) { return w.IsShowing<Scientist>(); }},
  };
  for (const auto& c : cases) {
    testing::TestGame fresh;
    Game& g = fresh.game;
    g.windows.BeginEvent();
    c.weaker(g);
    if (!c.sameEvent) g.windows.BeginEvent();
    c.stronger(g);
    KeepDialogFocus(g);  // the weaker one loses the focus
    EXPECT_FALSE(c.weakerShowing(g.windows)) << c.name;

    g.windows.BeginEvent();
    c.dismiss(g);
    EXPECT_EQ(c.weakerShowing(g.windows), c.sameEvent) << c.name;
  }
}

// A promotion and the loan's reminder in one step: the second text waits for the
// player to click the first away. A text raised in a later event replaces one the
// player has had the chance to see.
TEST_F(MessageBoxTest, ASecondImportantTextInOneEventWaitsItsTurn) {
  const struct {
    bool sameEvent;
    std::vector<std::string> shownInTurn;
  } cases[] = {{true, {"Promoted!", "A payment is due TODAY."}},
               {false, {"A payment is due TODAY."}}};
  for (const auto& c : cases) {
    testing::TestGame fresh;
    WindowRegistry& w = fresh.game.windows;
    w.BeginEvent();
    ShowImportantMessage(fresh.game, "Promoted!");
    if (!c.sameEvent) w.BeginEvent();
    ShowImportantMessage(fresh.game, "A payment is due TODAY.");
    for (const std::string& text : c.shownInTurn) {
      ASSERT_TRUE(w.IsShowing<Imsgbox>()) << text;
      EXPECT_EQ(w.Get<Imsgbox>().otext.caption.get(), text);
      w.BeginEvent();
      w.Get<Imsgbox>().Form_Click();
    }
    EXPECT_EQ(w.Find<Imsgbox>(), nullptr) << c.sameEvent;
  }
}

// The player has read the box's text but another waits behind it: the box still
// has something to tell, so when it makes way for the watering dialog it waits
// rather than hides, and the loan window that waited behind the box comes back.
TEST_F(MessageBoxTest, ABoxWithATextStillToTellWaitsAndLetsWhatWaitedBehindItCome) {
  windows.BeginEvent();
  ShowOrdinaryMessage(t.game, "Your Haze is dead.");
  ShowOrdinaryMessage(t.game, "Your Kaya needs watering.");
  windows.BeginEvent();
  windows.Show<Payback>();
  windows.Get<Main1>().add12time_Click();  // refused; the loan window waits behind the box
  ASSERT_TRUE(windows.Get<Payback>().Waiting());
  windows.BeginEvent();
  windows.Show<Watering>();
  ordinary().Form_LostFocus();
  EXPECT_TRUE(windows.IsShowing<Payback>());
  EXPECT_TRUE(ordinary().Waiting());

  windows.BeginEvent();
  windows.Discard<Watering, Payback>();
  ASSERT_TRUE(ordinary().Visible());
  windows.BeginEvent();
  ordinary().Form_Click();
  EXPECT_EQ(ordinary().otext.caption.get(), "Your Kaya needs watering.");
  EXPECT_TRUE(ordinary().Visible());
}

TEST(MessageBoxStep, OnlyTheOrdinaryBoxRefusesTheStep) {
  testing::SeededTestGame t;
  WindowRegistry& windows = t.game.windows;
  windows.Get<Main1>().pname[0].caption = "Haze";
  ShowImportantMessage(t.game, "Promoted!");
  windows.Get<Main1>().add12time_Click();
  EXPECT_EQ(windows.Get<Data>().time.get(), "12");
  ShowOrdinaryMessage(t.game, "wait");  // waits behind the important box
  windows.Get<Main1>().add12time_Click();
  EXPECT_EQ(windows.Get<Data>().time.get(), "24");
  windows.Get<Imsgbox>().Form_Click();
  windows.Get<Main1>().add12time_Click();
  EXPECT_EQ(windows.Get<Data>().time.get(), "24");
}

}  // namespace
}  // namespace tamsel

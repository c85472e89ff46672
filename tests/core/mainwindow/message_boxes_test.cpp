#include "mainwindow/message_boxes.h"

#include <gtest/gtest.h>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "fake_ports.h"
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

TEST_F(MessageBoxTest, CreatingTheImportantBoxClosesWhatItWouldHide) {
  windows.Show<Market>();
  windows.Show<Payback>();
  windows.Show<Watering>();
  windows.Show<Dealer>();
  ShowOrdinaryMessage(t.game, "ordinary");
  ShowImportantMessage(t.game, "Promoted!");
  EXPECT_EQ(windows.Find<Market>(), nullptr);
  EXPECT_EQ(windows.Find<Watering>(), nullptr);
  EXPECT_EQ(windows.Find<Dealer>(), nullptr);
  EXPECT_FALSE(windows.IsShowing<Payback>());
  EXPECT_FALSE(windows.IsShowing<Omsgbox>());
  EXPECT_TRUE(windows.IsShowing<Imsgbox>());

  windows.Show<Market>();  // a second message keeps the notice, which makes way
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

TEST_F(MessageBoxTest, AnOrdinaryMessageShownOverTheImportantBoxDisappears) {
  ShowImportantMessage(t.game, "Saved game 'A' has been loaded.");
  ShowOrdinaryMessage(t.game, "Your Haze needs watering.");
  // The important box takes the focus back; the ordinary box, losing it, hides.
  important().Form_LostFocus();
  EXPECT_EQ(windows.TakeFocusRequest(), windows.Find<Imsgbox>());
  ordinary().Form_LostFocus();
  EXPECT_FALSE(windows.IsShowing<Omsgbox>());
  EXPECT_TRUE(windows.IsShowing<Imsgbox>());
}

TEST(MessageBoxStep, OnlyTheOrdinaryBoxRefusesTheStep) {
  testing::SeededTestGame t;
  WindowRegistry& windows = t.game.windows;
  windows.Get<Main1>().pname[0].caption = "Haze";
  ShowImportantMessage(t.game, "Promoted!");
  windows.Get<Main1>().add12time_Click();
  EXPECT_EQ(windows.Get<Data>().time.get(), "12");
  ShowOrdinaryMessage(t.game, "wait");
  windows.Get<Main1>().add12time_Click();
  EXPECT_EQ(windows.Get<Data>().time.get(), "12");
}

}  // namespace
}  // namespace tamsel

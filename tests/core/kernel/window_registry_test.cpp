#include "kernel/window_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fake_ports.h"

namespace tamsel {
namespace {

// A window with a design value, a timer, and counters of its rules.
struct Notice : Window {
  explicit Notice(Game& game) : Window(game) { Own(closeTimer); }
  void Form_Load() override { ++loads; }
  void Form_Unload() override { ++unloads; }
  std::string text = "design text";
  int loads = 0;
  int unloads = 0;
  int fired = 0;
  WindowTimer closeTimer{1000, true, [this] { ++fired; }};
};

struct Other : Window {
  using Window::Window;
  void Form_Load() override { game_.windows.Get<Notice>().text = "touched by Other's load"; }
};

struct SelfDiscarding : Window {
  using Window::Window;
  void Click() {
    game_.windows.Discard<SelfDiscarding>();
    clicked = true;  // the window must outlive its own handler
  }
  bool clicked = false;
};

class WindowRegistryTest : public ::testing::Test {
 protected:
  testing::TestGame t;
  WindowRegistry& windows = t.game.windows;
};

TEST_F(WindowRegistryTest, FirstTouchCreatesHiddenWithDesignValuesAndLoadsOnce) {
  Notice& notice = windows.Get<Notice>();
  EXPECT_FALSE(notice.Visible());
  EXPECT_EQ(notice.text, "design text");
  windows.Get<Notice>();
  EXPECT_EQ(notice.loads, 1);
}

TEST_F(WindowRegistryTest, HideKeepsDiscardStartsAfresh) {
  Notice& first = windows.Get<Notice>();
  first.text = "changed";
  first.Show();
  first.Hide();
  EXPECT_EQ(windows.Get<Notice>().text, "changed");

  const auto serial = first.Serial();
  windows.Discard<Notice>();
  EXPECT_EQ(first.unloads, 1);
  EXPECT_EQ(windows.Find<Notice>(), nullptr);
  Notice& second = windows.Get<Notice>();
  EXPECT_EQ(second.text, "design text");
  EXPECT_EQ(second.loads, 1);
  EXPECT_NE(second.Serial(), serial);
}

TEST_F(WindowRegistryTest, AskingWhetherAWindowShowsNeverCreatesIt) {
  EXPECT_FALSE(windows.IsShowing<Notice>());
  EXPECT_EQ(windows.Find<Notice>(), nullptr);
  windows.Discard<Notice>();  // discarding what does not exist does nothing
  EXPECT_EQ(windows.Find<Notice>(), nullptr);
  windows.Get<Notice>().Show();
  EXPECT_TRUE(windows.IsShowing<Notice>());
}

TEST_F(WindowRegistryTest, ALoadRuleMayTouchOtherWindows) {
  windows.Get<Other>();
  EXPECT_EQ(windows.Get<Notice>().text, "touched by Other's load");
  EXPECT_EQ(windows.Get<Notice>().loads, 1);
}

TEST_F(WindowRegistryTest, AHandlerMayDiscardItsOwnWindow) {
  SelfDiscarding& window = windows.Get<SelfDiscarding>();
  window.Click();
  EXPECT_TRUE(window.clicked);
  EXPECT_EQ(windows.Find<SelfDiscarding>(), nullptr);
  windows.CollectDiscarded();
}

TEST_F(WindowRegistryTest, TimersRunWithTheirWindowAndStopWhenItIsDiscarded) {
  Notice& notice = windows.Get<Notice>();
  t.desktop.clock.Advance(2500);
  EXPECT_EQ(notice.fired, 2);
  windows.Discard<Notice>();
  t.desktop.clock.Advance(5000);
  EXPECT_EQ(notice.fired, 2);
  windows.CollectDiscarded();
  t.desktop.clock.Advance(5000);  // a freed window's timer is gone from the clock
  EXPECT_EQ(windows.Get<Notice>().fired, 0);
}

// However a window goes out of sight in the event that asked the focus for it, the
// request goes with it; another window's request stays.
TEST_F(WindowRegistryTest, AWindowOutOfSightTakesBackTheFocusAskedForIt) {
  const struct {
    const char* how;
    void (*goes)(WindowRegistry&);
  } ways[] = {{"hidden", [](WindowRegistry& w) { w.Hide<Notice>(); }},
              {"waiting", [](WindowRegistry& w) { w.Get<Notice>().Wait(); }},
              {"discarded", [](WindowRegistry& w) { w.Discard<Notice>(); }}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    windows.Show<Notice>();
    windows.Show<Other>();
    windows.Focus<Notice>();
    way.goes(windows);
    EXPECT_EQ(windows.TakeFocusRequest(), nullptr);

    windows.Show<Notice>();
    windows.Focus<Other>();
    way.goes(windows);
    EXPECT_EQ(windows.TakeFocusRequest(), windows.Find<Other>());
    windows.CollectDiscarded();
  }
}

// Hides the notice in its load rule, as the important box's load puts windows away.
struct NoticeHidingLoad : Window {
  using Window::Window;
  void Form_Load() override { game_.windows.Hide<Notice>(); }
};

// The waiting rule runs when a window on show goes, however it goes, and not while a
// window loads: that one is about to show, and what waits behind it must stay.
TEST(WindowRegistryWaitingRule, RunsWhenAWindowOnShowGoesButNotWhileOneLoads) {
  const struct {
    const char* how;
    void (*act)(WindowRegistry&);
    bool runs;
    bool loaderShowing;  // as the rule saw it
  } cases[] = {
      {"hidden", [](WindowRegistry& w) { w.Hide<Notice>(); }, true, false},
      {"discarded", [](WindowRegistry& w) { w.Discard<Notice>(); }, true, false},
      {"hidden again", [](WindowRegistry& w) { w.Hide<Notice>(), w.Hide<Notice>(); }, true, false},
      {"hidden by a load that shows its window",
       [](WindowRegistry& w) { w.Show<NoticeHidingLoad>(); }, true, true},
      {"a window that never showed, discarded", [](WindowRegistry& w) { w.Discard<Other>(); },
       false, false},
  };
  for (const auto& c : cases) {
    testing::TestGame t;
    WindowRegistry& w = t.game.windows;
    int runs = 0;
    bool loaderShowing = false;
    w.Get<Other>();
    w.Show<Notice>();
    w.SetWaitingRule([&] {
      ++runs;
      loaderShowing = w.IsShowing<NoticeHidingLoad>();
    });
    c.act(w);
    EXPECT_EQ(runs, c.runs ? 1 : 0) << c.how;
    EXPECT_EQ(loaderShowing, c.loaderShowing) << c.how;
  }
}

// What the waiting rule itself puts away does not start it again inside itself:
// one run decides from the windows as the first going left them.
TEST(WindowRegistryWaitingRule, DoesNotRunAgainInsideItself) {
  testing::TestGame t;
  WindowRegistry& w = t.game.windows;
  w.Show<Notice>();
  w.Show<Other>();
  int runs = 0;
  int deepest = 0;
  int depth = 0;
  w.SetWaitingRule([&] {
    ++runs;
    deepest = std::max(deepest, ++depth);
    w.Hide<Other>();  // goes in the rule's own run
    --depth;
  });
  w.Hide<Notice>();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(deepest, 1);
}

// A game that ends takes what waits in it along: nothing comes back while its
// windows go, and nothing waits once it has gone.
TEST(WindowRegistryWaitingRule, HoldsStillWhileAGameEnds) {
  testing::TestGame t;
  WindowRegistry& w = t.game.windows;
  w.Show<Notice>();
  w.Get<Other>().Wait();
  int runs = 0;
  w.SetWaitingRule([&] { ++runs; });
  w.EndGame([&] { w.Discard<Notice>(); });
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(w.Get<Other>().Waiting());
  w.Show<Notice>();  // nothing is owed from the game that ended
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace tamsel

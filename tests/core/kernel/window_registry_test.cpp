#include "kernel/window_registry.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tamsel

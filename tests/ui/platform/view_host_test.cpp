#include "platform/view_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <cstdint>
#include <functional>
#include <optional>

#include "../desktop/desktop_fixture.h"
#include "../support/desktop_heard.h"
#include "../support/eventually.h"
#include "fake_ports.h"
#include "platform/desktop_clock.h"

namespace tamsel {
namespace {

struct Probe : Window {
  using Window::Window;
  ~Probe() override {
    if (freed) *freed = true;
  }
  bool* freed = nullptr;
  int heard = 0;
};

// Reports every activation change to its model, as the message boxes do.
struct ProbeView : View {
  ProbeView(Probe& model, ViewHost& host) : model_(model), host_(host) {}
  void Refresh() override {
    ++refreshed;
    Report();  // as a refilled list echoes its new row
  }
  void Report() {
    host_.Dispatch(*this, [this] { ++model_.heard; });
  }
  int refreshed = 0;
  int changes = 0;

 protected:
  void changeEvent(QEvent* event) override {
    ++changes;
    View::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) Report();
  }

 private:
  Probe& model_;
  ViewHost& host_;
};

// Has a got-focus rule, as the main window does.
struct Greeter : Window {
  using Window::Window;
  int greeted = 0;
};

struct GreeterView : View {
  GreeterView(Greeter& model, ViewHost&) : model_(model) {}
  void Refresh() override {}
  std::function<void()> GotFocusRule() override {
    return [this] { ++model_.greeted; };
  }

 private:
  Greeter& model_;
};

// The keyboard asks that programs send the window manager, overheard on a connection of
// the test's own, as the root window passes them on to whoever listens.
class OverheardAsks {
 public:
  OverheardAsks() : connection_(ConnectionOfItsOwn()) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    const std::uint32_t listen = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root, XCB_CW_EVENT_MASK, &listen);
    active_ = AtomTable(connection_.get())("_NET_ACTIVE_WINDOW");
  }
  OverheardAsks(const OverheardAsks&) = delete;
  OverheardAsks& operator=(const OverheardAsks&) = delete;

  // The time the last ask heard for the window is stamped with, once one is heard.
  std::optional<std::uint32_t> StampFor(WId window) {
    while (const XReply<xcb_generic_event_t> event{xcb_poll_for_event(connection_.get())}) {
      const auto* ask = reinterpret_cast<const xcb_client_message_event_t*>(event.get());
      if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && ask->type == active_ &&
          ask->window == window)
        stamp_ = ask->data.data32[1];
    }
    return stamp_;
  }

 private:
  OwnedConnection connection_;
  xcb_atom_t active_;
  std::optional<std::uint32_t> stamp_;
};

struct ViewHostTest : ::testing::Test {
  ViewHostTest() {
    host.Register<Probe, ProbeView>();
    host.Register<Greeter, GreeterView>();
  }

  // The views the host retired are freed once control is back in the event loop.
  static void SettleDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Both windows show, then the game raises the greeter and then the probe in one event:
  // the probe takes the keyboard, the greeter is passed over.
  void RaiseBothInOneEvent() {
    host.Run([&] { game.windows.Get<Greeter>().Show(); });
    host.Run([&] { game.windows.Get<Probe>().Show(); });
    host.Run([&] {
      game.windows.Get<Greeter>().Show();
      game.windows.Get<Probe>().Show();
    });
  }

  testing::TestGame test;
  Game& game = test.game;
  ViewHost host{game};
};

TEST_F(ViewHostTest, AViewFollowsTheLifeOfItsModel) {
  host.Run([&] { game.windows.Get<Probe>(); });
  EXPECT_EQ(host.ViewOf<Probe>(), nullptr) << "a hidden model gets no view";

  host.Run([&] { game.windows.Get<Probe>().Show(); });
  QPointer<View> first = host.ViewOf<Probe>();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(static_cast<ProbeView*>(first.data())->refreshed, 1);

  host.Run([&] { game.windows.Get<Probe>().Hide(); });
  EXPECT_EQ(host.ViewOf<Probe>(), first) << "hiding keeps the view";
  EXPECT_FALSE(first->isVisible());

  host.Run([&] { game.windows.Discard<Probe>(); });
  EXPECT_EQ(host.ViewOf<Probe>(), nullptr);
  SettleDeletes();
  EXPECT_FALSE(first);
}

// A window system may still deliver what it queued for the window, such as an
// activation, once the model is gone.
TEST_F(ViewHostTest, ARetiredViewHearsNothingBeforeItIsFreed) {
  host.Run([&] { game.windows.Get<Probe>().Show(); });
  QPointer<View> retired = host.ViewOf<Probe>();
  host.Run([&] { game.windows.Discard<Probe>(); });
  ASSERT_TRUE(retired);
  auto& probe = static_cast<ProbeView&>(*retired);
  const int before = probe.changes;
  QEvent activation(QEvent::ActivationChange);
  QCoreApplication::sendEvent(retired, &activation);
  EXPECT_EQ(probe.changes, before);
  SettleDeletes();
  EXPECT_FALSE(retired);
}

TEST_F(ViewHostTest, AModelCreatedAgainGetsAFreshView) {
  host.Run([&] { game.windows.Get<Probe>().Show(); });
  QPointer<View> first = host.ViewOf<Probe>();

  host.Run([&] {
    game.windows.Discard<Probe>();
    game.windows.Get<Probe>().Show();
  });
  SettleDeletes();
  EXPECT_FALSE(first);
  ASSERT_NE(host.ViewOf<Probe>(), nullptr);
  EXPECT_TRUE(host.ViewOf<Probe>()->isVisible());
}

TEST_F(ViewHostTest, AViewReachesItsModelOnlyWhileItIsTheLiveOne) {
  host.Run([&] { game.windows.Get<Probe>().Show(); });
  auto& view = static_cast<ProbeView&>(*host.ViewOf<Probe>());
  Probe& probe = game.windows.Get<Probe>();
  EXPECT_EQ(probe.heard, 0) << "what a view reports while it is refreshed is its own echo";
  view.Report();
  EXPECT_EQ(probe.heard, 1);

  bool freed = false;
  probe.freed = &freed;
  host.Run([&] {
    game.windows.Discard<Probe>();
    view.Report();  // discarded, not yet freed: still not to be reached
    EXPECT_EQ(probe.heard, 1);
  });
  EXPECT_TRUE(freed);
  view.Report();  // retired; handled only if it wrongly reached the freed model
  SettleDeletes();
}

// Hiding the active window moves the activation at once, before the host has
// finished retiring its view; the report must not reach the freed model.
TEST_F(ViewHostTest, HidingARetiredActiveViewReportsNothing) {
  host.Run([&] { game.windows.Get<Probe>().Show(); });
  QPointer<View> view = host.ViewOf<Probe>();
  view->activateWindow();
  // On a desktop the activation comes back from the X server.
  ASSERT_TRUE(QTest::qWaitForWindowActive(view, testing::kPatienceMs));
  bool freed = false;
  game.windows.Get<Probe>().freed = &freed;
  host.Run([&] { game.windows.Discard<Probe>(); });
  EXPECT_TRUE(freed);
  EXPECT_FALSE(view->isVisible());
  SettleDeletes();
  EXPECT_FALSE(view);
}

// The got-focus rule runs when the player comes to the window from another: the game
// handing it the keyboard, a press or a key of the player's on it. The desktop's
// activation runs nothing, and a second press or key in the same window nothing more.
TEST_F(ViewHostTest, TheGotFocusRuleRunsForWhatThePlayerDidOnly) {
  const int& greeted = game.windows.Get<Greeter>().greeted;
  host.Run([&] { game.windows.Get<Greeter>().Show(); });
  View* greeter = host.ViewOf<Greeter>();
  ASSERT_TRUE(greeter && testing::GetsKeyboard(*greeter));
  EXPECT_EQ(greeted, 1) << "handed the keyboard";
  host.Run([&] { game.windows.Get<Probe>().Show(); });
  View* other = host.ViewOf<Probe>();
  ASSERT_TRUE(other && testing::GetsKeyboard(*other));
  EXPECT_EQ(greeted, 1) << "another window handed the keyboard";

  // The player types there, then goes by the desktop (as with Alt+Tab).
  QTest::keyClick(other->windowHandle(), Qt::Key_Z);
  greeter->activateWindow();
  ASSERT_TRUE(testing::GetsKeyboard(*greeter));
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*greeter));
  EXPECT_EQ(greeted, 1) << "activated by the desktop";
  QTest::keyClick(greeter->windowHandle(), Qt::Key_A);
  EXPECT_EQ(greeted, 2) << "a key of the player's";
  QTest::keyClick(greeter->windowHandle(), Qt::Key_B);
  EXPECT_EQ(greeted, 2) << "a second key in the same window";

  QTest::mouseClick(other->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseClick(greeter->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(greeted, 3) << "a press of the player's, back from another window";
}

// The game raised two windows and handed the keyboard to the later one; the desktop then
// activates the one passed over (as the player picks it on a task bar, or as a window
// manager does on its own): that activation stands, and runs no rule.
TEST_F(ViewHostTest, ADesktopActivationOfAWindowPassedOverStands) {
  RaiseBothInOneEvent();
  View* greeter = host.ViewOf<Greeter>();
  View* later = host.ViewOf<Probe>();
  ASSERT_TRUE(greeter && later && testing::GetsKeyboard(*later));
  const int greeted = game.windows.Get<Greeter>().greeted;

  greeter->activateWindow();
  ASSERT_TRUE(testing::GetsKeyboard(*greeter));
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*greeter));
  if (testing::UnderWindowManager()) {
    ASSERT_TRUE(testing::ManagerCaughtUp(*greeter));
  }
  EXPECT_EQ(QGuiApplication::focusWindow(), greeter->windowHandle())
      << "the game took the keyboard back";
  EXPECT_EQ(game.windows.Get<Greeter>().greeted, greeted);
}

// The player rolls the window they are in up into its title bar, then the desktop late
// activates a window the game raised before: that one keeps the keyboard, and the window
// rolled up stays so.
TEST_F(ViewHostTest, AWindowThePlayerRolledUpStaysSoThroughALateActivation) {
  if (!testing::UnderWindowManager()) GTEST_SKIP() << "no title bar to roll a window up into";
  RaiseBothInOneEvent();
  View* greeter = host.ViewOf<Greeter>();
  View* later = host.ViewOf<Probe>();
  ASSERT_TRUE(greeter && later && testing::GetsKeyboard(*later));
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*later));

  testing::RollUp(*later);
  ASSERT_TRUE(testing::Eventually([later] { return testing::RolledUpOnServer(*later); }));
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*later));
  greeter->activateWindow();
  ASSERT_TRUE(testing::Eventually([greeter] { return testing::GetsKeyboard(*greeter); }));
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*greeter));
  EXPECT_TRUE(testing::RolledUpOnServer(*later)) << "the window the player rolled up came down";
}

// A window the game brings up is asked the keyboard for once the desktop has put it on
// the screen, stamped with the server's time when the game took the event that led
// there, not with a later one: a window manager keeps a window the player picked in
// between from the ask.
TEST_F(ViewHostTest, TheKeyboardIsAskedWithTheTimeOfTheEventThatLedThere) {
  if (!testing::UnderWindowManager()) GTEST_SKIP() << "no window manager to ask";
  host.Run([&] { game.windows.Get<Greeter>().Show(); });
  View* greeter = host.ViewOf<Greeter>();
  ASSERT_TRUE(greeter && testing::GetsKeyboard(*greeter));
  OverheardAsks asks;
  const DesktopClock server;
  const std::uint32_t before = server.Now();
  ASSERT_NE(before, 0u) << "the server tells no time";
  host.Run([&] { game.windows.Get<Probe>().Show(); });
  const std::uint32_t after = server.Now();
  View* probe = host.ViewOf<Probe>();
  ASSERT_TRUE(probe);
  // Something newer comes from the desktop, which the game may hear before it asks.
  while (server.Now() == after) {
  }
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*probe));

  ASSERT_TRUE(testing::Eventually([&] { return asks.StampFor(probe->winId()).has_value(); }))
      << "the keyboard was not asked for";
  const std::uint32_t stamp = *asks.StampFor(probe->winId());
  EXPECT_GE(stamp, before);
  EXPECT_LE(stamp, after) << "stamped with a time after the event";
}

// The game hands the keyboard on and back before the desktop has told of the first
// handing, or put the window it went to on the screen: the keyboard stays where it came
// back to, the window the program still counts as active.
TEST_F(ViewHostTest, TheKeyboardHandedBackBeforeTheDesktopToldOfItsGoingStays) {
  host.Run([&] { game.windows.Get<Greeter>().Show(); });
  View* greeter = host.ViewOf<Greeter>();
  ASSERT_TRUE(greeter && testing::GetsKeyboard(*greeter));
  host.Run([&] { game.windows.Get<Probe>().Show(); });
  host.Run([&] { game.windows.Focus<Greeter>(); });
  View* other = host.ViewOf<Probe>();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(other, testing::kPatienceMs));
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*other));
  EXPECT_EQ(QGuiApplication::focusWindow(), greeter->windowHandle())
      << "the keyboard went to the other window";
}

TEST_F(ViewHostTest, AnEventInsideAHandlerLeavesItsDiscardedWindowAlive) {
  bool freed = false;
  game.windows.Get<Probe>().freed = &freed;
  host.Run([&] {
    game.windows.Discard<Probe>();
    host.Run([] {});  // as a modal box would, while the handler still runs
    EXPECT_FALSE(freed);
  });
  EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace tamsel

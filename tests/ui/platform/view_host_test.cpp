#include "platform/view_host.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "fake_ports.h"

namespace tamsel {
namespace {

struct Probe : Window {
  using Window::Window;
  ~Probe() override {
    if (freed) *freed = true;
  }
  bool* freed = nullptr;
};

struct ProbeView : View {
  ProbeView(Probe&, ViewHost&) {}
  void Refresh() override { ++refreshed; }
  int refreshed = 0;
  int changes = 0;

 protected:
  void changeEvent(QEvent* event) override {
    ++changes;
    View::changeEvent(event);
  }
};

struct ViewHostTest : ::testing::Test {
  ViewHostTest() { host.Register<Probe, ProbeView>(); }

  // The views the host retired are freed once control is back in the event loop.
  static void SettleDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  testing::TestGame test;
  Game& game = test.game;
  ViewHost host{game};
};

TEST_F(ViewHostTest, AViewFollowsTheLifeOfItsModel) {
  host.Dispatch([&] { game.windows.Get<Probe>(); });
  EXPECT_EQ(host.ViewOf<Probe>(), nullptr) << "a hidden model gets no view";

  host.Dispatch([&] { game.windows.Get<Probe>().Show(); });
  QPointer<View> first = host.ViewOf<Probe>();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(static_cast<ProbeView*>(first.data())->refreshed, 1);

  host.Dispatch([&] { game.windows.Get<Probe>().Hide(); });
  EXPECT_EQ(host.ViewOf<Probe>(), first) << "hiding keeps the view";
  EXPECT_FALSE(first->isVisible());

  host.Dispatch([&] { game.windows.Discard<Probe>(); });
  EXPECT_EQ(host.ViewOf<Probe>(), nullptr);
  SettleDeletes();
  EXPECT_FALSE(first);
}

// A window system may still deliver what it queued for the window, such as an
// activation, once the model is gone.
TEST_F(ViewHostTest, ARetiredViewHearsNothingBeforeItIsFreed) {
  host.Dispatch([&] { game.windows.Get<Probe>().Show(); });
  QPointer<View> retired = host.ViewOf<Probe>();
  host.Dispatch([&] { game.windows.Discard<Probe>(); });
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
  host.Dispatch([&] { game.windows.Get<Probe>().Show(); });
  QPointer<View> first = host.ViewOf<Probe>();

  host.Dispatch([&] {
    game.windows.Discard<Probe>();
    game.windows.Get<Probe>().Show();
  });
  SettleDeletes();
  EXPECT_FALSE(first);
  ASSERT_NE(host.ViewOf<Probe>(), nullptr);
  EXPECT_TRUE(host.ViewOf<Probe>()->isVisible());
}

TEST_F(ViewHostTest, AnEventInsideAHandlerLeavesItsDiscardedWindowAlive) {
  bool freed = false;
  game.windows.Get<Probe>().freed = &freed;
  host.Dispatch([&] {
    game.windows.Discard<Probe>();
    host.Dispatch([] {});  // as a modal box would, while the handler still runs
    EXPECT_FALSE(freed);
  });
  EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace tamsel

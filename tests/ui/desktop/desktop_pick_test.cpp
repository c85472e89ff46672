// A window the player picks through the desktop (on the task bar, as a task bar asks the
// window manager) keeps the keyboard: the game never takes the player's pick back. Only
// the boxes and offers the game's rules keep in front take the keyboard back.
#include <gtest/gtest.h>

#include <QObject>
#include <QSet>
#include <ostream>
#include <string>

#include "economy/market.h"
#include "economy/payback.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "shell/helpfiles.h"
#include "supplies/seedstock.h"
#include "windows_between_fixture.h"

namespace tamsel {
namespace {

using testing::Eventually;
using testing::GetsKeyboard;
using testing::WindowsBetween;

class PickedThroughTheDesktop;

// The game's windows the desktop activates while it lives.
struct ActivationLog {
  ActivationLog() {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &watch,
                     [this](QWindow* window) { activated.insert(window); });
  }
  QObject watch;
  QSet<const QWindow*> activated;
};

// Whether the window manager takes a program's raising a window it shows for a request to
// activate it, as xfwm4 does.
bool RaiseActivates() {
  const QList<WId> check = testing::WindowIds("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
  return !check.isEmpty() &&
         testing::Told("xprop", {"-id", QString::number(check.first()), "_NET_WM_NAME"})
             .contains("Xfwm4");
}

struct Pick {
  const char* name;
  // What the game brings up before the pick, with the main window in front of the backdrop.
  void (*before)(PickedThroughTheDesktop&);
  View* (ViewHost::*picked)() const;
  View* (ViewHost::*holder)() const;  // the window that has the keyboard after the pick
};

std::ostream& operator<<(std::ostream& out, const Pick& c) { return out << c.name; }

class PickedThroughTheDesktop : public WindowsBetween, public ::testing::WithParamInterface<Pick> {
 public:
  // New Game from the dialog with its defaults: the main window and the loan window come up
  // in one event, and the loan window takes the keyboard.
  // The main window, passed over, is never activated: it is mapped without taking the
  // keyboard. xfwm4 takes the game's raising it for an activation, as it comes up.
  void NewGame() {
    screen.host.Run([this] {
      screen.t.game.gameStarted = false;
      windows().Show<Newgame>();
    });
    ASSERT_NE(ActiveView<Newgame>(), nullptr);
    for (int draw = 0; draw < 100; ++draw) screen.t.desktop.random.Push(0.5);  // starting prices
    const ActivationLog log;
    screen.host.Run([this] { windows().Get<Newgame>().newgameb_Click(); });
    ASSERT_TRUE(windows().IsShowing<Payback>()) << "no loan window";
    ASSERT_NE(ActiveView<Payback>(), nullptr);
    ASSERT_TRUE(Eventually(Settled)) << "the desktop did not settle";
    if (!RaiseActivates()) {
      EXPECT_FALSE(log.activated.contains(ViewOf<Main1>()->windowHandle()))
          << "the main window was activated as it came up";
    }
  }
  // The player goes on to the main window by the desktop.
  void NewGameThenMain() {
    NewGame();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Eventually(Settled)) << "the desktop did not settle";
    View* newMain = ViewOf<Main1>();
    ASSERT_NE(newMain, nullptr);
    testing::PickOnTaskBar(*newMain);
    ASSERT_TRUE(GetsKeyboard(*newMain));
  }
  // Two windows between come up in one event: Help is passed over for Seed Stock.
  void HelpAndSeedStock() {
    screen.host.Run([this] {
      windows().Show<Helpfiles>();
      windows().Show<Seedstock>();
    });
    ASSERT_NE(ActiveView<Seedstock>(), nullptr);
  }
  void OrdinaryBox() {
    screen.host.Run([this] { ShowOrdinaryMessage(screen.t.game, "Game saved as 'Alpha'."); });
    ASSERT_NE(ActiveView<Omsgbox>(), nullptr);
  }
  void ImportantBox() {
    screen.host.Run(
        [this] { ShowImportantMessage(screen.t.game, "Saved game 'Alpha' has been loaded."); });
    ASSERT_NE(ActiveView<Imsgbox>(), nullptr);
  }
  void MarketNotice() {
    screen.host.Run([this] { windows().Show<Market>(); });
    ASSERT_NE(ActiveView<Market>(), nullptr);
  }
  void Nothing() {}
};

const Pick kPicks[] = {
    {"MainRightAfterNewGame", [](PickedThroughTheDesktop& t) { t.NewGame(); },
     &ViewHost::ViewOf<Main1>, &ViewHost::ViewOf<Main1>},
    {"LoanOverMain", [](PickedThroughTheDesktop& t) { t.NewGameThenMain(); },
     &ViewHost::ViewOf<Payback>, &ViewHost::ViewOf<Payback>},
    {"WindowPassedOver", [](PickedThroughTheDesktop& t) { t.HelpAndSeedStock(); },
     &ViewHost::ViewOf<Helpfiles>, &ViewHost::ViewOf<Helpfiles>},
    {"MainOverAWindowBrought", [](PickedThroughTheDesktop& t) { t.HelpAndSeedStock(); },
     &ViewHost::ViewOf<Main1>, &ViewHost::ViewOf<Main1>},
    {"Backdrop", [](PickedThroughTheDesktop& t) { t.Nothing(); }, &ViewHost::ViewOf<Blank>,
     &ViewHost::ViewOf<Blank>},
    {"MainUnderTheOrdinaryBox", [](PickedThroughTheDesktop& t) { t.OrdinaryBox(); },
     &ViewHost::ViewOf<Main1>, &ViewHost::ViewOf<Omsgbox>},
    {"MainUnderTheImportantBox", [](PickedThroughTheDesktop& t) { t.ImportantBox(); },
     &ViewHost::ViewOf<Main1>, &ViewHost::ViewOf<Imsgbox>},
    {"MainUnderTheMarketNotice", [](PickedThroughTheDesktop& t) { t.MarketNotice(); },
     &ViewHost::ViewOf<Main1>, &ViewHost::ViewOf<Market>},
};

// The pick is made once the desktop has done with what the game brought up and asked, as
// a player picks what they see; whether it holds is read once the window manager has dealt with
// whatever the game asked of it after hearing of the pick.
TEST_P(PickedThroughTheDesktop, KeepsTheKeyboardUnlessABoxTakesItBack) {
  if (!testing::UnderWindowManager()) GTEST_SKIP() << "no task bar without a window manager";
  const Pick& c = GetParam();
  c.before(*this);
  if (HasFatalFailure()) return;
  View* picked = (screen.host.*c.picked)();
  View* holder = (screen.host.*c.holder)();
  ASSERT_TRUE(picked && holder);
  ASSERT_TRUE(Eventually([] { return AllStacked(testing::StackingOrder()); }))
      << "the desktop did not take every window on";
  ASSERT_TRUE(testing::ManagerCaughtUp(*picked));

  // A pick of the window that holds the keyboard already changes nothing to tell.
  ASSERT_NE(QGuiApplication::focusWindow(), picked->windowHandle())
      << "the window picked holds the keyboard before the pick";
  const ActivationLog log;
  testing::PickOnTaskBar(*picked);
  ASSERT_TRUE(Eventually([&] { return log.activated.contains(picked->windowHandle()); }))
      << "the desktop never activated it";
  ASSERT_TRUE(GetsKeyboard(*holder));
  ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*holder));
  ASSERT_TRUE(testing::ManagerCaughtUp(*holder));
  EXPECT_EQ(QGuiApplication::focusWindow(), holder->windowHandle())
      << "the keyboard went to "
      << (QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title().toStdString()
                                         : "no window");
  if (holder != picked) ExpectOnTop(*holder);
}

INSTANTIATE_TEST_SUITE_P(Picks, PickedThroughTheDesktop, ::testing::ValuesIn(kPicks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel

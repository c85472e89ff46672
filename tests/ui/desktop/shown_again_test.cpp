// A window the game shows comes to the player on every route that shows it, with no
// focus request of the handler's own: shown again while the main window stands in front
// of it, it comes back on top with the keyboard; the loan window a step's rule brings up
// over an open window takes the keyboard. With a window manager and without one: the
// game raises it itself.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QPointer>
#include <QRegion>
#include <algorithm>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/strainsgrown.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "mainwindow/newgame.h"
#include "mainwindow/step_rules.h"
#include "platform/desktop_clock.h"
#include "platform/window_manager.h"
#include "savegames/savingloading.h"
#include "shell/banners.h"
#include "shell/cheat_effects.h"
#include "shell/cheats.h"
#include "shell/credits.h"
#include "shell/disclaimerform.h"
#include "shell/greenback.h"
#include "shell/helpfiles.h"
#include "supplies/compost.h"
#include "supplies/seedstock.h"
#include "supplies/shopcompost.h"
#include "supplies/shopequipment.h"
#include "supplies/shoplights.h"
#include "supplies/shopseeds.h"
#include "supplies/watering.h"
#include "windows_between_fixture.h"

namespace tamsel {
namespace {

using testing::FrameOnScreen;
using testing::GetsKeyboard;
using testing::OnDesktop;
using testing::WindowsBetween;

constexpr int kKeyF1 = 112;

// The player's own way to a window: up to two clicks, each an input event of its own.
struct Route {
  const char* name;
  std::type_index kind;  // the window the route brings up last
  void (*first)(Game&);
  void (*then)(Game&) = nullptr;
};

void PrintTo(const Route& c, std::ostream* out) { *out << c.name; }

Main1& MainOf(Game& game) { return game.windows.Get<Main1>(); }
Blank& MenuOf(Game& game) { return game.windows.Get<Blank>(); }

// Every window between the backdrop and the messages with a way of its own to it. The
// music player stays behind the main window by design, the progress window goes within
// the event that shows it, and File > New ends the game the main window shows.
const Route kRoutes[] = {
    {"SeedsBuy", typeid(Shopseeds), [](Game& g) { g.windows.Get<Seedstock>().buyclick_Click(); }},
    {"ObjectivesStrains", typeid(Strainsgrown), [](Game& g) { MainOf(g).trans5_Click(); },
     [](Game& g) { g.windows.Get<Objectives>().strainsgrownbutton_Click(); }},
    {"PottingBuy", typeid(Shopcompost), [](Game& g) { MainOf(g).trans4_Click(); },
     [](Game& g) { g.windows.Get<Compost>().buycompost_Click(); }},
    {"EquipmentButton", typeid(Shopequipment), [](Game& g) { MainOf(g).trans2_Click(); }},
    {"LightsButton", typeid(Shoplights), [](Game& g) { MainOf(g).trans3_Click(); }},
    {"PottingButton", typeid(Compost), [](Game& g) { MainOf(g).trans4_Click(); }},
    {"ObjectivesButton", typeid(Objectives), [](Game& g) { MainOf(g).trans5_Click(); }},
    {"WateringButton", typeid(Watering), [](Game& g) { MainOf(g).trans6_Click(); }},
    {"SeedStockMenu", typeid(Seedstock), [](Game& g) { MenuOf(g).seedstock1_Click(); }},
    {"StashMenu", typeid(Stashharvest), [](Game& g) { MenuOf(g).stash_Click(); }},
    {"BreedingLabMenu", typeid(Breedinglab), [](Game& g) { MenuOf(g).breedinglabb_Click(); }},
    {"CodesMenu", typeid(Cheats), [](Game& g) { MenuOf(g).codes_Click(); }},
    {"HelpMenu", typeid(Helpfiles), [](Game& g) { MenuOf(g).topics_Click(); }},
    {"HelpF1", typeid(Helpfiles), [](Game& g) { MainOf(g).infolist_KeyDown(0, kKeyF1, 0); }},
    {"OpenMenu", typeid(Savingloading), [](Game& g) { MenuOf(g).open_Click(); }},
    {"AboutMenu", typeid(Credits), [](Game& g) { MenuOf(g).aboutus_Click(); }},
    {"DisclaimerMenu", typeid(Disclaimerform), [](Game& g) { MenuOf(g).disclaimer_Click(); }},
    {"BuyOnlineMenu", typeid(Banners), [](Game& g) { MenuOf(g).buyonline_Click(); }},
    {"TopPromotion", typeid(Greenback), [](Game& g) { g.windows.Show<Greenback>(); }},
    {"StateStoreCode", typeid(Data), [](Game& g) { ShowStateStore(g); }},
};

// What the X server tells of the window, not what Qt believes: it is mapped and
// viewable, the window manager has it neither iconic nor hidden, and the X input focus
// is on it. Offscreen, where there is no server, what Qt holds of it.
bool ViewableOnServer(const QWidget& view) {
  if (!OnDesktop()) return view.isVisible() && !view.isMinimized();
  const QString id = QString::number(view.winId());
  // xwininfo cannot read a window whose frame the window manager is taking down: not
  // viewable yet.
  const testing::ToolAnswer mapped = testing::Ask("xwininfo", {"-id", id});
  const QString states = testing::Told("xprop", {"-id", id, "WM_STATE", "_NET_WM_STATE"});
  return mapped.told && mapped.printed.contains("IsViewable") && !states.contains("Iconic") &&
         !states.contains("_NET_WM_STATE_HIDDEN");
}

// The window manager has the window minimized.
bool IconicOnServer(const QWidget& view) {
  return testing::Told("xprop", {"-id", QString::number(view.winId()), "WM_STATE"})
      .contains("Iconic");
}

// The X input focus is on the window and, where a window manager runs, the manager
// has it as the active window: a request of the game's still on its way to the
// manager would have it elsewhere. The manager names no active window for a moment
// while it moves the focus (xfwm4), which xprop reads as none, and the focus is on no
// window for a moment (mutter), which the server tells as such.
bool FocusOnServer(const QWidget& view) {
  if (!OnDesktop()) return GetsKeyboard(view);
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11->connection();
  const XReply<xcb_get_input_focus_reply_t> focus(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  const bool here = focus && focus->focus == view.winId();
  if (!here) return false;
  return !testing::UnderWindowManager() ||
         testing::WindowIds("xprop", {"-root", "_NET_ACTIVE_WINDOW"}).contains(view.winId());
}

class RoutesTaken : public WindowsBetween {
 protected:
  // Takes the route as the player does: the window it brought up last, if that shows.
  QPointer<View> Take(const Route& c) {
    screen.host.Run([&] { c.first(screen.t.game); });
    if (c.then) {
      // The player clicks on in the window the first click brought up, once it is up.
      EXPECT_TRUE(testing::Eventually(Settled)) << "the desktop did not settle";
      screen.host.Run([&] { c.then(screen.t.game); });
    }
    QPointer<View> view;
    for (const ViewedWindow& window : ViewedWindows())
      if (window.kind == c.kind) view = window.viewOf(screen.host);
    return view && view->isVisible() ? view : nullptr;
  }
  // The window a route or a click brought up comes to the player: the game, the X
  // server and the window manager all have it holding the keyboard, on top; and so it
  // stays once the game has heard all the desktop did meanwhile.
  static void ExpectBroughtUp(View& view) {
    ExpectHolding(view);
    ASSERT_TRUE(testing::HeardAllTheDesktopSaid(view)) << "the game hears no more from the desktop";
    ExpectHolding(view);
  }
  static void ExpectHolding(View& view) {
    EXPECT_TRUE(GetsKeyboard(view)) << "the window has no keyboard";
    EXPECT_TRUE(testing::Eventually([&view] { return FocusOnServer(view); }))
        << "the X server has the keyboard elsewhere";
    ExpectOnTop(view);
  }
};

class ShownAgain : public RoutesTaken, public ::testing::WithParamInterface<Route> {
 protected:
  // The route's window once the route is taken: on top, with the keyboard.
  QPointer<View> TakeRoute(const Route& c) {
    QPointer<View> view = Take(c);
    EXPECT_TRUE(view) << "the route shows no window";
    if (view) ExpectBroughtUp(*view);
    return view;
  }
};

TEST_P(ShownAgain, TheWindowsOwnRouteBringsItBackOverTheMainWindow) {
  const Route& c = GetParam();
  QPointer<View> view = TakeRoute(c);
  ASSERT_TRUE(view);
  BesideTheMainWindow(*view);
  ClickBare(*main, QRegion(FrameOnScreen(*view)));
  ASSERT_TRUE(GetsKeyboard(*main)) << "the main window clicked has no keyboard";
  if (view && view->isVisible()) ExpectInFront(*main, *view);

  view = TakeRoute(c);
  ASSERT_TRUE(view);
  ExpectInFront(*view, *main);
  ExpectBehindEveryWindow();
}

INSTANTIATE_TEST_SUITE_P(Routes, ShownAgain, ::testing::ValuesIn(kRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// The main window minimized: from its title bar, where a window manager draws one, a
// press of the player's that the manager counts newer than any ask of the game's before
// it, and that reaches it after them, as a press comes long after what the game sent
// before it waited (openbox and xfwm4 take an ask in the order it comes, whatever its
// time); on a bare display, by the game itself, the only one who can.
void Minimize(View& view) {
  if (testing::UnderWindowManager()) {
    StampUserTime(*view.windowHandle(), DesktopClock().Now());
    testing::Told("xdotool", {"windowminimize", QString::number(view.winId())});
  } else {
    view.showMinimized();
  }
}

// How the player put the main window away.
enum class PutAway { Minimized, RolledUp };

// A route that shows the main window, and the window it brings up last: the main
// window itself, or one that opens over it.
struct MainRoute {
  const char* name;
  std::type_index kind;
  void (*take)(Game&);
};

void PrintTo(const MainRoute& c, std::ostream* out) { *out << c.name; }

const MainRoute kMainRoutes[] = {
    {"BackdropClick", typeid(Main1), [](Game& g) { MenuOf(g).Form_Click(); }},
    {"SoundEffectsMenu", typeid(Main1), [](Game& g) { MenuOf(g).soundeffects_Click(); }},
    {"VolumeHighMenu", typeid(Main1), [](Game& g) { MenuOf(g).high_Click(); }},
    {"HumidifierOffMenu", typeid(Main1),
     [](Game& g) {
       MenuOf(g).humidifierEnabled = true;  // a humidifier bought, and on
       MenuOf(g).humidoffEnabled = true;
       MenuOf(g).humidoff_Click();
     }},
    {"SeedStockMenu", typeid(Seedstock), [](Game& g) { MenuOf(g).seedstock1_Click(); }},
    {"HelpMenu", typeid(Helpfiles), [](Game& g) { MenuOf(g).topics_Click(); }},
};

class MainRoutesTaken : public RoutesTaken {
 protected:
  // Puts the main window away (minimized, or rolled up where a window manager draws a
  // title bar), takes the route, and checks that the main window is back and the window
  // the route showed last is on top with the keyboard.
  void ExpectBackFrom(PutAway how, const MainRoute& c) {
    // The player puts away the main window they see, once the desktop has shown it: a
    // window manager behind with the game's requests would otherwise show it again after.
    ASSERT_TRUE(testing::Eventually(Settled)) << "the desktop did not settle";
    ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*main))
        << "the game hears no more from the desktop";
    if (how == PutAway::RolledUp) {
      testing::RollUp(*main);
      ASSERT_TRUE(testing::Eventually([this] { return testing::RolledUpOnServer(*main); }))
          << "the window manager did not roll the main window up";
      ASSERT_TRUE(testing::Eventually([this] { return !ViewableOnServer(*main); }))
          << "the rolled-up main window still shows";
      // Where the keyboard goes is the window manager's to say (openbox leaves it on the
      // window): the player goes on once the game heard all it said.
      ASSERT_TRUE(testing::HeardAllTheDesktopSaid(*main))
          << "the game hears no more from the desktop";
    } else {
      Minimize(*main);
      ASSERT_TRUE(testing::Eventually([this] { return main->isMinimized(); }))
          << "the main window did not minimize";
      if (testing::UnderWindowManager()) {
        ASSERT_TRUE(testing::Eventually([this] { return IconicOnServer(*main); }))
            << "the window manager left the main window on show";
        // The player goes on once the desktop has moved the keyboard off it: else its
        // late word of that could come after the route.
        ASSERT_TRUE(testing::Eventually([this] {
          return QGuiApplication::focusWindow() != main->windowHandle();
        })) << "the keyboard stays with the minimized main window";
      }
    }

    screen.host.Run([&] { c.take(screen.t.game); });
    // The player's input to the main window counts at once, before the desktop has
    // given it back: only the activation it owes is no input of the player's.
    bool heard = false;
    screen.host.Dispatch(*main, [&heard] { heard = true; });
    EXPECT_TRUE(heard) << "the main window's input was lost";
    EXPECT_TRUE(testing::Eventually([this] { return ViewableOnServer(*main); }))
        << "the main window stays put away";
    EXPECT_FALSE(main->isMinimized());
    // A window manager may tell the window's state after it has put the window back.
    if (testing::UnderWindowManager()) {
      EXPECT_TRUE(testing::Eventually([this] { return !testing::RolledUpOnServer(*main); }))
          << "the main window stays rolled up";
    }
    View* last = c.kind == typeid(Main1) ? main : nullptr;
    for (const ViewedWindow& window : ViewedWindows())
      if (!last && window.kind == c.kind) last = window.viewOf(screen.host);
    ASSERT_TRUE(last && last->isVisible()) << "the route shows no window";
    EXPECT_TRUE(testing::Eventually([last] { return FocusOnServer(*last); }))
        << "the keyboard is not with the window the route showed";
    ExpectBroughtUp(*last);
    if (last != main) ExpectInFront(*last, *main);
    ExpectBehindEveryWindow();
  }
};

class MinimizedMain : public MainRoutesTaken, public ::testing::WithParamInterface<MainRoute> {};

TEST_P(MinimizedMain, EveryRouteThatShowsItBringsItBack) {
  ExpectBackFrom(PutAway::Minimized, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Routes, MinimizedMain, ::testing::ValuesIn(kMainRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// Rolled up into its title bar: only a window manager draws one.
class RolledUpMain : public MainRoutesTaken, public ::testing::WithParamInterface<MainRoute> {};

TEST_P(RolledUpMain, EveryRouteThatShowsItRollsItDown) {
  if (!testing::UnderWindowManager()) GTEST_SKIP() << "no title bar to roll a window up into";
  ExpectBackFrom(PutAway::RolledUp, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Routes, RolledUpMain, ::testing::ValuesIn(kMainRoutes),
                         [](const auto& info) { return std::string(info.param.name); });

// The main window put away and brought back by View > Seed Stock twice, Seed Stock up
// already the second time: the main window comes back, and Seed Stock holds the keyboard
// on top, though a window manager may activate the window it restores or rolls down as
// that comes back (xfwm4).
class PutAwayMain : public MainRoutesTaken, public ::testing::WithParamInterface<PutAway> {};

void PrintTo(PutAway how, std::ostream* out) {
  *out << (how == PutAway::RolledUp ? "RolledUp" : "Minimized");
}

TEST_P(PutAwayMain, AWindowUpAlreadyShownAgainKeepsTheKeyboardAsTheMainWindowComesBack) {
  if (GetParam() == PutAway::RolledUp && !testing::UnderWindowManager())
    GTEST_SKIP() << "no title bar to roll a window up into";
  const MainRoute& seedStock = *std::ranges::find_if(
      kMainRoutes, [](const MainRoute& c) { return c.kind == typeid(Seedstock); });
  for (int time = 0; time < 2 && !HasFailure(); ++time) ExpectBackFrom(GetParam(), seedStock);
}

INSTANTIATE_TEST_SUITE_P(Routes, PutAwayMain,
                         ::testing::Values(PutAway::Minimized, PutAway::RolledUp),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

// Seeded random play over the routes above, a click on the main window's bare face,
// and the main window minimized or rolled up and shown again: after every event the
// window it brought up last holds the keyboard on top, whatever the events before left
// behind.
// TAMSEL_SEED plays a run again, TAMSEL_PLAY_ACTIONS makes it longer.
class ShownAtRandom : public MainRoutesTaken {
 protected:
  // Where the game's other windows over the backdrop stand, on the screen.
  QRegion CoveringMain() {
    QRegion covered;
    for (const ViewedWindow& window : ViewedWindows())
      if (View* view = window.viewOf(screen.host);
          view && view != main && view != backdrop && view->isVisible())
        covered += FrameOnScreen(*view);
    return covered;
  }
};

TEST_F(ShownAtRandom, TheWindowLastBroughtUpHoldsTheKeyboardOnTop) {
  const unsigned seed = qEnvironmentVariableIsSet("TAMSEL_SEED")
                            ? qEnvironmentVariableIntValue("TAMSEL_SEED")
                            : static_cast<unsigned>(QDateTime::currentMSecsSinceEpoch());
  const int events = qEnvironmentVariableIsSet("TAMSEL_PLAY_ACTIONS")
                         ? qEnvironmentVariableIntValue("TAMSEL_PLAY_ACTIONS")
                         : 24;
  std::mt19937 pick(seed);
  std::string played;
  for (int event = 0; event < events && !HasFailure(); ++event) {
    // The banners go as the player leaves them, which the first click of any route
    // does: here a click on the main window.
    if (windows().IsShowing<Banners>()) {
      played += " MainClicked";
      ClickBare(*main, CoveringMain());
      ExpectBroughtUp(*main);
    }
    const unsigned roll = pick() % 10;
    if (roll < 6) {
      const Route& c = kRoutes[pick() % std::size(kRoutes)];
      played += std::string(" ") + c.name;
      if (QPointer<View> view = Take(c)) ExpectBroughtUp(*view);
    } else if (roll < 8) {
      played += " MainClicked";
      ClickBare(*main, CoveringMain());
      ExpectBroughtUp(*main);
    } else {
      const MainRoute& c = kMainRoutes[pick() % std::size(kMainRoutes)];
      const PutAway how =
          testing::UnderWindowManager() && pick() % 2 ? PutAway::RolledUp : PutAway::Minimized;
      played += std::string(how == PutAway::RolledUp ? " RolledUp," : " Minimized,") + c.name;
      ExpectBackFrom(how, c);
    }
  }
  EXPECT_FALSE(HasFailure()) << "TAMSEL_SEED=" << seed << " plays it again:" << played;
}

// View > Stash again while Stash holds the keyboard on top of the main window: the main
// window shows again under it, and the keyboard stays with Stash all along, also where the
// window manager takes a raise for an activation (xfwm4).
TEST_F(RoutesTaken, AWindowOnTopShownAgainWithTheMainWindowKeepsTheKeyboardAllAlong) {
  const Route& stash =
      *std::ranges::find_if(kRoutes, [](const Route& c) { return c.kind == typeid(Stashharvest); });
  const QPointer<View> view = Take(stash);
  ASSERT_TRUE(view) << "Stash never came up";
  ExpectBroughtUp(*view);
  ExpectInFront(*view, *main);
  std::vector<const QWindow*> focused;
  QObject watch;
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &watch,
                   [&focused](const QWindow* window) { focused.push_back(window); });
  ASSERT_EQ(Take(stash), view);
  ExpectBroughtUp(*view);
  ASSERT_TRUE(!testing::UnderWindowManager() || testing::ManagerCaughtUp(*view))
      << "the desktop did not catch up";
  for (const QWindow* window : focused)
    EXPECT_EQ(window, view->windowHandle()) << "the keyboard left Stash meanwhile";
}

// A new game from the dialog with its defaults, the loan notice closed, then View > Seed
// Stock, which shows the main window and then Seeds: Seeds comes up on top with the
// keyboard and stays, whatever the desktop activates after it; the player's click on
// the main window then puts it away.
TEST_F(RoutesTaken, SeedStockFromTheMenuAfterANewGameStaysUp) {
  screen.host.Run([this] {
    screen.t.game.gameStarted = false;
    windows().Show<Newgame>();
  });
  ASSERT_NE(ActiveView<Newgame>(), nullptr);
  for (int draw = 0; draw < 100; ++draw) screen.t.desktop.random.Push(0.5);  // starting prices
  screen.host.Run([this] { windows().Get<Newgame>().newgameb_Click(); });
  ASSERT_TRUE(windows().IsShowing<Payback>()) << "no loan notice";
  View* notice = ActiveView<Payback>();
  ASSERT_NE(notice, nullptr);
  ExpectOnTop(*notice);
  screen.host.Run([this] { windows().Get<Payback>().close_Click(); });
  main = ViewOf<Main1>();
  ASSERT_TRUE(main && GetsKeyboard(*main));

  const Route seedStock{"SeedStockMenu", typeid(Seedstock),
                        [](Game& g) { MenuOf(g).seedstock1_Click(); }};
  QPointer<View> seeds = Take(seedStock);
  ASSERT_TRUE(seeds) << "Seeds never came up";
  ExpectBroughtUp(*seeds);
  EXPECT_TRUE(windows().IsShowing<Seedstock>()) << "Seeds was put away";
  ExpectInFront(*seeds, *main);

  BesideTheMainWindow(*seeds);
  ClickBare(*main, QRegion(FrameOnScreen(*seeds)));
  EXPECT_TRUE(testing::Eventually([this] { return !windows().IsShowing<Seedstock>(); }))
      << "the player's click on the main window left Seeds up";
}

// The first payment falls due by the step's loan rule, while Help is open in front of
// the main window: the loan window comes up on top and takes the keyboard. Shown and
// seen before, behind Help's keyboard, the rule shows it again and it does the same.
class LoanDueInAStep : public WindowsBetween, public ::testing::WithParamInterface<bool> {};

TEST_P(LoanDueInAStep, ComesOverHelpWithTheKeyboard) {
  const bool shownBefore = GetParam();
  screen.host.Run([this] {
    windows().Get<Data>().time = "1608";
    windows().Get<Payback>().loan = "400.00";
  });
  if (shownBefore) {
    screen.host.Run([this] { windows().Get<Blank>().payoffloan_Click(); });
    ASSERT_TRUE(GetsKeyboard(*ViewOf<Payback>()));
  }
  screen.host.Run([this] { windows().Get<Blank>().topics_Click(); });
  View* help = ViewOf<Helpfiles>();
  ASSERT_NE(help, nullptr);
  if (shownBefore) ClickBare(*help, QRegion(FrameOnScreen(*ViewOf<Payback>())));
  ASSERT_TRUE(GetsKeyboard(*help));

  screen.host.Run([this] { AdvanceLoanSchedule(screen.t.game); });
  ASSERT_TRUE(windows().IsShowing<Payback>());
  View* loan = ViewOf<Payback>();
  EXPECT_TRUE(GetsKeyboard(*loan));
  ExpectOnTop(*loan);
  ExpectInFront(*loan, *help);
}

INSTANTIATE_TEST_SUITE_P(Loan, LoanDueInAStep, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ShownBefore" : "NotShown"; });

}  // namespace
}  // namespace tamsel

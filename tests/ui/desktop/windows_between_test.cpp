// The game's windows between the backdrop and the messages own none of each other: a
// click on the main window brings it in front of the one open, a click on that one
// brings it in front again, each time with the keyboard, and the backdrop stays
// behind them all. Offscreen the order the game asks for is checked; on a desktop,
// with or without a window manager, the order on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QRegion>
#include <QTest>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <typeindex>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "economy/strainsgrown.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "savegames/savingloading.h"
#include "shell/advert.h"
#include "shell/banners.h"
#include "shell/blackblank.h"
#include "shell/blank.h"
#include "shell/cheats.h"
#include "shell/credits.h"
#include "shell/disclaimerform.h"
#include "shell/frmplayer.h"
#include "shell/frmsplash.h"
#include "shell/greenback.h"
#include "shell/helpfiles.h"
#include "shell/loading.h"
#include "supplies/compost.h"
#include "supplies/seedstock.h"
#include "supplies/shopcompost.h"
#include "supplies/shopequipment.h"
#include "supplies/shoplights.h"
#include "supplies/shopseeds.h"
#include "supplies/watering.h"
#include "views.h"
#include "windows_between_fixture.h"

namespace tamsel {
namespace {

using testing::FrameOnScreen;
using testing::GetsKeyboard;
using testing::OnDesktop;
using testing::WindowsBetween;

// How the window comes in front again once the main window is in front of it.
enum class Again {
  Click,         // a click on it
  ShowAgain,     // its whole face closes it on a click: the menu item shows it again
  GoesWithMain,  // the main window, given the keyboard, puts it away (or it goes itself)
};

struct Between {
  const char* name;
  std::type_index kind;
  void (*show)(WindowRegistry&);
  Again again;
};

void PrintTo(const Between& c, std::ostream* out) { *out << c.name; }

template <class W>
Between Window(const char* name, Again again = Again::Click) {
  return {name, typeid(W),
          [](WindowRegistry& windows) {
            windows.Show<W>();
            windows.Focus<W>();
          },
          again};
}

const Between kBetween[] = {
    Window<Shopseeds>("SeedShop"),
    Window<Shopcompost>("CompostShop"),
    Window<Shopequipment>("EquipmentShop"),
    Window<Shoplights>("LightShop"),
    Window<Seedstock>("SeedStock", Again::GoesWithMain),
    Window<Compost>("Potting"),
    Window<Watering>("Watering"),
    Window<Stashharvest>("Stash"),
    Window<Breedinglab>("BreedingLab"),
    Window<Objectives>("Objectives"),
    Window<Strainsgrown>("StrainsGrown"),
    Window<Cheats>("Codes"),
    Window<Helpfiles>("Help"),
    Window<Savingloading>("SavedGames"),
    Window<Credits>("Credits", Again::ShowAgain),
    Window<Disclaimerform>("Disclaimer", Again::ShowAgain),
    Window<Banners>("Banners", Again::GoesWithMain),
    Window<Greenback>("Greenback"),
    Window<FrmPlayer>("MusicPlayer"),
    Window<Loading>("Progress"),
    Window<Newgame>("NewGame"),
    Window<Data>("DataStorage"),
};

class EveryWindowBetween : public WindowsBetween, public ::testing::WithParamInterface<Between> {};

TEST_P(EveryWindowBetween, TheMainWindowClickedComesInFrontAndTheWindowClickedAgain) {
  const Between& c = GetParam();
  screen.host.Run([&] { c.show(windows()); });
  // Guarded: the game may drop the window, and its view with it, once it loses the keyboard.
  QPointer<View> view;
  for (const ViewedWindow& window : ViewedWindows())
    if (window.kind == c.kind) view = window.viewOf(screen.host);
  ASSERT_TRUE(view);
  ASSERT_TRUE(GetsKeyboard(*view));
  ExpectOnTop(*view);
  ExpectBehindEveryWindow();
  BesideTheMainWindow(*view);

  ClickBare(*main, QRegion(FrameOnScreen(*view)));
  EXPECT_TRUE(GetsKeyboard(*main)) << "the main window clicked has no keyboard";
  if (c.again == Again::GoesWithMain) {
    EXPECT_TRUE(testing::Eventually([&] { return !view || !view->isVisible(); }));
    return;
  }
  ASSERT_TRUE(view && view->isVisible()) << "a click on the main window put it away";
  ExpectOnTop(*main);
  ExpectBehindEveryWindow();

  if (c.again == Again::Click)
    ClickBare(*view, QRegion(FrameOnScreen(*main)));
  else
    screen.host.Run([&] { c.show(windows()); });
  EXPECT_TRUE(GetsKeyboard(*view)) << "the window clicked again has no keyboard";
  ExpectOnTop(*view);
  ExpectInFront(*view, *main);
  ExpectBehindEveryWindow();
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindowBetween, ::testing::ValuesIn(kBetween),
                         [](const auto& info) { return std::string(info.param.name); });

// The table holds every window of the game but the backdrop, the main window, the
// start-up and exit screens, which a click ends, and the messages, offers and notices,
// which stand in front of all (their own tests).
TEST(WindowsBetweenTable, HoldsEveryOtherWindow) {
  std::set<std::type_index> listed;
  for (const Between& c : kBetween) listed.insert(c.kind);
  const std::set<std::type_index> others{typeid(Blank),     typeid(Main1),      typeid(Blackblank),
                                         typeid(FrmSplash), typeid(Advert),     typeid(Omsgbox),
                                         typeid(Imsgbox),   typeid(Payback),    typeid(Dealer),
                                         typeid(Market),    typeid(Sellfriend), typeid(Scientist)};
  for (const ViewedWindow& window : ViewedWindows())
    EXPECT_TRUE(listed.contains(window.kind) || others.contains(window.kind))
        << window.kind.name() << " is in no table";
}

// The potting dialog's refusal asks for a tick on the main window: clicked, the main
// window comes in front of the dialog, and the box stays in front of both with the
// keyboard; clicked, the dialog comes back in front of the main window, under the box.
TEST_F(WindowsBetween, ABoxStaysInFrontOfTheMainWindowAndTheDialogEachClicked) {
  screen.host.Run([this] {
    windows().Show<Compost>();
    windows().Focus<Compost>();
  });
  View* compost = ActiveView<Compost>();
  ASSERT_NE(compost, nullptr);
  BesideTheMainWindow(*compost);
  screen.host.Run([this] {
    ShowOrdinaryMessage(screen.t.game, "You have not selected any plants to pot in soil.");
  });
  View* box = ActiveView<Omsgbox>();
  ASSERT_NE(box, nullptr);
  // Below the dialog, so each window shows a bare point the box does not cover.
  MoveFrameTo(*box, {0, box->screen()->geometry().bottom() - 2 * FrameOnScreen(*box).height()});

  ClickBare(*main, QRegion(FrameOnScreen(*compost)) + FrameOnScreen(*box));
  ASSERT_TRUE(windows().IsShowing<Omsgbox>());
  EXPECT_TRUE(GetsKeyboard(*box));
  ExpectOnTop(*box);
  ExpectInFront(*main, *compost);

  ClickBare(*compost, QRegion(FrameOnScreen(*main)) + FrameOnScreen(*box));
  ASSERT_TRUE(windows().IsShowing<Omsgbox>());
  EXPECT_TRUE(GetsKeyboard(*box));
  ExpectOnTop(*box);
  ExpectInFront(*compost, *main);
  ExpectBehindEveryWindow();
}

// The desktop may tell of an activation after a window opened since: the main window
// activated then does not come in front of that window of its own accord. A window
// manager raises what it activates, as it chooses.
TEST_F(WindowsBetween, TheMainWindowActivatedByTheDesktopRaisesNothing) {
  if (testing::UnderWindowManager()) GTEST_SKIP() << "the window manager stacks what it activates";
  screen.host.Run([this] {
    windows().Show<Shopseeds>();
    windows().Focus<Shopseeds>();
  });
  View* shop = ActiveView<Shopseeds>();
  ASSERT_NE(shop, nullptr);
  ExpectOnTop(*shop);

  // The player is in the shop (a key of theirs there), then goes by the desktop, as with
  // Alt+Tab: the game does not take that activation back.
  QTest::keyClick(shop->windowHandle(), Qt::Key_Shift);
  main->activateWindow();
  ASSERT_TRUE(GetsKeyboard(*main));
  ExpectInFront(*shop, *main);
}

// The window manager, where one runs, has dealt with every request of the game's so far,
// and the game has heard all the desktop told it.
bool CaughtUp(const QWidget& view) {
  return testing::UnderWindowManager() ? testing::ManagerCaughtUp(view)
                                       : testing::HeardAllTheDesktopSaid(view);
}

// The player's key, typed through the X server where there is one, so that the desktop has
// its time for the game's asks; offscreen, to the window Qt has active.
void TypeKey(const char* xdotoolName, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  if (testing::OnDesktop()) {
    testing::Told("xdotool", {"key", xdotoolName});
    return;
  }
  QWidget* popup = QApplication::activePopupWidget();
  if (popup) return QTest::keyClick(popup, key, modifiers);
  QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

// The menu that Alt and a letter opened, once it shows.
QMenu* OpenMenu() {
  QMenu* menu = nullptr;
  testing::Eventually([&menu] {
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    return menu != nullptr;
  });
  return menu;
}

// The window the desktop's window manager names active (_NET_ACTIVE_WINDOW); none without
// one, or off X.
WId ActiveOnTheDesktop() {
  if (!testing::UnderWindowManager()) return 0;
  const QList<WId> active = testing::WindowIds("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
  return active.isEmpty() ? 0 : active.first();
}

// Alt and a menu's letter in the main window open that menu of the backdrop's bar, the
// keyboard asked for the backdrop, which X keeps behind every window even so.
TEST_F(WindowsBetween, AltAndALetterInTheMainWindowOpenTheBackdropsMenuWithTheBackdropBehind) {
  // The desktop done with bringing the windows up: while the backdrop counts as active,
  // its own menu bar, not the way from the other windows, takes the key.
  ASSERT_TRUE(CaughtUp(*main));
  ASSERT_TRUE(GetsKeyboard(*main));
  ASSERT_FALSE(backdrop->isActiveWindow());
  TypeKey("alt+f", Qt::Key_F, Qt::AltModifier);
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr) << "no menu opened";
  EXPECT_EQ(menu->menuAction()->objectName(), "file");
  // Once the desktop has dealt with the game's ask for the backdrop, and so raised it if it
  // were going to.
  ASSERT_TRUE(CaughtUp(*main));
  ExpectBehindEveryWindow();
  TypeKey("Escape", Qt::Key_Escape);
  EXPECT_TRUE(testing::Eventually([] { return QApplication::activePopupWidget() == nullptr; }))
      << "the menu stayed open";
  ExpectBehindEveryWindow();
}

// The window the player is in when they open a menu of the backdrop's bar by Alt and its
// letter.
struct PlayerIn {
  const char* name;
  std::type_index kind;
  void (*show)(WindowRegistry&);
};

void PrintTo(const PlayerIn& c, std::ostream* out) { *out << c.name; }

const PlayerIn kPlayerIn[] = {
    {"MainWindow", typeid(Main1), [](WindowRegistry&) {}},
    {"SeedShop", typeid(Shopseeds),
     [](WindowRegistry& windows) {
       windows.Show<Shopseeds>();
       windows.Focus<Shopseeds>();
     }},
};

class MenuByLetter : public WindowsBetween, public ::testing::WithParamInterface<PlayerIn> {};

// The player clicks a window, opens a menu by Alt and its letter and closes it by Escape:
// the keyboard goes back to that window, the desktop's active window with it, not to the
// backdrop that holds the menu bar, so that what they type next reaches the window they
// were in.
TEST_P(MenuByLetter, EscapeGivesTheKeyboardBackToTheWindowThePlayerWasIn) {
  const PlayerIn& c = GetParam();
  screen.host.Run([&] { c.show(windows()); });
  View* in = nullptr;
  for (const ViewedWindow& window : ViewedWindows())
    if (window.kind == c.kind) in = window.viewOf(screen.host);
  ASSERT_NE(in, nullptr);
  ASSERT_TRUE(GetsKeyboard(*in));
  if (in != main) BesideTheMainWindow(*in);
  ClickBare(*in, in == main ? QRegion() : QRegion(FrameOnScreen(*main)));
  ASSERT_TRUE(GetsKeyboard(*in));
  ASSERT_TRUE(CaughtUp(*in));

  TypeKey("alt+f", Qt::Key_F, Qt::AltModifier);
  ASSERT_NE(OpenMenu(), nullptr) << "no menu opened";
  ASSERT_TRUE(CaughtUp(*in));
  TypeKey("Escape", Qt::Key_Escape);
  ASSERT_TRUE(testing::Eventually([] { return QApplication::activePopupWidget() == nullptr; }))
      << "the menu stayed open";

  const QWindow* focus = nullptr;
  EXPECT_TRUE(testing::Eventually([&] {
    focus = QGuiApplication::focusWindow();
    return focus == in->windowHandle();
  })) << "the keyboard is with "
      << (focus == backdrop->windowHandle() ? "the backdrop"
          : focus                           ? "another window"
                                            : "no window");
  if (testing::UnderWindowManager()) {
    EXPECT_TRUE(testing::Eventually([&] { return ActiveOnTheDesktop() == in->winId(); }))
        << "the window manager names window " << ActiveOnTheDesktop() << " active, not "
        << in->winId();
  }
  ExpectBehindEveryWindow();
}

INSTANTIATE_TEST_SUITE_P(InWindow, MenuByLetter, ::testing::ValuesIn(kPlayerIn),
                         [](const auto& info) { return std::string(info.param.name); });

// Music On shows the music player, and then the main window in front of it.
TEST_F(WindowsBetween, TheMusicPlayerComesUpBehindTheMainWindow) {
  screen.host.Run([this] { windows().Get<Blank>().musicon = false; });
  screen.host.Run([this] { windows().Get<Blank>().musicon_Click(); });
  View* player = ViewOf<FrmPlayer>();
  ASSERT_NE(player, nullptr);
  ASSERT_TRUE(player->isVisible());
  EXPECT_TRUE(GetsKeyboard(*main));
  ExpectOnTop(*main);
  ExpectInFront(*main, *player);
  ExpectBehindEveryWindow();
}

}  // namespace
}  // namespace tamsel

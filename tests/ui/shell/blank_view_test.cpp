/*
 * Puts the backdrop window and its menu bar on screen together with the main window and checks
 * what the player sees and can choose. The fixture brings the windows up in the game's own order;
 * a test then triggers menu actions or changes the game's windows inside host.Run, and reads the
 * result back from the views. Actions are looked up by object name, so those names are part of
 * what the tests rely on. The loading window is tested here too, as a new game started from the
 * dialog has to take it away while the backdrop stays.
 */
#include "shell/blank_view.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QWindow>

#include "../mainwindow/main_window_on_screen.h"
#include "../support/snapshot.h"
#include "harvest/stashharvest.h"
#include "mainwindow/omsgbox.h"
#include "platform/look.h"
#include "shell/loading.h"
#include "supplies/seedstock.h"

namespace tamsel {
namespace {

struct BackdropOnScreen : testing::MainWindowOnScreen {
  // As in the game, the backdrop is up before the main window opens.
  explicit BackdropOnScreen(const std::string& gameType = "full") : MainWindowOnScreen(gameType) {
    // The main window is hidden first so that showing it last opens it over a backdrop that is
    // already there.
    host.Run([&] { t.game.windows.Hide<Main1>(); });
    host.Run([&] { t.game.windows.Show<Blank>(); });
    host.Run([&] { t.game.windows.Show<Main1>(); });
  }
  // Looked up on each call and not kept, so after Blank is discarded and shown again this gives
  // the new view. It may be called only while Blank has a view.
  BlankView& backdrop() { return *static_cast<BlankView*>(host.ViewOf<Blank>()); }
  QAction& Action(const char* name) {
    QAction* action = backdrop().Action(name);
    EXPECT_NE(action, nullptr) << name;
    return *action;
  }
  // The windowing system's notion of an owner, not the Qt parent. A view has a window handle only
  // once its native window exists, so pass only views that have been shown.
  QWindow* OwnerOf(const QWidget& view) { return view.windowHandle()->transientParent(); }
};

TEST(BlankView, TheMenuBarShowsTheMenuTreeWithItsLettersAndDesignStates) {
  BackdropOnScreen screen;
  BlankView& backdrop = screen.backdrop();
  QStringList tops;
  for (QAction* top : backdrop.menuBar()->actions()) tops << top->text();
  EXPECT_EQ(tops, QStringList({"&File", "&View", "&Music", "&Settings", "&Help"}));
  // A single & marks the letter to press, here the t, and && shows one real ampersand: the player
  // reads "Stash & Harvesting".
  EXPECT_EQ(screen.Action("stash").text(), "S&tash && Harvesting");
  EXPECT_EQ(screen.Action("vol").menu()->actions().size(), 3);
  EXPECT_EQ(screen.Action("heater").menu()->actions().at(2)->objectName(), "heater30");
  for (const char* item : {"soundeffects", "musicon"}) {
    EXPECT_TRUE(screen.Action(item).isCheckable()) << item;
    EXPECT_TRUE(screen.Action(item).isChecked()) << item;
  }
  EXPECT_FALSE(screen.Action("nexttrack").isCheckable());
  // The "off" items are disabled as the settings already in force, while fan3 can be chosen even
  // though "fan" itself is disabled.
  for (const char* item : {"humidifier", "humidon", "fan", "fanoff", "heater", "heateroff"})
    EXPECT_FALSE(screen.Action(item).isEnabled()) << item;
  EXPECT_TRUE(screen.Action("fan3").isEnabled());
  EXPECT_EQ(screen.Action("topics").shortcut(), QKeySequence(Qt::Key_F1));
  EXPECT_EQ(screen.Action("exit").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  EXPECT_EQ(screen.Action("new").shortcut(), QKeySequence());
  testing::SaveSnapshot(backdrop, "blank_backdrop_with_main_window");
}

TEST(BlankView, FanSpeedThreeChosenFromTheMenuBecomesItsOneDisabledItem) {
  BackdropOnScreen screen;
  // Without this "fan" stays disabled, as it is when the menu bar is first built.
  screen.host.Run([&] { screen.t.game.windows.Get<Blank>().fanEnabled = true; });
  EXPECT_TRUE(screen.Action("fan").isEnabled());
  // The disabled item marks the speed in force, so it moves: fanoff was disabled at the start and
  // is enabled below, and fan3 takes its place.
  screen.Action("fan3").trigger();
  EXPECT_FALSE(screen.Action("fan3").isEnabled());
  for (const char* other : {"fan1", "fan2", "fan4", "fan5", "fanoff"})
    EXPECT_TRUE(screen.Action(other).isEnabled()) << other;
}

TEST(BlankView, ASimulationGameIsRefusedTheStashWithAMessageInFront) {
  BackdropOnScreen screen("sim");
  screen.Action("stash").trigger();
  View* box = screen.host.ViewOf<Omsgbox>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isVisible());
  EXPECT_TRUE(
      box->findChild<QLabel*>()->text().contains("This feature is not for simulation mode."));
  // No view at all, not merely a hidden one: the refusal comes before the stash window is opened.
  EXPECT_EQ(screen.host.ViewOf<Stashharvest>(), nullptr);
}

TEST(BlankView, ARebuiltMenuBarShowsBothSwitchesOnAgain) {
  BackdropOnScreen screen;
  screen.Action("soundeffects").trigger();
  screen.Action("musicon").trigger();
  // Both switches must be seen off first, or the checks after the rebuild would pass on a menu bar
  // that had never changed.
  EXPECT_FALSE(screen.Action("soundeffects").isChecked());
  EXPECT_FALSE(screen.Action("musicon").isChecked());
  screen.host.Run([&] {
    screen.t.game.windows.Discard<Blank>();
    screen.t.game.windows.Show<Blank>();
  });
  EXPECT_TRUE(screen.Action("soundeffects").isChecked());
  EXPECT_TRUE(screen.Action("musicon").isChecked());
}

// The backdrop stays behind every window, and no window owns another: a click on one
// brings it in front of the others.
TEST(BlankView, TheBackdropStaysBehindWindowsThatOwnNoneOfEachOther) {
  BackdropOnScreen screen;
  EXPECT_TRUE(screen.backdrop().windowFlags() & Qt::WindowStaysOnBottomHint);
  screen.Action("seedstock1").trigger();
  View* seedstock = screen.host.ViewOf<Seedstock>();
  ASSERT_NE(seedstock, nullptr);
  // The casts give the braced list one element type, which the range loop needs; the three views
  // are of different classes.
  for (const View* view :
       {static_cast<const View*>(&screen.backdrop()), static_cast<const View*>(screen.view),
        static_cast<const View*>(seedstock)}) {
    EXPECT_EQ(screen.OwnerOf(*view), nullptr) << typeid(*view).name();
    EXPECT_EQ(view->windowType(), Qt::Window) << typeid(*view).name();
  }
  EXPECT_FALSE(seedstock->windowFlags() & Qt::WindowStaysOnBottomHint);
}

TEST(LoadingView, ShowsItsTextAndBarInTheGamesColoursAndANewGameLeavesNone) {
  BackdropOnScreen screen;
  screen.host.Run([&] {
    // The text and the value are set before Show, so the view has to pick up what the window
    // already holds and not only later changes.
    Loading& loading = screen.t.game.windows.Get<Loading>();
    loading.whatdoing[1].caption = "Loading new game...";
    loading.loadstate[1].value = 40;
    loading.Show();
  });
  View* view = screen.host.ViewOf<Loading>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->findChild<QLabel*>("whatdoing")->text(), "Loading new game...");
  const auto* bar = view->findChild<QProgressBar*>("loadstate");
  EXPECT_EQ(bar->value(), 40);
  // The game's dark green, brightened to stand out from the trough.
  EXPECT_TRUE(bar->styleSheet().contains(ToQColor(ShownBarFill(Rgb{0, 30, 0})).name()));
  // name() writes the colour as lower-case hex, so 0, 10, 0 is looked for as the text #000a00 in
  // the style sheet.
  EXPECT_TRUE(bar->styleSheet().contains(QColor(0, 10, 0).name()));
  testing::SaveSnapshot(*view, "loading_new_game");

  screen.host.Run([&] {
    Newgame& dialog = screen.t.game.windows.Get<Newgame>();
    // All random numbers are queued before the click that uses them, in the order they are drawn:
    // the drift first, then two for each stock strain.
    screen.t.PushSteadyDrift();
    for (int draw = 0; draw < 2 * kStockStrainCount; ++draw) screen.t.desktop.random.Push({0.5});
    dialog.newgameb_Click();
  });
  EXPECT_EQ(screen.host.ViewOf<Loading>(), nullptr);
  EXPECT_TRUE(screen.host.ViewOf<Blank>()->isVisible());
}

}  // namespace
}  // namespace tamsel

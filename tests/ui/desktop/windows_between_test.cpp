// The game's windows between the backdrop and the messages own none of each other: a
// click on the main window brings it in front of the one open, a click on that one
// brings it in front again, each time with the keyboard, and the backdrop stays
// behind them all. Offscreen the order the game asks for is checked; on a desktop,
// with or without a window manager, the order on screen.
#include <gtest/gtest.h>

#include <QLabel>
#include <QRegion>
#include <QTest>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <typeindex>

#include "desktop_fixture.h"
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
#include "platform/click_label.h"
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

namespace tamsel {
namespace {

using testing::FrameOnScreen;
using testing::GetsKeyboard;
using testing::InPlace;
using testing::OnDesktop;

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

// Whether a click on `widget` reaches no control: the window's face, or an unnamed
// picture or text on it that answers no click.
bool Bare(const QWidget* widget) {
  const auto* label = qobject_cast<const QLabel*>(widget);
  return !widget ||
         (label && !dynamic_cast<const ClickLabel*>(label) && label->objectName().isEmpty());
}

// A point of `view` that a click reaches with no control under it, on the screen and
// outside `covered` (screen coordinates).
std::optional<QPoint> BarePoint(const QWidget& view, const QRegion& covered) {
  const QRect screen = view.screen()->geometry();
  for (int y = 4; y < view.height(); y += 6)
    for (int x = 4; x < view.width(); x += 6) {
      const QPoint global = view.mapToGlobal(QPoint(x, y));
      if (Bare(view.childAt(x, y)) && screen.contains(global) && !covered.contains(global))
        return QPoint(x, y);
    }
  return std::nullopt;
}

class WindowsBetween : public testing::DesktopWindows {
 protected:
  // As in the game, the backdrop is up before the main window.
  void SetUp() override {
    screen.host.Run([this] {
      windows().Hide<Main1>();
      windows().Show<Blank>();
    });
    screen.host.Run([this] { windows().Show<Main1>(); });
    ASSERT_NE(ActiveView<Main1>(), nullptr);
    backdrop = ViewOf<Blank>();
    main = ViewOf<Main1>();
    ASSERT_TRUE(backdrop && main);
  }

  // Moves `view` over the main window's left edge, so that a player sees a part of it
  // beside the main window and can click there.
  void BesideTheMainWindow(View& view) {
    if (!OnDesktop()) return;  // nothing covers anything offscreen
    ASSERT_TRUE(testing::Eventually([&] { return InPlace(view) && InPlace(*main); }));
    const QRect mainFrame = FrameOnScreen(*main);
    MoveFrameTo(
        view, {std::max(0, mainFrame.left() - FrameOnScreen(view).width() + 100), mainFrame.top()});
  }

  // A click where the player makes it, on no control; offscreen, where no platform
  // hands the keyboard to a clicked window, the test does as a desktop does.
  void ClickBare(View& view, const QRegion& covered) {
    const std::optional<QPoint> at = BarePoint(view, OnDesktop() ? covered : QRegion());
    ASSERT_TRUE(at) << typeid(view).name() << " shows no bare point";
    if (OnDesktop()) return ClickOnScreen(&view, *at);
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, {}, *at);
    view.activateWindow();
  }

  void ExpectBehindEveryWindow() {
    for (const ViewedWindow& window : ViewedWindows())
      if (View* view = window.viewOf(screen.host); view && view != backdrop && view->isVisible())
        ExpectInFront(*view, *backdrop);
  }

  View* backdrop = nullptr;
  View* main = nullptr;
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

  main->activateWindow();
  ASSERT_TRUE(GetsKeyboard(*main));
  ExpectInFront(*shop, *main);
}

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

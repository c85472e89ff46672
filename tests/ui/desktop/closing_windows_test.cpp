// Every window that discards itself or another, closed in each way a player can:
// its own click, Accept, No Thanks, its cross, the desktop's close request (the
// window manager's, as its title bar's cross and Alt+F4 make it; offscreen the same
// request made directly) and Escape where it has a cancel.
// Afterwards its view matches the game, and the game takes the next event.
#include <gtest/gtest.h>

#include <QPointer>
#include <QProcess>
#include <QTest>
#include <functional>
#include <ostream>

#include "desktop_fixture.h"
#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/offer_view.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "harvest/stashharvest.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/newgame.h"
#include "savegames/savingloading.h"
#include "shell/banners.h"
#include "shell/blackblank.h"
#include "shell/cheats.h"
#include "shell/credits.h"
#include "shell/disclaimerform.h"
#include "shell/frmplayer.h"
#include "shell/frmsplash.h"
#include "shell/greenback.h"
#include "shell/loading.h"
#include "supplies/compost.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

enum class Way { ClickWindow, ClickPart, CloseRequest, Escape };

// Notes the close event a view is sent, such as the window manager's request makes.
class CloseWatch final : public QObject {
 public:
  explicit CloseWatch(QWidget& view) { view.installEventFilter(this); }
  bool seen = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    seen |= event->type() == QEvent::Close;
    return false;
  }
};

struct Closing {
  const char* name;
  std::function<void(testing::MainWindowOnScreen&)> show;
  Way way;
  const char* part;
  bool closes;  // false where the game keeps the window up, as for the progress window
  std::function<View*(ViewHost&)> view;
  std::function<bool(WindowRegistry&)> showing;
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

template <class W>
Closing Close(const char* name, std::function<void(testing::MainWindowOnScreen&)> show, Way way,
              const char* part = "", bool closes = true) {
  return {name,
          std::move(show),
          way,
          part,
          closes,
          [](ViewHost& host) { return host.ViewOf<W>(); },
          [](WindowRegistry& windows) { return windows.IsShowing<W>(); }};
}

template <class W>
void Plain(testing::MainWindowOnScreen& screen) {
  screen.t.game.windows.Show<W>();
}
void Ordinary(testing::MainWindowOnScreen& screen) {
  ShowOrdinaryMessage(screen.t.game, "Game saved as 'Alpha'.");
}
void Important(testing::MainWindowOnScreen& screen) {
  ShowImportantMessage(screen.t.game, "Saved game 'Alpha' has been loaded.");
}
void MarketTips(testing::MainWindowOnScreen& screen) {
  screen.RollTrader({2 / 15.0, 7 / 14.0, 0.2});
}
void DealersOffer(testing::MainWindowOnScreen& screen) { screen.RollTrader({1 / 15.0, 0.0}); }
void FriendsOffer(testing::MainWindowOnScreen& screen) {
  Stashharvest& stash = screen.t.game.windows.Get<Stashharvest>();
  stash.strain[0] = "Afghan";
  stash.sweight[0].caption = "28";
  stash.pricepaid[0].caption = "5.70";
  screen.t.desktop.random.Push({0.0, 0.3});
  OfferFriendPurchase(screen.t.game);
}
// Leaving the dialog brings the main window back over a store drawn anew.
void NewGame(testing::MainWindowOnScreen& screen) {
  for (int drift = 0; drift < 4; ++drift) screen.t.PushSteadyDrift();
  screen.t.game.windows.Show<Newgame>();
}
void ScientistsNotice(testing::MainWindowOnScreen& screen) {
  ShowScientistNotice(screen.t.game, "You need to grow this strain before you can breed it.");
}

const Closing kClosings[] = {
    Close<Omsgbox>("OrdinaryBoxClick", Ordinary, Way::ClickWindow),
    Close<Omsgbox>("OrdinaryBoxCloseRequest", Ordinary, Way::CloseRequest),
    Close<Omsgbox>("OrdinaryBoxEscape", Ordinary, Way::Escape),
    Close<Imsgbox>("ImportantBoxClick", Important, Way::ClickWindow),
    Close<Imsgbox>("ImportantBoxCloseRequest", Important, Way::CloseRequest),
    Close<Imsgbox>("ImportantBoxEscape", Important, Way::Escape),
    Close<Market>("MarketTipsClick", MarketTips, Way::ClickPart, "otext"),
    Close<Market>("MarketTipsCloseRequest", MarketTips, Way::CloseRequest),
    Close<Market>("MarketTipsEscape", MarketTips, Way::Escape),
    Close<Dealer>("DealerAccept", DealersOffer, Way::ClickPart, "accept"),
    Close<Dealer>("DealerNoThanks", DealersOffer, Way::ClickPart, "optionclose"),
    Close<Dealer>("DealerCloseRequest", DealersOffer, Way::CloseRequest),
    Close<Dealer>("DealerEscape", DealersOffer, Way::Escape),
    Close<Sellfriend>("FriendAccept", FriendsOffer, Way::ClickPart, "accept"),
    Close<Sellfriend>("FriendNoThanks", FriendsOffer, Way::ClickPart, "optionclose"),
    Close<Sellfriend>("FriendCloseRequest", FriendsOffer, Way::CloseRequest),
    Close<Sellfriend>("FriendEscape", FriendsOffer, Way::Escape),
    Close<Scientist>("ScientistClose", ScientistsNotice, Way::ClickPart, "optionclose"),
    Close<Scientist>("ScientistCloseRequest", ScientistsNotice, Way::CloseRequest),
    Close<Scientist>("ScientistEscape", ScientistsNotice, Way::Escape),
    Close<Payback>("LoanClose", Plain<Payback>, Way::ClickPart, "close"),
    Close<Payback>("LoanCloseRequest", Plain<Payback>, Way::CloseRequest),
    Close<Payback>("LoanEscape", Plain<Payback>, Way::Escape),
    Close<Banners>("BannersCross", Plain<Banners>, Way::ClickPart, "Image1"),
    Close<Banners>("BannersCloseRequest", Plain<Banners>, Way::CloseRequest),
    Close<Credits>("CreditsClick", Plain<Credits>, Way::ClickWindow),
    Close<Credits>("CreditsCloseRequest", Plain<Credits>, Way::CloseRequest),
    Close<Disclaimerform>("DisclaimerClick", Plain<Disclaimerform>, Way::ClickWindow),
    Close<Disclaimerform>("DisclaimerCloseRequest", Plain<Disclaimerform>, Way::CloseRequest),
    Close<Greenback>("GreenbackCloseRequest", Plain<Greenback>, Way::CloseRequest),
    // A desktop offers no close for a splash screen: a click is the player's only way.
    Close<FrmSplash>("SplashClick", Plain<FrmSplash>, Way::ClickWindow),
    // The black start-up window stays until the splash hands over.
    Close<Blackblank>("BlackWindowClick", Plain<Blackblank>, Way::ClickWindow, "", false),
    Close<Blackblank>("BlackWindowCloseRequest", Plain<Blackblank>, Way::CloseRequest, "", false),
    Close<Loading>("ProgressCloseRequest", Plain<Loading>, Way::CloseRequest, "", false),
    Close<Newgame>("NewGameCloseRequest", NewGame, Way::CloseRequest),
    Close<Savingloading>("SavedGamesClose", Plain<Savingloading>, Way::ClickPart, "close"),
    Close<Savingloading>("SavedGamesCross", Plain<Savingloading>, Way::ClickPart, "crossoff"),
    Close<Savingloading>("SavedGamesCloseRequest", Plain<Savingloading>, Way::CloseRequest),
    Close<Cheats>("CodesClose", Plain<Cheats>, Way::ClickPart, "close"),
    Close<Cheats>("CodesCloseRequest", Plain<Cheats>, Way::CloseRequest),
    Close<FrmPlayer>("MusicPlayerCloseRequest", Plain<FrmPlayer>, Way::CloseRequest),
    Close<Watering>("WateringEscape", Plain<Watering>, Way::Escape),
    Close<Compost>("PottingEscape", Plain<Compost>, Way::Escape),
};

class ClosingWindows : public testing::DesktopWindows,
                       public ::testing::WithParamInterface<Closing> {
 protected:
  void CloseThe(View& view, const Closing& closing) {
    switch (closing.way) {
      case Way::ClickWindow:
        Click(&view);
        break;
      case Way::ClickPart:
        Click(view.findChild<QWidget*>(closing.part));
        break;
      case Way::CloseRequest:
        // On a desktop the window manager makes the request, as for its title bar's
        // cross or Alt+F4; without one, the program's own close stands in for it.
        if (testing::UnderWindowManager()) {
          CloseWatch watch(view);
          QProcess::execute("wmctrl", {"-i", "-c", QString::number(view.winId())});
          EXPECT_TRUE(testing::Eventually([&] { return watch.seen; })) << "no close request came";
        } else {
          view.close();
        }
        break;
      case Way::Escape:
        QTest::keyClick(&view, Qt::Key_Escape);
        break;
    }
  }
};

TEST_P(ClosingWindows, TheViewFollowsTheGameAndTheGameGoesOn) {
  const Closing& closing = GetParam();
  screen.host.Run([&] { closing.show(screen); });
  QPointer<View> view = closing.view(screen.host);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isVisible());
  // The window manager closes only a window it has taken on; a window that closes when
  // it loses the keyboard must have had it.
  ASSERT_TRUE(testing::Eventually([&] { return !view || Settled(); }));
  ASSERT_TRUE(view) << "the window went by itself";
  CloseThe(*view, closing);

  const bool showing = closing.showing(windows());
  EXPECT_EQ(showing, !closing.closes);
  if (View* after = closing.view(screen.host)) {
    EXPECT_EQ(after->isVisible(), showing);
  }
  screen.host.Run([] {});  // the next event finds every view in step
  ExpectKeyboardWithAShownWindow();
}

INSTANTIATE_TEST_SUITE_P(EveryWay, ClosingWindows, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel

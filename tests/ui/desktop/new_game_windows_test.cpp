// The new-game dialog as the game opens on it, over the backdrop: help comes up over
// it and nothing else, and a window left open as a new game starts stays in front of
// the new game's backdrop, clicked or not, behind the new main window.
#include <gtest/gtest.h>

#include <QTest>
#include <ostream>

#include "desktop_fixture.h"
#include "mainwindow/newgame.h"
#include "savegames/savingloading.h"
#include "shell/blank.h"
#include "shell/helpfiles.h"

namespace tamsel {
namespace {

using testing::DesktopWindows;
using testing::Eventually;
using testing::GetsKeyboard;

// Notes each press of a mouse button that reaches a widget: on a desktop its window has
// it first, and a second press soon after the first reaches the widget as a double click.
class PressWatch final : public QObject {
 public:
  explicit PressWatch(QWidget& widget) : widget_(widget) { qApp->installEventFilter(this); }
  int presses = 0;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    presses += event->type() == QEvent::MouseButtonPress &&
               (target == &widget_ || target == widget_.windowHandle());
    return false;
  }

 private:
  const QWidget& widget_;
};

class NewGameDialog : public DesktopWindows {
 public:
  // The desktop's key for help, which the backdrop's menu takes from any window.
  void PressF1() {
    View* dialog = ViewOf<Newgame>();
    ASSERT_TRUE(GetsKeyboard(*dialog));
    QTest::keyClick(dialog->windowHandle(), Qt::Key_F1);
  }
  void ClickLoad() { Click(screen.PartOf<Newgame>("loadgameb")); }

 protected:
  void SetUp() override {
    screen.host.Run([this] {
      windows().Hide<Main1>();
      screen.t.game.gameStarted = false;
      windows().Show<Blank>();
      windows().Show<Newgame>();
    });
    ASSERT_NE(ActiveView<Newgame>(), nullptr);
  }
  // A click on the backdrop, beside every other window, once the game has had it:
  // a window manager raises the backdrop before it hands the click on.
  void ClickTheBackdrop() {
    View* backdrop = ViewOf<Blank>();
    ASSERT_NE(backdrop, nullptr);
    PressWatch watch(*backdrop);
    ClickOnScreen(backdrop, backdrop->rect().bottomRight() - QPoint(8, 8));
    ASSERT_TRUE(Eventually([&] { return watch.presses > 0; })) << "the backdrop had no click";
  }
};

TEST_F(NewGameDialog, F1ShowsHelpOverTheDialogAndNothingElse) {
  PressF1();
  ASSERT_TRUE(windows().IsShowing<Helpfiles>());
  View* help = ActiveView<Helpfiles>();
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(windows().IsShowing<Main1>());
  const View* main = ViewOf<Main1>();
  EXPECT_FALSE(main && main->isVisible()) << "the main window came up";
  EXPECT_TRUE(ViewOf<Newgame>()->isVisible());
  ExpectOnTop(*help);
}

// The backdrop shown after the dialog, as a compositor that shows the big backdrop late
// puts it on the screen: the dialog, in front, keeps the keyboard, whatever the desktop
// does with the backdrop as it maps it.
TEST_F(NewGameDialog, KeepsTheKeyboardWhenTheBackdropComesUpAfterIt) {
  screen.host.Run([this] { windows().Hide<Blank>(); });
  ASSERT_TRUE(GetsKeyboard(*ViewOf<Newgame>()));
  screen.host.Run([this] { windows().Show<Blank>(); });
  View* backdrop = ViewOf<Blank>();
  ASSERT_NE(backdrop, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(backdrop, testing::kPatienceMs));
  EXPECT_TRUE(Eventually(Settled)) << "the desktop did not settle";
  EXPECT_TRUE(GetsKeyboard(*ViewOf<Newgame>())) << "the keyboard stays on the backdrop";
  ExpectInFront(*ViewOf<Newgame>(), *backdrop);
}

struct LeftOpen {
  const char* name;
  void (NewGameDialog::*open)();
  View* (ViewHost::*view)() const;
};

std::ostream& operator<<(std::ostream& out, const LeftOpen& c) { return out << c.name; }

const LeftOpen kLeftOpen[] = {
    {"HelpFromF1", &NewGameDialog::PressF1, &ViewHost::ViewOf<Helpfiles>},
    {"SavedGamesFromTheDialog", &NewGameDialog::ClickLoad, &ViewHost::ViewOf<Savingloading>},
};

class WindowLeftOpen : public NewGameDialog, public ::testing::WithParamInterface<LeftOpen> {
 protected:
  View* Left() { return (screen.host.*GetParam().view)(); }
};

TEST_P(WindowLeftOpen, StaysInFrontOfTheNewGamesBackdrop) {
  (this->*GetParam().open)();
  View* left = Left();
  ASSERT_NE(left, nullptr);
  ASSERT_TRUE(GetsKeyboard(*left));

  // The new game's main window drifts the prices as it loads, and the game draws its own.
  for (int drift = 0; drift < 2; ++drift) screen.t.PushSteadyDrift();
  Click(screen.PartOf<Newgame>("newgameb"));
  ASSERT_TRUE(windows().IsShowing<Main1>()) << "no new game";
  ASSERT_EQ(Left(), left);
  ASSERT_TRUE(left->isVisible());
  View* main = ViewOf<Main1>();
  View* backdrop = ViewOf<Blank>();
  ASSERT_TRUE(main && backdrop);
  // The new main window comes up in front of it; nothing owns it.
  EXPECT_EQ(left->windowHandle()->transientParent(), nullptr);
  ExpectInFront(*main, *left);
  ExpectInFront(*left, *backdrop);
  for (int click = 0; click < 2; ++click) {
    ClickTheBackdrop();
    ExpectInFront(*main, *left);
    ExpectInFront(*left, *backdrop);
  }
}

INSTANTIATE_TEST_SUITE_P(AtTheNewGameDialog, WindowLeftOpen, ::testing::ValuesIn(kLeftOpen),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel

// A game loaded through the saved-games window brings a new main window up behind
// the load's box, and the desktop may give that window the keyboard at once. The
// step the load owes waits until the player has clicked the load's box away: a
// promotion in that step then comes up in a box of its own, which the player sees.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <functional>
#include <string>
#include <utility>

#include "desktop_fixture.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/level.h"
#include "savegames/savingloading.h"
#include "store/plant_slot.h"

namespace tamsel {
namespace {

using testing::DesktopWindows;
using testing::Eventually;

// Counts the events of one kind that reach a game window, looked up as each comes:
// the load replaces the main window.
class Arrivals final : public QObject {
 public:
  Arrivals(QEvent::Type type, std::function<const QWidget*()> window)
      : type_(type), window_(std::move(window)) {
    qApp->installEventFilter(this);
  }
  int count = 0;

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != type_) return false;
    const QWidget* window = window_();
    count += window && (target == window || target == window->windowHandle());
    return false;
  }

 private:
  QEvent::Type type_;
  std::function<const QWidget*()> window_;
};

class LoadBeforeAPromotion : public DesktopWindows {
 protected:
  // A plant growing, so the step runs its rules, and a clock 24 hours short of the
  // veteran's promotion: the load moves it on by 12, the step it owes by 12 more.
  void SetUp() override {
    screen.host.Run([this] {
      Game& game = screen.t.game;
      game.windows.Get<Level>().Select(Difficulty::Intermediate);
      Main1& main1 = screen.main1();
      Data& data = windows().Get<Data>();
      main1.pname[0].caption = "Haze";
      main1.status[0].caption = PlantStage::Vegetating;
      main1.pheight[0].caption = "10";
      main1.ppot[0].caption = "1GAL";
      main1.phealth[0].value = 90;
      data.pstart[0] = "9700";
      data.veg[0] = "10";
      data.ph[0] = "6.5";
      data.psex[0] = "XY";
      data.time = "9976";
      windows().Get<Savingloading>().save.enabled = true;
      windows().Show<Savingloading>();
    });
    View* saved = ActiveView<Savingloading>();
    ASSERT_NE(saved, nullptr);
    QTest::keyClicks(saved->findChild<QLineEdit*>("newgamet"), "Alpha");
    Click(saved->findChild<QWidget*>("save"));
    Click(ActiveView<Omsgbox>());
    ASSERT_FALSE(windows().IsShowing<Omsgbox>());
    saved->findChild<QListWidget*>("gamelist")->setCurrentRow(0);
    // The store drawn anew as the main window comes back, and the step's rules: every
    // draw the same, so each rise of a price is taken back and no trader calls.
    for (int draw = 0; draw < 2000; ++draw) screen.t.desktop.random.Push(0.84);
  }
  std::string Hours() { return windows().Get<Data>().time.get(); }
  static bool Says(const Imsgbox& box, const std::string& start) {
    return box.otext.caption.get().rfind(start, 0) == 0;
  }
};

TEST_F(LoadBeforeAPromotion, ThePromotionOfTheOwedStepShowsOnceTheLoadsBoxIsClickedAway) {
  const Arrivals activations(QEvent::WindowActivate, [this] { return ViewOf<Main1>(); });
  Click(screen.PartOf<Savingloading>("load"));
  ASSERT_TRUE(windows().IsShowing<Imsgbox>());
  // The desktop hands the new main window the keyboard before the player gets to the
  // load's box (a window manager's focus falling to it as the saved-games window goes, the
  // player's pick on a task bar), as the offscreen platform does any window that shows;
  // the box, which takes the keyboard back, then has it again.
  ViewOf<Main1>()->activateWindow();
  ASSERT_TRUE(Eventually([&] { return activations.count > 0; }))
      << "the new main window never had the keyboard";
  ASSERT_TRUE(Eventually(Settled)) << "the desktop did not settle after the load";
  View* loaded = ActiveView<Imsgbox>();
  ASSERT_NE(loaded, nullptr);
  ExpectOnTop(*loaded);
  EXPECT_EQ(Hours(), "9988");
  EXPECT_TRUE(Says(windows().Get<Imsgbox>(), "Saved game 'Alpha' has been loaded."))
      << "the load's box says: " << windows().Get<Imsgbox>().otext.caption.get();

  // The click reaches the box later on a desktop, through the X server.
  const Arrivals presses(QEvent::MouseButtonPress, [box = QPointer<View>(loaded)] { return box; });
  ClickOnScreen(loaded);
  ASSERT_TRUE(Eventually([&] { return presses.count > 0; })) << "the box had no click";
  ASSERT_TRUE(Eventually([this] {
    const Imsgbox* box = windows().Find<Imsgbox>();
    return box && box->Visible() && Says(*box, "Congratulations! You have been promoted");
  })) << "no promotion box; the clock reads "
      << Hours();
  EXPECT_EQ(Hours(), "10000");
  EXPECT_EQ(screen.main1().callplus12.get(), 0);
  View* promotion = ActiveView<Imsgbox>();
  ASSERT_NE(promotion, nullptr);
  ExpectOnTop(*promotion);

  // Clicked away, it hands the keyboard back to the main window, whose focus runs no
  // second step.
  ClickOnScreen(promotion);
  ASSERT_TRUE(Eventually([this] { return !windows().IsShowing<Imsgbox>(); }));
  ASSERT_NE(ActiveView<Main1>(), nullptr);
  EXPECT_EQ(Hours(), "10000");
}

}  // namespace
}  // namespace tamsel

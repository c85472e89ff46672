/*
 * Drives the main window's side buttons and panels with pointer, mouse and key events, then checks
 * the widgets, the windows that come up and the game's state behind them. Tables describe the
 * buttons and the panels, and each row gets a new MainWindowOnScreen, so no open window or panel
 * passes from one case to the next. Effects of hovering are polled for, while the timer that ends
 * them is moved on by hand. Opened windows are looked up by type in the view host, which gives
 * null for one that has not been brought up.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "../support/eventually.h"
#include "../support/snapshot.h"
#include "economy/objectives.h"
#include "harvest/stashharvest.h"
#include "main_window_on_screen.h"
#include "mainwindow/omsgbox.h"
#include "shell/helpfiles.h"
#include "store/data.h"
#include "supplies/compost.h"
#include "supplies/seedstock.h"
#include "supplies/shopequipment.h"
#include "supplies/shoplights.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

using testing::MainWindowOnScreen;

constexpr const char* kRefusal = "This feature is not for simulation mode.";

// Returns a typed view as a plain View*, so that table rows for different windows share one
// signature.
template <class W>
View* ViewOf(const ViewHost& host) {
  return host.ViewOf<W>();
}

struct ButtonCase {
  int button;
  const char* toolTip;
  const char* hoverPicture;
  // Only looks the window up after the click; it brings up nothing itself.
  std::function<View*(const ViewHost&)> opens;
  const char* title;
  // True where "sim" mode answers the click with the refusal box instead of the window.
  bool refusedInSim;
};

// The picture's number is one above the button's: button 3 lights up with image4b.
const ButtonCase kButtons[] = {
    {1, "Buy and Germinate Seeds", "\\skin\\image2b.bmp", ViewOf<Seedstock>, "Seeds", false},
    {2, "Buy Equipment", "\\skin\\image3b.bmp", ViewOf<Shopequipment>, "Equipment Shopping", false},
    {3, "Buy Lights", "\\skin\\image4b.bmp", ViewOf<Shoplights>, "Lights Shopping", false},
    {4, "Plant Seeds, Buy Compost & Pots", "\\skin\\image5b.bmp", ViewOf<Compost>,
     "Compost and Pots", false},
    {5, "Growing Objectives & Status", "\\skin\\image6b.bmp", ViewOf<Objectives>, "Objectives",
     true},
    {6, "Watering and Nutrients", "\\skin\\image7b.bmp", ViewOf<Watering>, "Watering and Nutrients",
     false},
    {7, "Stash and Harvesting", "\\skin\\image8b.bmp", ViewOf<Stashharvest>, "Stash and Harvesting",
     true},
};

// Compares whole texts, not parts of them, and searches nested and hidden labels too, so the
// caller checks separately that the window is visible.
bool ShowsText(QWidget& window, const QString& text) {
  for (QLabel* label : window.findChildren<QLabel*>())
    if (label->text() == text) return true;
  return false;
}

TEST(SideButtonsView, EachButtonLightsUpAndBringsUpItsWindowOrTheRefusal) {
  // Two modes by seven buttons make 14 rounds.
  for (const std::string mode : {"full", "sim"}) {
    for (const ButtonCase& c : kButtons) {
      SCOPED_TRACE(mode + " button " + std::to_string(c.button));
      MainWindowOnScreen screen(mode);
      // The market's first-use help is tested with the core.
      screen.t.game.windows.Get<Data>().marketmsg = 1;
      SideButtonSpot& spot = screen.view->SideButtons().Spot(c.button);
      EXPECT_EQ(spot.toolTip(), c.toolTip);
      EXPECT_TRUE(spot.isVisible());

      // The lit button's timer runs on the test's clock: nothing puts the picture back
      // while the move is on its way.
      ASSERT_TRUE(testing::MovePointerOver(spot, QPoint(20, 20)));
      // The move arrives through the event loop, so the picture is waited for; on failure the
      // message names the picture found instead.
      EXPECT_TRUE(testing::Eventually([&] {
        return screen.main1().SideButton(c.button).file == c.hoverPicture;
      })) << "lit: "
          << screen.main1().SideButton(c.button).file;

      QTest::mouseClick(&spot, Qt::LeftButton);
      // Exactly one of window and box may be up. Button 5 in "sim" gives true: no visible
      // Objectives, but a visible Omsgbox. Button 5 in "full" and button 1 in "sim" give false,
      // and the two expectations turn round.
      const bool refused = c.refusedInSim && mode == "sim";
      View* opened = c.opens(screen.host);
      EXPECT_EQ(opened != nullptr && opened->isVisible(), !refused);
      if (opened) {
        EXPECT_EQ(opened->windowTitle(), c.title);
      }
      View* box = screen.host.ViewOf<Omsgbox>();
      EXPECT_EQ(box != nullptr && box->isVisible(), refused);
      // A missing box has already failed the expectation above; the check keeps it from being
      // dereferenced.
      if (refused && box) {
        EXPECT_TRUE(ShowsText(*box, kRefusal));
      }
    }
  }
}

TEST(SideButtonsView, APressedButtonSinksAndClicksOnlyWhenLetGoOverIt) {
  MainWindowOnScreen screen;
  SideButtonSpot& spot = screen.view->SideButtons().Spot(3);
  QTest::mousePress(&spot, Qt::LeftButton, {}, QPoint(32, 32));
  EXPECT_TRUE(spot.Pressed());
  testing::SaveSnapshot(*screen.view, "main1-side-button-pressed");
  // The release still goes to the spot, only with a point outside it, as Qt sends it to the widget
  // that was pressed.
  QTest::mouseRelease(&spot, Qt::LeftButton, {}, QPoint(200, 32));  // dragged off first
  EXPECT_FALSE(spot.Pressed());
  EXPECT_EQ(screen.host.ViewOf<Shoplights>(), nullptr);

  // A whole click on the same spot afterwards shows that the abandoned press has not left it
  // stuck.
  QTest::mouseClick(&spot, Qt::LeftButton);
  ASSERT_NE(screen.host.ViewOf<Shoplights>(), nullptr);
  EXPECT_TRUE(screen.host.ViewOf<Shoplights>()->isVisible());
}

TEST(SideButtonsView, TheLitButtonGoesBackAfterItsTimer) {
  MainWindowOnScreen screen;
  testing::SaveSnapshot(*screen.view, "main1-side-buttons");
  SideButtonSpot& spot = screen.view->SideButtons().Spot(1);
  ASSERT_TRUE(testing::MovePointerOver(spot, QPoint(10, 10)));
  ASSERT_TRUE(
      testing::Eventually([&] { return screen.main1().trans1.file == "\\skin\\image2b.bmp"; }));
  testing::SaveSnapshot(*screen.view, "main1-side-button-lit");
  // The pointer is still over the spot, so it is the timer and not the pointer's leaving that puts
  // the picture back. Moving the clock by 600 needs no real waiting, and the result can be read at
  // once.
  screen.host.Run([&] { screen.t.desktop.clock.Advance(600); });
  EXPECT_EQ(screen.main1().trans1.file, "/skin/transbox.gif");
}

using Click = const char*;

// One run of clicks and the state it must leave. The name labels failures and also names the
// snapshot, so it must differ from row to row.
struct PanelCase {
  const char* name;
  // Object names of the widgets to click, in this order.
  std::vector<Click> clicks;
  // Checked once, after the last click.
  std::vector<const char*> shown, hidden;
};

// Object names of the widgets that show and hide together as one panel. "imagesimage2" belongs to
// the lamp panel but is also clicked as a tab, so a case must open the lamps before using it.
const std::vector<const char*> kLampPanel = {"showlights", "potsimage", "killlights",
                                             "imagesimage2"};
const std::vector<const char*> kStrainPanel = {"strainloadshow", "strainload"};
const std::vector<const char*> kClimatePanel = {"temploaded",  "templabel", "templabel1",
                                                "temp",        "humidity",  "humidlabel",
                                                "humidlabel2", "killtemp"};

// Joins the lists in the order given. Only pointers are copied, and they point to string literals,
// which last as long as the program.
std::vector<const char*> Join(std::initializer_list<std::vector<const char*>> parts) {
  std::vector<const char*> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// "lightdistanceimage" opens the lamps alone, "imagesimage" the lamps and the strain together, and
// "tempunloaded" puts the climate panel in their place. So {"imagesimage", "tempunloaded"} must
// leave kClimatePanel shown and the other two hidden.
TEST(PanelsView, TheTabsOpenThePanelsAndTheCloseSpotsCloseThem) {
  const PanelCase cases[] = {
      {"main1-lamp-panel", {"lightdistanceimage"}, kLampPanel, Join({kStrainPanel, kClimatePanel})},
      {"main1-strain-and-lamp-panels",
       {"lightdistanceimage", "imagesimage2"},
       Join({kLampPanel, kStrainPanel}),
       kClimatePanel},
      {"main1-images-tab", {"imagesimage"}, Join({kLampPanel, kStrainPanel}), kClimatePanel},
      {"main1-climate-panel",
       {"imagesimage", "tempunloaded"},
       kClimatePanel,
       Join({kLampPanel, kStrainPanel})},
      {"main1-climate-closed",
       {"tempunloaded", "killtemp"},
       {},
       Join({kLampPanel, kStrainPanel, kClimatePanel})},
      {"main1-lamps-closed",
       {"imagesimage", "killlights"},
       {},
       Join({kLampPanel, kStrainPanel, kClimatePanel})},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    MainWindowOnScreen screen;
    // Sets a strain picture and one slider's value before any panel opens, so the snapshots have
    // them to show.
    screen.host.Run([&] {
      screen.main1().strainload.file = "\\images\\Big Bud.bmp";
      screen.main1().plight[1].value = 6;
    });
    for (Click click : c.clicks) {
      QWidget* spot = screen.Find(click);
      // A name that finds nothing ends the whole test here, later rows included, before the null
      // pointer is used.
      ASSERT_NE(spot, nullptr) << click;
      QTest::mouseClick(spot, Qt::LeftButton, {}, QPoint(5, 5));
    }
    for (const char* name : c.shown) EXPECT_TRUE(screen.Find(name)->isVisible()) << name;
    for (const char* name : c.hidden) EXPECT_FALSE(screen.Find(name)->isVisible()) << name;
    // The sliders share the object name "plight", so they are checked as a group: each must be
    // visible exactly when "showlights" is.
    const bool lamps = screen.Find("showlights")->isVisible();
    for (QWidget* slider : screen.view->findChildren<QWidget*>("plight"))
      EXPECT_EQ(slider->isVisible(), lamps);
    // The tabs stay visible in every state, or there would be no way to reach another panel.
    for (const char* tab : {"lightdistanceimage", "imagesimage", "tempunloaded"})
      EXPECT_TRUE(screen.Find(tab)->isVisible()) << tab;
    testing::SaveSnapshot(*screen.view, c.name);
  }
}

TEST(PanelsView, F1OnTheWaterLinesBringsUpHelp) {
  MainWindowOnScreen screen;
  auto* lines = screen.Find<QListWidget>("infolist0");
  ASSERT_NE(lines, nullptr);
  // A list gets its mouse events through its viewport, while keys go to the list itself.
  QTest::mouseClick(lines->viewport(), Qt::LeftButton);
  // An ordinary key first, to show that the help answers F1 and not just any key.
  QTest::keyClick(lines, Qt::Key_A);
  EXPECT_EQ(screen.host.ViewOf<Helpfiles>(), nullptr);
  QTest::keyClick(lines, Qt::Key_F1);
  ASSERT_NE(screen.host.ViewOf<Helpfiles>(), nullptr);
  EXPECT_TRUE(screen.host.ViewOf<Helpfiles>()->isVisible());
  EXPECT_EQ(screen.host.ViewOf<Helpfiles>()->windowTitle(), "Help Topics");
}

}  // namespace
}  // namespace tamsel

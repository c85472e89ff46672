/*
 * Checks the main window's side buttons against a table that pairs each click handler with its
 * tool tip, hover picture and the window it opens. The first two tests walk that table with a
 * fresh game for each case, and the last two pick single buttons to see how hovers overlap and
 * what a discarded window leaves behind. Time passes through the fake desktop's clock, so hover
 * timers are checked to the millisecond without real waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "economy/objectives.h"
#include "fake_ports.h"
#include "harvest/stashharvest.h"
#include "mainwindow/main1.h"
#include "mainwindow/omsgbox.h"
#include "store/data.h"
#include "supplies/compost.h"
#include "supplies/seedstock.h"
#include "supplies/shopequipment.h"
#include "supplies/shoplights.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// Compared with the ordinary box's whole caption, so a change of wording in the game must be made
// here too.
constexpr const char* kRefusal = "This feature is not for simulation mode.";

// The number and the handler in a row must name the same button: hovers and tool tips go by the
// number, clicks by the member pointer.
struct SideButtonCase {
  int button;
  void (Main1::*click)();
  const char* toolTip;
  const char* hoverPicture;
  std::function<bool(const WindowRegistry&)> opened;
  bool refusedInSim;
};

template <class W>
bool Showing(const WindowRegistry& windows) {
  return windows.IsShowing<W>();
}

// Picture numbers run one ahead of the buttons: button 1 lights image2b, button 7 image8b. Paths
// are compared as plain strings, so the backslashes matter.
const SideButtonCase kButtons[] = {
    {1, &Main1::trans1_Click, "Buy and Germinate Seeds", "\\skin\\image2b.bmp", Showing<Seedstock>,
     false},
    {2, &Main1::trans2_Click, "Buy Equipment", "\\skin\\image3b.bmp", Showing<Shopequipment>,
     false},
    {3, &Main1::trans3_Click, "Buy Lights", "\\skin\\image4b.bmp", Showing<Shoplights>, false},
    {4, &Main1::trans4_Click, "Plant Seeds, Buy Compost & Pots", "\\skin\\image5b.bmp",
     Showing<Compost>, false},
    {5, &Main1::trans5_Click, "Growing Objectives & Status", "\\skin\\image6b.bmp",
     Showing<Objectives>, true},
    {6, &Main1::trans6_Click, "Watering and Nutrients", "\\skin\\image7b.bmp", Showing<Watering>,
     false},
    {7, &Main1::trans7_Click, "Stash and Harvesting", "\\skin\\image8b.bmp", Showing<Stashharvest>,
     true},
};

TEST(SideButtons, EachOpensItsWindowAndTwoRefuseInSimulationGames) {
  for (const char* mode : {"full", "sim"}) {
    for (const SideButtonCase& c : kButtons) {
      SCOPED_TRACE(std::string(mode) + " button " + std::to_string(c.button));
      // A new game for each case, since a window or refusal box left open by the previous button
      // would upset the checks below.
      testing::TestGame t;
      t.game.windows.Get<Data>().gametype = mode;
      t.game.windows.Get<Data>().marketmsg = 1;  // the market's first-use help is tested apart
      Main1& main1 = t.game.windows.Get<Main1>();
      EXPECT_EQ(main1.SideButton(c.button).toolTip, c.toolTip);

      (main1.*c.click)();
      // Button 5 in "sim" is refused, so its window must stay hidden and the box show; in "full"
      // both expectations flip.
      const bool refused = c.refusedInSim && std::string(mode) == "sim";
      EXPECT_EQ(c.opened(t.game.windows), !refused);
      EXPECT_EQ(t.game.windows.IsShowing<Omsgbox>(), refused);
      if (refused) {
        EXPECT_EQ(t.game.windows.Get<Omsgbox>().otext.caption.get(), kRefusal);
      }
      EXPECT_TRUE(t.desktop.sound.played.empty()) << "the clicks are silent";
    }
  }
}

TEST(SideButtons, AHoverLightsTheButtonFor600MillisecondsFromTheFirstMovement) {
  for (const SideButtonCase& c : kButtons) {
    SCOPED_TRACE(c.button);
    testing::TestGame t;
    Main1& main1 = t.game.windows.Get<Main1>();
    Picture& button = main1.SideButton(c.button);
    EXPECT_EQ(button.file, "") << "at rest the strip shows through";

    main1.trans_MouseMove(c.button);
    EXPECT_EQ(button.file, c.hoverPicture);
    t.desktop.clock.Advance(400);
    main1.trans_MouseMove(c.button);  // lit already: the 600 ms are not restarted
    // 400 + 199 = 599 ms keeps the light and one more puts it out; a restarted timer would have
    // held it until 1000.
    t.desktop.clock.Advance(199);
    EXPECT_EQ(button.file, c.hoverPicture);
    t.desktop.clock.Advance(1);
    EXPECT_EQ(button.file, "/skin/transbox.gif");

    main1.trans_MouseMove(c.button);  // a pointer still moving lights it again at once
    EXPECT_EQ(button.file, c.hoverPicture);
    t.desktop.clock.Advance(600);
    EXPECT_EQ(button.file, "/skin/transbox.gif");
    t.desktop.clock.Advance(5000);
    EXPECT_EQ(button.file, "/skin/transbox.gif") << "the reset timer fires once";
  }
}

TEST(SideButtons, TwoButtonsHoveredInTurnEachKeepTheirOwnHighlight) {
  testing::TestGame t;
  Main1& main1 = t.game.windows.Get<Main1>();
  main1.trans_MouseMove(2);
  t.desktop.clock.Advance(300);
  main1.trans_MouseMove(6);
  EXPECT_EQ(main1.box2.get(), 1);
  EXPECT_EQ(main1.box6.get(), 1);
  // Now 600 ms after button 2 was lit but only 300 after button 6, so just the first goes out;
  // button 6 follows at 900.
  t.desktop.clock.Advance(300);
  EXPECT_EQ(main1.trans2.file, "/skin/transbox.gif");
  EXPECT_EQ(main1.box2.get(), 0);
  EXPECT_EQ(main1.trans6.file, "\\skin\\image7b.bmp");
  EXPECT_FALSE(main1.rtrans2.Enabled());
  EXPECT_TRUE(main1.rtrans6.Enabled());
  t.desktop.clock.Advance(300);
  EXPECT_EQ(main1.trans6.file, "/skin/transbox.gif");
  EXPECT_EQ(main1.box6.get(), 0);
}

TEST(SideButtons, AReloadedMainWindowForgetsAHoverInProgress) {
  testing::TestGame t;
  t.game.windows.Get<Main1>().trans_MouseMove(1);
  t.game.windows.Discard<Main1>();
  t.desktop.clock.Advance(600);  // the old window's timer went with it
  t.PushSteadyDrift();
  // Fetched anew, because the discard ended the window that took the hover.
  Main1& main1 = t.game.windows.Get<Main1>();
  EXPECT_EQ(main1.trans1.file, "");
  EXPECT_EQ(main1.box1.get(), 0);
  EXPECT_FALSE(main1.rtrans1.Enabled());
}

}  // namespace
}  // namespace tamsel

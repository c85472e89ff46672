// The row of seven side buttons: what each brings up, and how each lights up
// under the pointer.
#include "mainwindow/side_buttons.h"

#include <array>

#include "economy/objectives.h"
#include "game/game.h"
#include "harvest/market_board.h"
#include "harvest/stashharvest.h"
#include "kernel/input_range.h"
#include "kernel/numbers.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "store/data.h"
#include "supplies/compost.h"
#include "supplies/seedstock.h"
#include "supplies/shopequipment.h"
#include "supplies/shoplights.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

// Each button: its element, hover flag and reset timer, its tool tip and its lit look.
struct SideButtonDesign {
  Picture Main1::*trans;
  Check Main1::*box;
  WindowTimer Main1::*rtrans;
  const char* toolTip;
  const char* hoverPicture;
};

constexpr std::array<SideButtonDesign, 7> kSideButtons{{
    {&Main1::trans1, &Main1::box1, &Main1::rtrans1, "Buy and Germinate Seeds",
     "\\skin\\image2b.bmp"},
    {&Main1::trans2, &Main1::box2, &Main1::rtrans2, "Buy Equipment", "\\skin\\image3b.bmp"},
    {&Main1::trans3, &Main1::box3, &Main1::rtrans3, "Buy Lights", "\\skin\\image4b.bmp"},
    {&Main1::trans4, &Main1::box4, &Main1::rtrans4, "Plant Seeds, Buy Compost & Pots",
     "\\skin\\image5b.bmp"},
    {&Main1::trans5, &Main1::box5, &Main1::rtrans5, "Growing Objectives & Status",
     "\\skin\\image6b.bmp"},
    {&Main1::trans6, &Main1::box6, &Main1::rtrans6, "Watering and Nutrients",
     "\\skin\\image7b.bmp"},
    {&Main1::trans7, &Main1::box7, &Main1::rtrans7, "Stash and Harvesting", "\\skin\\image8b.bmp"},
}};

constexpr double kMarketHelpHours = 3000;
constexpr const char* kMarketHelp =
    "From this page you can buy and sell strains from the market to make extra cash, prices go up "
    "and down every 12 hours. Growing female plants can be harvested early from this page and your "
    "stash will be stored on the right.";

const SideButtonDesign& DesignOf(int button) { return kSideButtons.at(button - 1); }

// A button that has been lit shows this afterwards: see-through, so the strip shows.
constexpr const char* kUnlitPicture = "/skin/transbox.gif";

// Windows come up modeless, in front of the main window.
template <class W>
void BringUp(Game& game) {
  game.windows.Show<W>();
  game.windows.Focus<W>();
}

// Objectives and the market belong to the full game only.
bool RefusedInSimulation(Game& game) {
  if (game.windows.Get<Data>().gametype.get() != "sim") return false;
  ShowOrdinaryMessage(game, "This feature is not for simulation mode.");
  return true;
}

}  // namespace

const char* SideButtonHoverPicture(int button) { return DesignOf(button).hoverPicture; }

void Main1::DesignSideButtons() {
  for (int button = 1; button <= 7; ++button) {
    const SideButtonDesign& design = DesignOf(button);
    (this->*design.trans).toolTip = design.toolTip;
    WindowTimer& reset = this->*design.rtrans;
    Own(reset);
    reset.OnTimer([this, button] { rtrans_Timer(button); });
  }
}

Picture& Main1::SideButton(int button) { return this->*DesignOf(button).trans; }

void Main1::trans1_Click() { BringUp<Seedstock>(game_); }
void Main1::trans2_Click() { BringUp<Shopequipment>(game_); }
void Main1::trans3_Click() { BringUp<Shoplights>(game_); }
void Main1::trans4_Click() { BringUp<Compost>(game_); }

void Main1::trans5_Click() {
  if (!RefusedInSimulation(game_)) BringUp<Objectives>(game_);
}

void Main1::trans6_Click() { BringUp<Watering>(game_); }

// The market page opens on a fresh board. Its help shows once per session, and
// only early on: a grower past 3000 hours knows the market.
void Main1::trans7_Click() {
  Data& data = game_.windows.Get<Data>();
  Stashharvest& stash = game_.windows.Get<Stashharvest>();
  if (RefusedInSimulation(game_)) {
    RefreshMarketBoard(stash, data);
    return;
  }
  if (LeadingNumber(data.time.get()) <= kMarketHelpHours && data.marketmsg.get() == 0) {
    BringUp<Stashharvest>(game_);
    ShowOrdinaryMessage(game_, kMarketHelp);
    data.marketmsg = 1;
    RefreshMarketBoard(stash, data);
    return;
  }
  RefreshMarketBoard(stash, data);
  BringUp<Stashharvest>(game_);
}

// The highlight lasts its 600 ms from the first movement, whether or not the
// pointer stays.
void Main1::trans_MouseMove(int button) {
  if (!InRange(button, kSideButtons, 1)) return;
  const SideButtonDesign& design = DesignOf(button);
  Check& hovered = this->*design.box;
  if (hovered.get() != 0) return;
  (this->*design.trans).file = design.hoverPicture;
  hovered = 1;
  (this->*design.rtrans).SetEnabled(true);
}

void Main1::rtrans_Timer(int button) {
  if (!InRange(button, kSideButtons, 1)) return;
  const SideButtonDesign& design = DesignOf(button);
  (this->*design.trans).file = kUnlitPicture;
  this->*design.box = 0;
  (this->*design.rtrans).SetEnabled(false);
}

}  // namespace tamsel

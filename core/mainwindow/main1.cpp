/*
 * Connects the main window's controls to their rules and keeps the plant tabs in step with the
 * slots. The constructor registers the change and timer handlers, so a later write to a caption,
 * the tab or a tick is enough to run the matching rule. Handlers that take an index ignore one
 * outside their range.
 */
#include "mainwindow/main1.h"

#include "game/game.h"
#include "kernel/input_range.h"
#include "mainwindow/plant_readouts.h"
#include "mainwindow/plant_tabs.h"
#include "shell/sound_effects.h"
#include "supplies/watering.h"

namespace tamsel {

Main1::Main1(Game& game) : Window(game) {
  Own(loadingtimer);
  loadingtimer.OnTimer([this] { loadingtimer_Timer(); });
  Own(pchange);
  pchange.OnTimer([this] { pchange_Timer(); });
  plants.Tab.OnChange([this] { plants_Click(); });
  commandcall.OnChange([this] { commandcall_Change(); });
  cash.caption.OnChange([this] { cash_Change(); });
  for (int slot = 0; slot < 3; ++slot) {
    // Each handler copies slot, because the loop variable is gone by the time a caption changes.
    pname[slot].caption.OnChange([this, slot] { pname_Change(slot); });
    pselect[slot].value.OnChange([this, slot] { pselect_Click(slot); });
  }
  DesignSideButtons();
  DesignPanels();
  DesignNewsLine();
  DesignLightControls();
  stashshow.toolTip = "Your remaining stash";
}

void Main1::plants_Click() { RefreshPlantTabCaptions(game_); }

void Main1::SelectPlantTab(int index) {
  if (!InRange(index, plants.captions)) return;
  PlaySoundEffect(game_, "\\tabchange.wav");
  plants.Tab = index;
  // A changed tab runs plants_Click, which refreshes the captions, so the copying to the headers
  // comes after it.
  CopyTabCaptionsToHeaders(*this);
}

void Main1::loadingtimer_Timer() { HideLoadingLabels(*this); }

// A slot whose strain changes comes to the front.
void Main1::pname_Change(int index) {
  if (!InRange(index, pname)) return;
  plants.Tab = index;
  CopyTabCaptionsToHeaders(*this);
}

// The watering window keeps its own copy of the tick.
void Main1::pselect_Click(int index) {
  if (!InRange(index, pselect)) return;
  game_.windows.Get<Watering>().pselect[index].value = pselect[index].value.get();
}

}  // namespace tamsel

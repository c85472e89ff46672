// The press of "+ 12:00": checks the player may step, runs the driver, then adds
// the prompts and refreshes the read-outs.
#include <string>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "game/game.h"
#include "harvest/stash.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/dialog_focus.h"
#include "mainwindow/driver.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/omsgbox.h"
#include "mainwindow/plant_readouts.h"
#include "mainwindow/step_rules.h"
#include "shell/sound_effects.h"
#include "store/data.h"
#include "store/plant_slot.h"
#include "supplies/lightstock.h"
#include "supplies/shoplights.h"

namespace tamsel {
namespace {

void CountDudSteps(Game& game) {
  Data& data = game.windows.Get<Data>();
  for (int slot = 0; slot < 3; ++slot)
    if (data.pgerm[slot].get() == "DUD") AddToNumberText(data.dudcount[slot], 1);
}

// Only the first vegetating plant without a lamp is prompted: the prompt replaces
// "Update Complete", which the next slot looks for.
void PromptForLights(Game& game) {
  Main1& main1 = game.windows.Get<Main1>();
  for (int slot = 0; slot < 3 && main1.info.caption.get() == "Update Complete"; ++slot) {
    if (main1.status[slot].caption.get() != PlantStage::Vegetating) continue;
    if (main1.coverme[slot].get() != "None") continue;
    const std::string strain = main1.pname[slot].caption.get();
    ShowAdvice(game, "You need to assign a light to your " + strain +
                         ". You can buy lights by clicking on the 'Sun' button. For more help "
                         "on adjusting light settings see help topics.");
    const Difficulty difficulty = CurrentDifficulty(game);
    if (difficulty == Difficulty::Novice && game.windows.Get<Lightstock>().light[0].get().empty()) {
      game.windows.Show<Shoplights>();
      ShowOrdinaryMessage(game, "You need to buy a light for your " + strain + ".");
    }
    if (difficulty == Difficulty::Expert)
      ShowAdvice(game, "You need to assign a light to your " + strain + ".");
    SetAdviceIcon(game, AdviceIcon::Advice);
  }
}

// The step's opening puts away the notice, the loan window and the dealer. What
// the player has not seen yet waits, even when the ordinary box refuses the step.
void ClearTheWay(Game& game) {
  WindowRegistry& windows = game.windows;
  DiscardUnlessUnseen<Market>(windows);
  GiveWay(windows.Get<Payback>());
  GiveWay(windows.Get<Dealer>());
}

// What the opening put out of sight unseen comes back once the step is done,
// refused or not, behind whatever stronger the step raised.
struct ReturnWhenDone {
  Game& game;
  ~ReturnWhenDone() { ReturnWaitingMessages(game); }
};

}  // namespace

void Main1::add12time_Click() {
  PlaySoundEffect(game_, "\\12.wav");
  ClearTheWay(game_);
  const ReturnWhenDone settle{game_};
  if (game_.windows.IsShowing<Omsgbox>()) {
    game_.windows.Focus<Omsgbox>();
    return;
  }
  // The step a load asked for, if it is still to come, is this one.
  callplus12 = 0;
  Data& data = game_.windows.Get<Data>();
  if (data.AMPM.get() == "Day")
    data.AMPM = "Night";
  else if (data.AMPM.get() == "Night")
    data.AMPM = "Day";
  CountDudSteps(game_);

  RunTwelveHourUpdate(game_);
  if (game_.windows.Get<Payback>().otext.caption.get() == kLoanGameOver) return;

  PromptForLights(game_);
  RefreshWaterInfoLines(game_, WaterLinesForm::ThreeDecimals);
  if (game_.windows.Get<Data>().gametype.get() == "full") {
    RunStepRule(game_, "ReportMarketPrices", ReportMarketPrices);
    RunStepRule(game_, "ShowLoanStatus", ShowLoanStatus);
  }
  UpdateStashTotal(game_);
  ShowLoadingLabels(*this);
  AdvanceGrowthPictures(game_);
  if (info.caption.get() == "Update Complete")
    ShowAdvice(game_, "See 'Help' from the top menu for assistance and tutorials.",
               AdviceIcon::Information);
}

}  // namespace tamsel

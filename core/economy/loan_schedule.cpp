// The loan falls due in three payments, each with a countdown in steps; a
// countdown that runs out ends the game.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "economy/objectives.h"
#include "economy/payback.h"
#include "economy/strainsgrown.h"
#include "game/game.h"
#include "harvest/breedinglab.h"
#include "harvest/stashharvest.h"
#include "kernel/currency.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/level.h"
#include "mainwindow/main1.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "savegames/savingloading.h"
#include "shell/blank.h"
#include "store/data.h"
#include "supplies/compost.h"
#include "supplies/lightstock.h"
#include "supplies/seedstock.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

struct ScheduleRow {
  std::int64_t hour;
  int percent;  // of the balance; 0: the whole balance falls due
  const char* countdown;
  const char* notice;
};

// 60 steps are 30 days.
constexpr std::array<ScheduleRow, 3> kSchedule{{
    {1608, 15, "60", "Your first payment is now due. You've got 30 days to pay up..."},
    {3048, 35, "60", "Your next payment is now due. You've got 30 days to pay up..."},
    {4488, 0, "120",
     "Payment for the rest of your loan is now due. You've got 60 days to come up with the rest "
     "of the money..."},
}};

// The share as a whole amount; a share too small to show is the whole balance, so
// no payment falls due without being named.
std::string DueShare(const std::string& balance, int percent) {
  if (percent == 0) return balance;
  const Currency whole = Currency::ParseOrZero(balance);
  const Currency share = Currency::FromUnits(whole.units() * percent / 100);
  const std::string shown = GroupThousands(FixedDecimals(share.ToDouble(), 0));
  return shown == "0" ? balance : shown;
}

void ApplyScheduleRow(Game& game, const ScheduleRow& row) {
  Payback& payback = game.windows.Get<Payback>();
  payback.Show();
  payback.otext.caption = row.notice;
  payback.payment.caption = DueShare(payback.loan.get(), row.percent);
  game.windows.Get<Data>().paybacktime = row.countdown;
}

// The clock in whole hours. A loaded clock is held to 10^9 hours; this bound only
// keeps the conversion defined whatever the text holds.
std::int64_t ClockHour(const std::string& time) {
  constexpr double kLatestHour = 1e15;
  const double hours = LeadingNumber(time);
  return static_cast<std::int64_t>(
      std::isfinite(hours) ? std::clamp(hours, -kLatestHour, kLatestHour) : kLatestHour);
}

// A row falls due once, on the step that brings the clock to or past its hour.
void ApplyRowsDue(Game& game) {
  Payback& payback = game.windows.Get<Payback>();
  const std::int64_t now = ClockHour(game.windows.Get<Data>().time.get());
  const std::int64_t since =
      payback.scheduleHour && *payback.scheduleHour < now ? *payback.scheduleHour : now - 24;
  payback.scheduleHour = now;
  for (const ScheduleRow& row : kSchedule)
    if (since < row.hour && row.hour <= now) ApplyScheduleRow(game, row);
}

}  // namespace

// The countdown is counted before the schedule is looked at.
void AdvanceLoanSchedule(Game& game) {
  if (!game.windows.Get<Blank>().payoffloanEnabled) return;
  Text& countdown = game.windows.Get<Data>().paybacktime;
  if (countdown.get() != "0") {
    AddToNumberText(countdown, -1);
    if (countdown.get() == "0") {
      EndGameOnMissedPayment(game);
      return;
    }
  }
  ApplyRowsDue(game);
}

// The game ends as a load or a new game ends one: nothing it still had to tell,
// on show, waiting or to come, is told after it.
void EndGameOnMissedPayment(Game& game) {
  WindowRegistry& windows = game.windows;
  windows.EndGame([&windows] {
    PutAwayMessages(windows);
    windows.Discard<Compost, Data, Level, Lightstock, Objectives, Seedstock, Stashharvest,
                    Strainsgrown, Watering, Breedinglab, Savingloading>();
    // The step that got here is the main window's own: it is freed once that returns.
    windows.Discard<Main1>();
  });
  Payback& payback = windows.Get<Payback>();
  payback.Show();
  payback.paymentduelabel.visible = payback.payment.visible = false;
  payback.payamount.visible = payback.payimage.visible = false;
  payback.otext.caption = kLoanGameOver;
  // The menus stay shut until a new game or a load brings a fresh menu bar.
  if (Blank* blank = windows.Find<Blank>())
    blank->fileEnabled = blank->viewEnabled = blank->musicEnabled = blank->settingsEnabled =
        blank->helpEnabled = false;
  game.loanGameOver = true;
  game.gameStarted = false;
}

}  // namespace tamsel

// Promotions: each title is earned by a count that equals its number, so a count
// that jumps past a title skips it for good.
#include <array>

#include "economy/objectives.h"
#include "game/game.h"
#include "kernel/number_text.h"
#include "kernel/numbers.h"
#include "mainwindow/advice_line.h"
#include "mainwindow/message_boxes.h"
#include "mainwindow/step_rules.h"
#include "shell/greenback.h"
#include "shell/sound_effects.h"
#include "store/data.h"

namespace tamsel {
namespace {

constexpr int kTopTitle = kTitleCount - 1;

struct Promotion {
  const char* message;  // the important box's text; the top title shows its picture instead
  const char* advice;
};

// Indexed by title number. Row 0 is blank because promotions start at title 1, and the last row
// has no message because Congratulate shows a window for it instead.
constexpr std::array<Promotion, kTitleCount> kPromotions{{
    {"", ""},
    {"Congratulations! You have been promoted to Newbie Grower. Check the objectives section to "
     "advance further.",
     "You have been promoted to Newbie Grower."},
    {"Congratulations! You have been promoted to Learning Grower. Check the objectives section to "
     "advance further.",
     "You have been promoted to Learning Grower."},
    {"Congratulations! You have been promoted to Average Grower.",
     "You have been promoted to Average Grower."},
    {"Congratulations! You have been promoted to Good Grower.",
     "You have been promoted to Good Grower."},
    {"Congratulations! You have been promoted to Excellent Grower.",
     "You have been promoted to Excellent Grower."},
    {"Congratulations! You have been promoted to Advanced Grower.",
     "You have been promoted to Advanced Grower."},
    {"Congratulations! You have been promoted to Supreme Grower.",
     "You have been promoted to Supreme Grower."},
    {"", "You have been promoted to Ultimate Tamseler."},
}};

void Congratulate(Game& game, int title) {
  if (title == kTopTitle) {
    game.windows.Show<Greenback>();
    return;
  }
  ShowImportantMessage(game, kPromotions[title].message);
}

void PromoteToRank(Game& game, int title) {
  // A "sim" game leaves before HoldTitle, so no title is marked and a matching count comes back
  // here at each evaluation, without effect.
  if (game.windows.Get<Data>().gametype.get() == "sim") return;
  PlaySoundEffect(game, "\\upgrade.wav");
  Congratulate(game, title);
  ShowAdvice(game, kPromotions[title].advice, AdviceIcon::Updating);
  // The white mark is what keeps EvaluateObjectives from announcing the same title again while the
  // count stays the same.
  game.windows.Get<Objectives>().HoldTitle(title);
}

}  // namespace

// Recounts from zero each time, so repeated calls don't inflate the total. It stays in calc, where
// the scientist's rules read it. Seven objectives plus the veteran hours give at most 8, the top
// title.
void EvaluateObjectives(Game& game) {
  Objectives& objectives = game.windows.Get<Objectives>();
  objectives.calc = "0";
  for (bool achieved : objectives.objBold)
    if (achieved) AddToNumberText(objectives.calc, 1);
  if (LeadingNumber(game.windows.Get<Data>().time.get()) >= kVeteranHours)
    AddToNumberText(objectives.calc, 1);
  // At most one title matches. With three bold lines at hour 10,000 calc is "4", so only title 4,
  // "Good", can be awarded; a count of 0 matches none and leaves the marks alone.
  for (int title = 1; title < kTitleCount; ++title) {
    if (LeadingNumber(objectives.calc.get()) != title) continue;
    if (objectives.titleColour[title] != TitleColour::White) PromoteToRank(game, title);
  }
}

}  // namespace tamsel

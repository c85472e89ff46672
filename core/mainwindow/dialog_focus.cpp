#include "mainwindow/dialog_focus.h"

#include <array>

#include "economy/dealer.h"
#include "economy/market.h"
#include "economy/payback.h"
#include "economy/scientist.h"
#include "economy/sellfriend.h"
#include "game/game.h"
#include "mainwindow/imsgbox.h"
#include "mainwindow/omsgbox.h"
#include "savegames/savingloading.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

struct Member {
  bool (*showing)(const WindowRegistry&);
  void (*hide)(WindowRegistry&);
  void (*focus)(WindowRegistry&);
  bool givesWayToDialogs;                   // to the watering dialog and the loan window
  bool (*staysPut)(const WindowRegistry&);  // neither hides nor takes the focus
};

bool Never(const WindowRegistry&) { return false; }

template <class W>
constexpr Member MemberOf(bool givesWayToDialogs = true,
                          bool (*staysPut)(const WindowRegistry&) = Never) {
  return {[](const WindowRegistry& w) { return w.IsShowing<W>(); },
          [](WindowRegistry& w) { w.Find<W>()->Hide(); }, [](WindowRegistry& w) { w.Focus<W>(); },
          givesWayToDialogs, staysPut};
}

bool SavedGamesInUse(const WindowRegistry& w) { return w.IsShowing<Savingloading>(); }

// Strongest first. A window that joins the rule takes its place here.
constexpr std::array kOrder{
    MemberOf<Imsgbox>(false), MemberOf<Omsgbox>(true, SavedGamesInUse),
    MemberOf<Dealer>(),       MemberOf<Market>(),
    MemberOf<Sellfriend>(),   MemberOf<Scientist>(),
};

}  // namespace

void KeepDialogFocus(Game& game) {
  WindowRegistry& windows = game.windows;
  const bool dialogShowing = windows.IsShowing<Watering>() || windows.IsShowing<Payback>();
  bool stronger = false;
  for (const Member& member : kOrder) {
    if (!member.showing(windows)) continue;
    if (member.staysPut(windows)) {
      stronger = true;
    } else if (stronger || (dialogShowing && member.givesWayToDialogs)) {
      member.hide(windows);
    } else {
      member.focus(windows);
      stronger = true;
    }
  }
}

}  // namespace tamsel

#include "mainwindow/dialog_focus.h"

#include <array>
#include <typeinfo>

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
  Window* (*find)(const WindowRegistry&);
  void (*focus)(WindowRegistry&);
  bool givesWayToDialogs;                   // to the watering dialog and the loan window
  bool (*staysPut)(const WindowRegistry&);  // neither gives way nor takes the focus
};

bool Never(const WindowRegistry&) { return false; }

template <class W>
constexpr Member MemberOf(bool givesWayToDialogs = true,
                          bool (*staysPut)(const WindowRegistry&) = Never) {
  return {[](const WindowRegistry& w) -> Window* { return w.Find<W>(); },
          [](WindowRegistry& w) { w.Focus<W>(); }, givesWayToDialogs, staysPut};
}

bool SavedGamesInUse(const WindowRegistry& w) { return w.IsShowing<Savingloading>(); }

// Strongest first. A window that joins the rule takes its place here.
constexpr std::array kOrder{
    MemberOf<Imsgbox>(false), MemberOf<Omsgbox>(true, SavedGamesInUse),
    MemberOf<Dealer>(),       MemberOf<Market>(),
    MemberOf<Sellfriend>(),   MemberOf<Scientist>(),
};

template <class W>
bool Is(const Window& window) {
  return typeid(window) == typeid(W);
}

// The windows that come up in front, strongest first: the rule's order, with the
// loan window, which the offers make way for, below the ordinary box it lets go.
constexpr std::array kFrontOrder{&Is<Imsgbox>, &Is<Omsgbox>,    &Is<Payback>,  &Is<Dealer>,
                                 &Is<Market>,  &Is<Sellfriend>, &Is<Scientist>};

}  // namespace

void KeepDialogFocus(Game& game) {
  WindowRegistry& windows = game.windows;
  const bool dialogShowing = windows.IsShowing<Watering>() || windows.IsShowing<Payback>();
  const Window* front = nullptr;
  for (const Member& member : kOrder) {
    Window* window = member.find(windows);
    if (!window || !window->Visible()) continue;
    if (member.staysPut(windows)) {
      if (!front) front = window;
    } else if (front) {
      GiveWay(*window, front->ShownIn());
    } else if (dialogShowing && member.givesWayToDialogs) {
      window->Hide();
    } else {
      member.focus(windows);
      front = window;
    }
  }
}

void GiveWay(Window& weaker, std::uint64_t strongerShownIn) {
  if (weaker.ShownIn() >= strongerShownIn)
    weaker.Wait();
  else
    weaker.Hide();
}

void ReturnWaitingMessages(Game& game) {
  bool returned = false;
  for (const Member& member : kOrder) {
    Window* window = member.find(game.windows);
    if (!window || !window->Waiting()) continue;
    window->Show();
    returned = true;
  }
  if (returned) KeepDialogFocus(game);
}

int FrontRank(const Window& window) {
  for (std::size_t i = 0; i < kFrontOrder.size(); ++i)
    if (kFrontOrder[i](window)) return static_cast<int>(kFrontOrder.size() - i);
  return 0;
}

}  // namespace tamsel

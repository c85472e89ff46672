#include "mainwindow/dialog_focus.h"

#include <array>
#include <cstddef>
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
#include "shell/advert.h"
#include "supplies/watering.h"

namespace tamsel {
namespace {

struct Member {
  const std::type_info& type;
  Window* (*find)(const WindowRegistry&);
  void (*focus)(WindowRegistry&);
  bool (*hasNews)(const WindowRegistry&);
  void (*showNews)(WindowRegistry&);
  // The loan window stands among the messages and waits behind the important
  // box, but is a dialog: it neither takes the focus back nor gives way.
  bool dialog;
  bool givesWayToDialogs;                   // to the watering dialog and the loan window
  bool (*staysPut)(const WindowRegistry&);  // neither gives way nor takes the focus
};

bool Never(const WindowRegistry&) { return false; }

template <class W>
constexpr Member MemberOf(bool givesWayToDialogs = true,
                          bool (*staysPut)(const WindowRegistry&) = Never, bool dialog = false) {
  return {typeid(W),
          [](const WindowRegistry& w) -> Window* { return w.Find<W>(); },
          [](WindowRegistry& w) { w.Focus<W>(); },
          [](const WindowRegistry& w) { return w.HasNews<W>(); },
          [](WindowRegistry& w) { w.ShowNews<W>(); },
          dialog,
          givesWayToDialogs,
          staysPut};
}

bool SavedGamesInUse(const WindowRegistry& w) { return w.IsShowing<Savingloading>(); }

// Strongest first, which is also the order they stand in front. A window that
// joins the rule takes its place here.
constexpr std::array kOrder{
    MemberOf<Imsgbox>(false),
    MemberOf<Omsgbox>(true, SavedGamesInUse),
    MemberOf<Payback>(false, Never, true),
    MemberOf<Dealer>(),
    MemberOf<Market>(),
    MemberOf<Sellfriend>(),
    MemberOf<Scientist>(),
};

bool Showing(const Member& member, const WindowRegistry& windows) {
  const Window* window = member.find(windows);
  return window && window->Visible();
}

bool DialogShowing(const WindowRegistry& windows) {
  return windows.IsShowing<Watering>() || windows.IsShowing<Payback>();
}

// The exit advert holds the keyboard until the program ends: every message makes
// way for it.
bool Leaving(const WindowRegistry& windows) { return windows.IsShowing<Advert>(); }

std::size_t IndexOf(const std::type_info& kind) {
  std::size_t index = 0;
  while (index < kOrder.size() && kOrder[index].type != kind) ++index;
  return index;
}

// Whether something stronger than the member at `index` shows. A message that
// came back beside a dialog would only make way again, so it waits for it; the
// loan window waits for the boxes in front of it.
bool StrongerShowing(const WindowRegistry& windows, std::size_t index) {
  const Member& member = kOrder[index];
  if (Leaving(windows) || (member.givesWayToDialogs && DialogShowing(windows))) return true;
  for (std::size_t stronger = 0; stronger < index; ++stronger)
    if (!kOrder[stronger].dialog && Showing(kOrder[stronger], windows)) return true;
  return false;
}

}  // namespace

void KeepDialogFocus(Game& game) {
  WindowRegistry& windows = game.windows;
  const bool dialogShowing = DialogShowing(windows);
  const Window* front = nullptr;
  const bool leaving = Leaving(windows);
  for (const Member& member : kOrder) {
    Window* window = member.find(windows);
    if (member.dialog || !window || !window->Visible()) continue;
    if (member.staysPut(windows) && !leaving) {
      if (!front) front = window;
    } else if (front || leaving || (dialogShowing && member.givesWayToDialogs)) {
      GiveWay(*window);
    } else {
      member.focus(windows);
      front = window;
    }
  }
}

void GiveWay(Window& message) {
  if (message.Unseen())
    message.Wait();
  else
    message.Hide();
}

// A window out of sight with news waiting for it tells the first of them.
void ReturnWaitingMessages(Game& game) {
  bool returned = false;
  for (std::size_t index = 0; index < kOrder.size(); ++index) {
    const Member& member = kOrder[index];
    Window* window = member.find(game.windows);
    if (StrongerShowing(game.windows, index)) continue;
    if (window && window->Waiting()) {
      window->Show();
    } else if ((!window || !window->Visible()) && member.hasNews(game.windows)) {
      member.showNews(game.windows);
    } else {
      continue;
    }
    returned = true;
  }
  if (returned) KeepDialogFocus(game);
}

bool HeldBack(const WindowRegistry& windows, const std::type_info& kind) {
  const std::size_t index = IndexOf(kind);
  return index < kOrder.size() && StrongerShowing(windows, index);
}

Window* MessageInFront(const WindowRegistry& windows) {
  for (const Member& member : kOrder)
    if (Window* window = member.find(windows); window && window->Visible()) return window;
  return nullptr;
}

int FrontRank(const Window& window) {
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    if (kOrder[i].type == typeid(window)) return static_cast<int>(kOrder.size() - i);
  return 0;
}

}  // namespace tamsel

#pragma once
// Keeps one view per window model that shows, and keeps every view in step
// with its model after each event that reaches the core.
//
// When a window's got-focus rule runs (View::GotFocusRule): when the player comes to the
// window from another, by a press or key of theirs on it, or by an event of theirs that
// makes the game hand it the keyboard. An activation the desktop makes runs no rule, so
// no window manager's timing can put a window away, and a press or key is always its
// window's.
//
// The game works with the desktop: its windows are mapped without taking the keyboard,
// and the keyboard is asked of the window manager (of the display, where none runs) for
// the one window the game hands it to, stamped with the time of the event that led there.
// What the desktop activates stands, the player's pick on a task bar or by Alt+Tab above
// all: the game takes nothing back itself. The messages, offers and notices that take
// the keyboard back do so by the game's own rule for them, asked the same way.
//
// What particular window managers do, and the host's answer, one line each (their code
// stands together at the end of view_host.cpp):
// - Each raises a window the player clicks or picks without a word to the program: each
//   stacking order it writes puts the messages, offers and notices back over it.
// - xfwm4 takes a raise for an activation: a window is raised only out of order, and one
//   that came forward with a later one is put under that one instead.
// - xfwm4 activates a window it maps, restores or rolls down as it comes: the keyboard is
//   asked for once every window the game brought up with it is on the screen.
// - mutter keeps a minimized window of its Xwayland mapped: it is asked back for.
// - twm raises the backdrop over the rest without a word: it is put back under them.
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/desktop_clock.h"
#include "platform/placement.h"
#include "platform/view.h"

namespace tamsel {

class ViewHost {
 public:
  explicit ViewHost(Game& game);
  ViewHost(const ViewHost&) = delete;
  ViewHost& operator=(const ViewHost&) = delete;

  // V is built from (W& model, ViewHost& host) when a W first shows.
  template <class W, class V>
  void Register() {
    factories_[typeid(W)] = [this](Window& model) -> std::unique_ptr<View> {
      return std::make_unique<V>(static_cast<W&>(model), *this);
    };
  }

  // The full-screen window with the menu bar, behind every other window of the game;
  // the others open over it until the main window shows.
  template <class W>
  void SetBackdrop() {
    backdrop_ = typeid(W);
  }
  // The window the others open over while it shows.
  template <class W>
  void SetMainWindow() {
    main_ = typeid(W);
  }
  // The full-screen window the program opens with, behind the windows of the start-up,
  // which open over it until the backdrop shows.
  template <class W>
  void SetFirstWindow() {
    first_ = typeid(W);
  }

  Game& game() const { return game_; }

  // Every input event of a view runs its core handler through here: `from` is the
  // view or a widget inside it. The handler runs only while that view is the one
  // shown for the live creation of its model, and not while the host itself is
  // bringing the views up to date.
  void Dispatch(const QWidget& from, const std::function<void()>& handler);
  // What no view asked for (a timer, a network reply, the start-up) runs here.
  void Run(const std::function<void()>& handler);
  // Creates, shows, hides and drops views to match the models.
  void Refresh();
  // Asks the desktop for the keyboard for `view`, once it is on the screen, by its layer's
  // means: a window kept behind the others is never asked for where that would raise it.
  // The player is not taken to be in it: that waits for their own press or key there.
  void AskKeyboardFor(View& view);

  template <class W>
  View* ViewOf() const {
    const auto found = views_.find(typeid(W));
    return found == views_.end() ? nullptr : found->second.view.get();
  }

 private:
  struct Shown {
    std::uint64_t serial;  // the creation of the model this view was made for
    int rank;              // how far in front it stands: see FrontRank
    Layer layer;           // see LayerOf
    std::unique_ptr<View> view;
    std::optional<QPoint> lastPlace{};  // where its frame was when it last hid
    std::uint64_t cameForward = 0;      // when it last opened, was clicked, activated or spoke anew
    std::uint64_t shownAt = 0;          // the model's showing this view has brought to the player
    bool onScreen = false;              // the desktop has put it on the screen since it last showed
    bool arriving = false;              // brought up by the game, not on the screen yet
    bool waitsToOpen = false;  // on native Wayland, for the window it stands over to be on screen
    // The time of the event that led the game to hand it the keyboard, until the keyboard
    // is asked for it once it is on the screen; a window the player minimized meanwhile
    // is not asked for.
    std::optional<std::uint32_t> keyboardAskedAt{};
  };
  using Models = std::unordered_map<std::type_index, Window*>;

  const Shown* EntryOf(const QObject* viewOrWindow) const;
  Shown* EntryOf(const QObject* viewOrWindow);
  const Shown* ShownFor(const QWidget& from) const;
  void RetireStale();
  void MoveKeyboard();
  void PlayerInput(const QWindow* window, bool pressed);
  void PlayerCameTo(View& view);
  void DesktopActivated(const QWindow* window);
  void HandKeyboardTo(View& view);
  void AskOnceOnScreen();
  View* RequestedFocus();
  int RankOf(const View* view) const;
  bool HoldsKeyboard(const View& view) const;
  View* LatestForward() const;
  void Hide(Shown& entry);
  void Update(std::type_index kind, Window& model);
  void Open(std::type_index kind, Shown& entry);
  void BringUpShown();
  Layer LayerOf(std::type_index kind, int rank) const;
  void RaiseInLayer(Shown& entry);
  View* BringForward(Shown& entry);
  View* Restack();
  std::vector<const Shown*> Stacked() const;
  void RaiseCameForward();
  bool StandInOrder(const std::vector<const Shown*>& windows) const;
  void PutBehindBack();
  bool OthersArriving();
  bool WaitsToOpen(std::type_index kind, Shown& entry);
  bool SomeWaitToOpen() const;
  void OpenWaitingSoon();
  void Restore(Shown& entry);
  void CameForward(Shown& entry) { entry.cameForward = ++forwardCount_; }
  View* OpensOver(std::type_index kind) const;
  View* StandsOver(std::type_index kind, Layer layer) const;
  View* VisibleView(std::type_index kind) const;

  Game& game_;
  int depth_ = 0;
  bool refreshing_ = false;
  bool restack_ = false;  // a message, offer or notice came up
  bool reorder_ = false;  // a window opened: the messages, offers and notices go back over it
  // What happened since the keyboard was last handed on.
  View* frontCameUp_ = nullptr;      // the front window on top, after one came up
  View* opened_ = nullptr;           // the window opened or shown again last
  bool focusLost_ = false;           // the window holding the keyboard went
  const View* inputFrom_ = nullptr;  // the view whose input is being handled
  std::uint64_t forwardCount_ = 0;
  // The windows that came forward, in that order, to be raised once the event brought them up.
  std::vector<const Shown*> raising_;
  bool mustRaise_ = false;  // one of them was put away or is not on the screen yet
  // The window the player is in: the one they last pressed or typed in, or the one the
  // game handed the keyboard to since.
  QPointer<View> keyboardWith_;
  std::type_index backdrop_ = typeid(void);
  std::type_index main_ = typeid(void);
  std::type_index first_ = typeid(void);
  std::unordered_map<std::type_index, std::function<std::unique_ptr<View>(Window&)>> factories_;
  std::unordered_map<std::type_index, Shown> views_;
  // The windows opened or shown again during a refresh, with when the game showed them.
  std::vector<std::pair<std::uint64_t, std::type_index>> cameUp_;
  // Keeps the host's watch on the desktop's focus; declared last, so the watch ends
  // before the views go, whose deletion moves the focus.
  QObject activations_;
  DesktopClock clock_;
};

}  // namespace tamsel

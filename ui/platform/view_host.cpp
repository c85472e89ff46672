#include "platform/view_host.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "mainwindow/dialog_focus.h"
#include "platform/window_manager.h"

namespace tamsel {
namespace {

// Stands between a retired view and every event but its own deletion: events the
// window system queued for it, such as a late activation, must not reach the
// handlers of a model that is gone.
class RetiredViewFilter final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() != QEvent::DeferredDelete;
  }
};

// Tells of every press and key of the player's in the program's windows and of every
// window the desktop puts on the screen, before the window handles it.
class DesktopWatch final : public QObject {
 public:
  using Input = std::function<void(const QWindow*, bool pressed)>;
  using Heard = std::function<void(const QWindow*)>;
  DesktopWatch(QObject* parent, Input input, Heard exposed)
      : QObject(parent), input_(std::move(input)), exposed_(std::move(exposed)) {}

 protected:
  bool eventFilter(QObject* target, QEvent* event) override {
    const auto* window = qobject_cast<const QWindow*>(target);
    if (window && event->type() == QEvent::MouseButtonPress) input_(window, true);
    if (window && event->type() == QEvent::KeyPress) input_(window, false);
    if (window && event->type() == QEvent::Expose) exposed_(window);
    return false;
  }

 private:
  Input input_;
  Heard exposed_;
};

}  // namespace

ViewHost::ViewHost(Game& game) : game_(game) {
  QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &activations_,
                   [this](QWindow* window) { DesktopActivated(window); });
  const auto input = [this](const QWindow* window, bool pressed) { PlayerInput(window, pressed); };
  const auto exposed = [this](const QWindow* window) {
    Shown* shown = EntryOf(window);
    if (!shown) return;
    shown->onScreen = window->isExposed();
    if (!shown->onScreen) return;
    AskOnceOnScreen();
    if (SomeWaitToOpen()) OpenWaitingSoon();
  };
  qGuiApp->installEventFilter(new DesktopWatch(&activations_, input, exposed));
  // Every window manager raises a window the player clicks or picks without a word: see
  // the rules for particular window managers at the end.
  OnRestacked(activations_, [this] { Restack(); });
  AskOnlyForWindowsTheGameHandsTheKeyboard();
}

// A press or key of the player's, before its window handles it: the player is in that
// window. A window manager raises the window the player clicks, before the program hears
// of it; without one the program raises it itself. Either way the messages, offers and
// notices go back over it in their order, over a weaker one of them too. A click is
// always its window's: the keyboard goes there, asked for with the click's time.
void ViewHost::PlayerInput(const QWindow* window, bool pressed) {
  // What the desktop brings on the screen after it is the desktop's.
  for (auto& [kind, entry] : views_) entry.arriving = false;
  Shown* shown = EntryOf(window);
  if (!shown) return;
  if (pressed) {
    BringForward(*shown);
    if (QGuiApplication::focusWindow() != window) AskKeyboardFor(*shown->view);
  }
  PlayerCameTo(*shown->view);
}

// The player is in that window now: its got-focus rule runs if they were elsewhere.
void ViewHost::PlayerCameTo(View& view) {
  if (keyboardWith_ == &view) return;
  keyboardWith_ = &view;
  if (const std::function<void()> rule = view.GotFocusRule()) Dispatch(view, rule);
}

// The desktop activated a window: the player's pick (a task bar, a pager, Alt+Tab) or
// the window manager's own doing. It stands: the game takes nothing back, and runs no
// rule of its own, as the desktop's timing is no player's doing. The order in which
// windows came forward decides which one takes the keyboard over, and the messages,
// offers and notices go back over it.
void ViewHost::DesktopActivated(const QWindow* window) {
  if (SomeWaitToOpen()) OpenWaitingSoon();
  Shown* shown = EntryOf(window);
  if (!shown) return;
  CameForward(*shown);
  Restack();
}

// The game hands the keyboard to `view`, a window that shows: the player is in it now.
void ViewHost::HandKeyboardTo(View& view) {
  AskKeyboardFor(view);
  PlayerCameTo(view);
}

// Asks the desktop for the keyboard for the window the game handed it to last, through the
// window manager where one runs, stamped with the time of the event being handled: a
// window the player picks while the ask waits keeps the keyboard. An ask still waiting for
// another window is dropped: the keyboard goes to the window handed it last.
void ViewHost::AskKeyboardFor(View& view) {
  const std::uint32_t now = clock_.Now();
  for (auto& [kind, entry] : views_) entry.keyboardAskedAt.reset();
  if (Shown* entry = EntryOf(&view)) entry->keyboardAskedAt = now;
  AskOnceOnScreen();
}

// The keyboard is asked for once the window is on the screen, as Qt asks for a window it
// is told to activate before it is mapped, and once every window the game brought up with
// it is there too, or has yet to open.
void ViewHost::AskOnceOnScreen() {
  if (OthersArriving() || SomeWaitToOpen()) return;
  for (auto& [kind, entry] : views_) {
    if (!entry.keyboardAskedAt || !entry.onScreen) continue;
    const std::uint32_t at = *std::exchange(entry.keyboardAskedAt, std::nullopt);
    // A window the player minimized while it waited stays so: asked for, a window manager
    // would bring it back.
    if (!entry.view->isMinimized()) AskToActivate(*entry.view, entry.layer, at);
    return;
  }
}

// The entry of the view that is `viewOrWindow` or shows in it, if any: the one way the host
// finds a view.
const ViewHost::Shown* ViewHost::EntryOf(const QObject* viewOrWindow) const {
  if (!viewOrWindow) return nullptr;
  for (const auto& [kind, shown] : views_)
    if (shown.view.get() == viewOrWindow || shown.view->windowHandle() == viewOrWindow)
      return &shown;
  return nullptr;
}

ViewHost::Shown* ViewHost::EntryOf(const QObject* viewOrWindow) {
  return const_cast<Shown*>(std::as_const(*this).EntryOf(viewOrWindow));
}

void ViewHost::Dispatch(const QWidget& from, const std::function<void()>& handler) {
  // While the views are brought in step with the models, what they report is their
  // own echo (a list refilled, an activation moved by a show or hide), not input.
  if (refreshing_) return;
  const Shown* shown = ShownFor(from);
  if (!shown || !game_.windows.IsLive(shown->serial)) return;
  const View* outer = std::exchange(inputFrom_, shown->view.get());
  Run(handler);
  inputFrom_ = outer;
}

void ViewHost::Run(const std::function<void()>& handler) {
  if (depth_ == 0) game_.windows.BeginEvent();
  ++depth_;
  handler();
  --depth_;
  // A modal box runs events inside a handler; only the outermost event may free
  // the windows discarded, since the handler below may still be using them. Their
  // views are cut off first, so nothing can reach a freed model through them.
  if (depth_ == 0) {
    RetireStale();
    game_.windows.CollectDiscarded();
  }
  Refresh();
  MoveKeyboard();
}

// The entry of the view that `from` belongs to, if that view is still current.
const ViewHost::Shown* ViewHost::ShownFor(const QWidget& from) const {
  for (const QWidget* widget = &from; widget; widget = widget->parentWidget())
    if (const Shown* shown = EntryOf(widget)) return shown;
  return nullptr;
}

// Which window takes the keyboard once the views are up to date: a message, offer
// or notice that came up, which left without it would sink behind the next window
// clicked, unless the game asked for a stronger one; else the window the game asked
// for; else a window that opened; else, when the window holding the keyboard went,
// the one that came forward last before it. A window manager does much the same,
// but without one the keyboard would stay with the desktop and typing would reach
// no window at all.
void ViewHost::MoveKeyboard() {
  View* next = RequestedFocus();
  if (frontCameUp_ && (!next || RankOf(next) < RankOf(frontCameUp_))) next = frontCameUp_;
  if (!next) next = opened_;
  if (!next && focusLost_) next = LatestForward();
  frontCameUp_ = nullptr;
  opened_ = nullptr;
  focusLost_ = false;
  if (next) HandKeyboardTo(*next);
}

// The view of the window that asked for the focus, raised, if it shows.
View* ViewHost::RequestedFocus() {
  Window* window = game_.windows.TakeFocusRequest();
  if (!window) return nullptr;
  const auto shown = views_.find(typeid(*window));
  if (shown == views_.end() || !shown->second.view->isVisible()) return nullptr;
  // A message over it stays over it, and one that came up now still takes the keyboard.
  if (View* top = BringForward(shown->second); top && frontCameUp_) frontCameUp_ = top;
  return shown->second.view.get();
}

// Whether the keyboard is, or is about to be, with the view: the desktop tells of an
// activation late, so the window that came forward last counts as holding it too, and
// so does the window the input being handled came from, which a click activates.
bool ViewHost::HoldsKeyboard(const View& view) const {
  const QWindow* window = view.windowHandle();
  return view.isActiveWindow() || (window && QGuiApplication::focusWindow() == window) ||
         LatestForward() == &view || inputFrom_ == &view;
}

int ViewHost::RankOf(const View* view) const {
  const Shown* shown = EntryOf(view);
  return shown ? shown->rank : 0;
}

// The window the player was in: the one that came forward last, but the backdrop or
// the first window, which the menu bar's use activates, only when nothing else shows.
View* ViewHost::LatestForward() const {
  const auto order = [this](std::type_index kind, const Shown& shown) {
    return std::pair(kind != backdrop_ && kind != first_, shown.cameForward);
  };
  const std::pair<const std::type_index, Shown>* latest = nullptr;
  for (const auto& entry : views_)
    if (entry.second.view->isVisible() &&
        (!latest || order(entry.first, entry.second) > order(latest->first, latest->second)))
      latest = &entry;
  return latest ? latest->second.view.get() : nullptr;
}

void ViewHost::Refresh() {
  const bool outermost = !std::exchange(refreshing_, true);
  RetireStale();
  Models live;
  game_.windows.ForEach([&](Window& model) { live.emplace(typeid(model), &model); });
  // The windows that go first, so that one that opens stands over a window that stays.
  for (const auto& [kind, model] : live)
    if (!model->Visible()) Update(kind, *model);
  // The windows the others open over next, so that those find them on screen.
  const std::type_index anchors[] = {first_, backdrop_, main_};
  for (const std::type_index kind : anchors)
    if (const auto model = live.find(kind); model != live.end()) Update(kind, *model->second);
  for (const auto& [kind, model] : live)
    if (std::ranges::find(anchors, kind) == std::end(anchors)) Update(kind, *model);
  BringUpShown();
  const bool frontUp = std::exchange(restack_, false);
  if (std::exchange(reorder_, false) || frontUp) {
    View* top = Restack();
    if (frontUp) frontCameUp_ = top;
  }
  if (outermost) refreshing_ = false;
}

// Takes every view whose model creation is gone out of the host before any of
// them is hidden, so the events a hide sends find no way back to a model.
void ViewHost::RetireStale() {
  std::vector<std::unique_ptr<View>> retired;
  for (auto entry = views_.begin(); entry != views_.end();) {
    if (game_.windows.IsLive(entry->second.serial)) {
      ++entry;
      continue;
    }
    if (HoldsKeyboard(*entry->second.view)) focusLost_ = true;
    retired.push_back(std::move(entry->second.view));
    entry = views_.erase(entry);
  }
  for (auto& view : retired) {
    if (view.get() == opened_) opened_ = nullptr;
    if (view.get() == frontCameUp_) frontCameUp_ = nullptr;
    // The view may be the one whose input is being handled right now.
    View* gone = view.release();
    gone->installEventFilter(new RetiredViewFilter(gone));
    gone->hide();
    gone->deleteLater();
  }
}

void ViewHost::Update(std::type_index kind, Window& model) {
  auto shown = views_.find(kind);
  if (shown == views_.end()) {
    const auto factory = factories_.find(kind);
    if (!model.Visible() || factory == factories_.end()) return;
    const int rank = FrontRank(model);
    shown = views_
                .emplace(kind, Shown{.serial = model.Serial(),
                                     .rank = rank,
                                     .layer = LayerOf(kind, rank),
                                     .view = factory->second(model)})
                .first;
  }
  Shown& entry = shown->second;
  View& view = *entry.view;
  if (!model.Visible()) {
    entry.waitsToOpen = false;
    if (view.isVisible()) Hide(entry);
    return;
  }
  view.Refresh();
  if (view.TakeFrontRequest() && view.isVisible()) {
    RaiseInLayer(entry);
    restack_ = true;
  }
  const bool shownAgain = std::exchange(entry.shownAt, model.ShownAt()) != model.ShownAt();
  if (view.isVisible() && !shownAgain) return;
  if (!view.isVisible()) {
    if (WaitsToOpen(kind, entry)) return;
    Open(kind, entry);
    entry.onScreen = false;
    view.show();
  }
  cameUp_.emplace_back(entry.shownAt, kind);
}

// Each window the game opened or showed again since the last refresh comes to the
// player, in the order the game showed them: restored, in front in its layer, with
// the keyboard; a window kept behind the others only where nothing stands over it.
// Every route that shows a window passes here, so no handler asks for the focus itself.
void ViewHost::BringUpShown() {
  if (cameUp_.empty()) return;
  std::ranges::sort(cameUp_);
  for (const auto& [shownAt, kind] : std::exchange(cameUp_, {})) {
    const auto shown = views_.find(kind);
    if (shown == views_.end() || !shown->second.view->isVisible()) continue;
    Shown& entry = shown->second;
    RaiseInLayer(entry);
    opened_ = entry.layer == Layer::Behind ? LatestForward() : entry.view.get();
    reorder_ = true;
    if (entry.rank > 0) restack_ = true;
  }
}

void ViewHost::Hide(Shown& entry) {
  View& view = *entry.view;
  if (HoldsKeyboard(view)) focusLost_ = true;
  // The frame's corner: the window comes back where the player left it.
  entry.lastPlace = view.frameGeometry().topLeft();
  entry.onScreen = false;
  view.hide();
}

// The one rule for who stands in front of whom: the backdrop and the first window
// behind every other window; the messages, offers and notices in front of every other;
// between them the windows the game owns none of to each other.
Layer ViewHost::LayerOf(std::type_index kind, int rank) const {
  if (rank > 0) return Layer::Front;
  if (kind == backdrop_ || kind == first_) return Layer::Behind;
  return Layer::Between;
}

// A window that came forward goes in front of every other in its layer, the same with a
// window manager or without one, which raises nothing: a window kept behind the others
// goes back under them, as a display without a window manager maps it over them. A
// window the player minimized or rolled up into its title bar comes back first, since
// it takes no keyboard so.
void ViewHost::RaiseInLayer(Shown& entry) {
  CameForward(entry);
  if (!entry.onScreen) entry.arriving = true;
  View& view = *entry.view;
  if (entry.layer == Layer::Behind) return view.lower();
  // A window put away or not on the screen yet stands nowhere: it is raised as it comes.
  mustRaise_ |= !entry.onScreen || view.isMinimized();
  if (view.isMinimized()) Restore(entry);
  Unroll(*view.windowHandle());
  std::erase(raising_, &entry);
  raising_.push_back(&entry);
}

// The window the player clicked or the game asked for comes in front, under the
// messages, offers and notices; returns the one of those on top.
View* ViewHost::BringForward(Shown& entry) {
  RaiseInLayer(entry);
  return Restack();
}

// Messages, offers and notices over every other window, the strongest on top and,
// of equally strong ones, the one that came forward last; returns the one on top.
View* ViewHost::Restack() {
  RaiseCameForward();
  PutBehindBack();
  std::vector<const Shown*> front;
  for (const auto& [kind, shown] : views_)
    if (shown.rank > 0 && shown.view->isVisible()) front.push_back(&shown);
  std::ranges::sort(front, {},
                    [](const Shown* shown) { return std::pair(shown->rank, shown->cameForward); });
  if (!StandInOrder(front))
    for (const Shown* shown : front) shown->view->raise();
  return front.empty() ? nullptr : front.back()->view.get();
}

// A window about to open is put in its layer and placed: where it was last, or where
// its placement puts it the first time; a message always over the window in front.
void ViewHost::Open(std::type_index kind, Shown& entry) {
  View& view = *entry.view;
  // Mapped without taking the keyboard: the host asks for it for the one window that
  // should have it, so the desktop never activates a window the game passes over.
  view.setAttribute(Qt::WA_ShowWithoutActivating);
  SetLayer(view, entry.layer, StandsOver(kind, entry.layer));
  // A window's layer is fixed once the desktop has made it (a later change makes a new
  // window that the view does not know), so its full-screen or maximized state is told
  // only now, after its layer.
  view.winId();
  view.windowHandle()->setWindowStates(view.windowState());
  if (entry.lastPlace && view.placement() != View::Placement::OverFrontWindow)
    view.move(*entry.lastPlace);
  else
    PlaceForOpening(view, OpensOver(kind));
}

// The main window while it shows, else the backdrop, else the first window; those two
// open over nothing.
View* ViewHost::OpensOver(std::type_index kind) const {
  if (kind == backdrop_ || kind == first_) return nullptr;
  if (kind != main_)
    if (View* main = VisibleView(main_)) return main;
  if (View* backdrop = VisibleView(backdrop_)) return backdrop;
  return VisibleView(first_);
}

// The window one about to open stands over in its layer: a window between over the one
// behind; a message, offer or notice over the window between the player is in, else over
// the one the others open over.
View* ViewHost::StandsOver(std::type_index kind, Layer layer) const {
  if (layer == Layer::Behind) return nullptr;
  if (layer == Layer::Between) {
    View* backdrop = VisibleView(backdrop_);
    return backdrop ? backdrop : VisibleView(first_);
  }
  if (const Shown* with = EntryOf(keyboardWith_);
      with && with->layer == Layer::Between && with->view->isVisible())
    return with->view.get();
  return OpensOver(kind);
}

// The windows of the game that show, as the desktop stacks them, bottom first: those it
// has not stacked yet left out.
std::vector<const ViewHost::Shown*> ViewHost::Stacked() const {
  std::vector<const Shown*> stacked;
  for (const WId id : StackingOrder())
    for (const auto& [kind, shown] : views_)
      if (shown.view->isVisible() && shown.view->internalWinId() == id) stacked.push_back(&shown);
  return stacked;
}

View* ViewHost::VisibleView(std::type_index kind) const {
  const auto shown = views_.find(kind);
  if (shown == views_.end() || !shown->second.view->isVisible()) return nullptr;
  return shown->second.view.get();
}

// What particular window managers do, and the host's answer to each. Each window manager
// raises a window the player clicks, its title bar too, or picks, without a word to the
// program: the constructor has each stacking order it writes restack the front windows.

// xfwm4 takes a raise for an activation: a window is raised only where it does not stand
// where the raise would put it already; raised again, it would be activated, the player's pick
// gone, or the keyboard taken from the window raised after it. The windows that came forward
// are raised together, once the event has brought them all up: only where they do not stand
// on top of the windows of their layer in that order already; and where all of them are on
// the screen, only the last one is raised, the others of its layer put under it in their order,
// which xfwm4 takes for no activation.
void ViewHost::RaiseCameForward() {
  std::vector<const Shown*> raising = std::exchange(raising_, {});
  std::erase_if(raising, [](const Shown* shown) { return !shown->view->isVisible(); });
  const bool mustRaise = std::exchange(mustRaise_, false);
  if (raising.empty() || (!mustRaise && StandInOrder(raising))) return;
  const Shown* last = raising.back();
  const bool under = !mustRaise && TakesRaiseForActivation();
  for (const Shown* shown : raising)
    if (!under || shown->layer != last->layer) shown->view->raise();
  if (!under) return;
  last->view->raise();
  for (const Shown* shown : raising)
    if (shown != last && shown->layer == last->layer)
      StackUnder(*shown->view->windowHandle(), *last->view->windowHandle());
}

// Whether the windows stand in that order on top of the others of their layer, and the front
// windows over every other window of the game, every window that shows stacked.
bool ViewHost::StandInOrder(const std::vector<const Shown*>& windows) const {
  const std::vector<const Shown*> stacked = Stacked();
  const auto shows = [](const auto& entry) { return entry.second.view->isVisible(); };
  if (stacked.size() != static_cast<std::size_t>(std::ranges::count_if(views_, shows)))
    return false;
  const auto onTop = [&](Layer layer) {
    std::vector<const Shown*> among, asked;
    for (const Shown* shown : stacked)
      if (layer == Layer::Front || shown->layer == layer) among.push_back(shown);
    for (const Shown* shown : windows)
      if (shown->layer == layer) asked.push_back(shown);
    return among.size() >= asked.size() &&
           std::equal(asked.begin(), asked.end(),
                      among.end() - static_cast<std::ptrdiff_t>(asked.size()));
  };
  return onTop(Layer::Between) && onTop(Layer::Front);
}

// twm lists no stacking order and keeps no window below the others when asked: a window
// kept behind that it raised over another window of the game, as on a click on the
// backdrop's title bar, goes back under them.
void ViewHost::PutBehindBack() {
  if (ManagerListsStacking()) return;
  bool overOthers = false;
  for (const Shown* shown : Stacked()) {
    if (shown->layer != Layer::Behind)
      overOthers = true;
    else if (overOthers)
      shown->view->lower();
  }
}

// xfwm4 activates a window it maps, restores or rolls down as it comes: a window asked the
// keyboard for before every window the game brought up with it is on the screen would lose
// it to one of those. Whether one of them is still on its way.
bool ViewHost::OthersArriving() {
  bool arriving = false;
  for (auto& [kind, entry] : views_) {
    if (entry.onScreen || !entry.view->isVisible()) entry.arriving = false;
    arriving |= entry.arriving;
  }
  return arriving;
}

// mutter gives the keyboard to each window it maps, on native Wayland too, the last one
// keeping it, and keeps a window over the one it is transient for only if that one is on
// the screen: a window opens only once the window it stands over is there. A window kept
// behind the others, asked to be maximized or full-screen, is drawn for the program before
// mutter shows it, as it takes the keyboard: it counts as there once a window of the game
// holds the keyboard. The one that waits opens at the next refresh, which that window's
// coming on the screen brings, or the keyboard's coming to the game.
bool ViewHost::WaitsToOpen(std::type_index kind, Shown& entry) {
  const Shown* over = NativeWayland() ? EntryOf(StandsOver(kind, entry.layer)) : nullptr;
  entry.waitsToOpen = over && (!over->onScreen ||
                               (over->layer == Layer::Behind && !QGuiApplication::focusWindow()));
  return entry.waitsToOpen;
}

void ViewHost::OpenWaitingSoon() {
  QMetaObject::invokeMethod(
      &activations_, [this] { Run([] {}); }, Qt::QueuedConnection);
}

bool ViewHost::SomeWaitToOpen() const {
  return std::ranges::any_of(views_, [](const auto& entry) { return entry.second.waitsToOpen; });
}

// mutter keeps a minimized window of its Xwayland mapped, and mapping it again brings
// nothing back: restored, it is asked for too. Not as the active window either: the
// keyboard goes where the host hands it.
void ViewHost::Restore(Shown& entry) {
  View& view = *entry.view;
  view.setWindowState(view.windowState() & ~(Qt::WindowMinimized | Qt::WindowActive));
  BringBackMinimized(*view.windowHandle(), clock_.Now());
}

}  // namespace tamsel

#include "platform/view_host.h"

#include <QEvent>
#include <algorithm>

#include "platform/placement.h"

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

}  // namespace

void ViewHost::Dispatch(const std::function<void()>& handler) {
  ++depth_;
  handler();
  --depth_;
  // A modal box runs events inside a handler; only the outermost event may free
  // the windows discarded, since the handler below may still be using them.
  if (depth_ == 0) game_.windows.CollectDiscarded();
  Refresh();
  GiveRequestedFocus();
}

// A window that asked for the focus gets it once its view is up to date.
void ViewHost::GiveRequestedFocus() {
  Window* window = game_.windows.TakeFocusRequest();
  if (!window) return;
  const auto shown = views_.find(typeid(*window));
  if (shown == views_.end() || !shown->second.view->isVisible()) return;
  shown->second.view->raise();
  shown->second.view->activateWindow();
}

void ViewHost::Refresh() {
  Models live;
  game_.windows.ForEach([&](Window& model) { live.emplace(typeid(model), &model); });
  DropStale(live);
  // The owners first, so that the windows they own find them on screen.
  const std::type_index owners[] = {first_, owner_, main_};
  for (const std::type_index kind : owners)
    if (const auto model = live.find(kind); model != live.end()) Update(kind, *model->second);
  for (const auto& [kind, model] : live)
    if (std::ranges::find(owners, kind) == std::end(owners)) Update(kind, *model);
}

void ViewHost::DropStale(const Models& live) {
  for (auto entry = views_.begin(); entry != views_.end();) {
    const auto model = live.find(entry->first);
    if (model != live.end() && model->second->Serial() == entry->second.serial) {
      ++entry;
      continue;
    }
    // The view may be the one whose input is being handled right now.
    View* retired = entry->second.view.release();
    retired->hide();
    retired->installEventFilter(new RetiredViewFilter(retired));
    retired->deleteLater();
    entry = views_.erase(entry);
  }
}

void ViewHost::Update(std::type_index kind, Window& model) {
  auto shown = views_.find(kind);
  if (shown == views_.end()) {
    const auto factory = factories_.find(kind);
    if (!model.Visible() || factory == factories_.end()) return;
    shown = views_.emplace(kind, Shown{model.Serial(), factory->second(model)}).first;
  }
  View& view = *shown->second.view;
  if (model.Visible()) view.Refresh();
  if (model.Visible() && !view.isVisible()) Open(kind, view);
  view.setVisible(model.Visible());
}

// A window about to open is kept in front of its owner and placed.
void ViewHost::Open(std::type_index kind, View& view) {
  View* owner = OwnerFor(kind);
  if (kind != owner_ && kind != first_) KeepInFrontOf(view, owner);
  PlaceForOpening(view, owner);
}

// The main window while it shows, else the owner of all, else the first window;
// nothing owns the owner nor the first window.
View* ViewHost::OwnerFor(std::type_index kind) const {
  if (kind == owner_ || kind == first_) return nullptr;
  if (kind != main_)
    if (View* main = VisibleView(main_)) return main;
  if (View* owner = VisibleView(owner_)) return owner;
  return VisibleView(first_);
}

View* ViewHost::VisibleView(std::type_index kind) const {
  const auto shown = views_.find(kind);
  if (shown == views_.end() || !shown->second.view->isVisible()) return nullptr;
  return shown->second.view.get();
}

}  // namespace tamsel

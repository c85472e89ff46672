#include "platform/view_host.h"

#include "platform/placement.h"

namespace tamsel {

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
  for (const auto& [kind, model] : live) Update(kind, *model);
}

void ViewHost::DropStale(const Models& live) {
  for (auto entry = views_.begin(); entry != views_.end();) {
    const auto model = live.find(entry->first);
    if (model != live.end() && model->second->Serial() == entry->second.serial) {
      ++entry;
      continue;
    }
    // The view may be the one whose input is being handled right now.
    entry->second.view->hide();
    entry->second.view.release()->deleteLater();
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

// A window about to open is kept in front of the owner and placed.
void ViewHost::Open(std::type_index kind, View& view) {
  View* owner = kind == owner_ ? nullptr : VisibleOwner();
  if (kind != owner_) KeepInFrontOf(view, owner);
  PlaceForOpening(view, owner);
}

View* ViewHost::VisibleOwner() const {
  const auto shown = views_.find(owner_);
  if (shown == views_.end() || !shown->second.view->isVisible()) return nullptr;
  return shown->second.view.get();
}

}  // namespace tamsel
